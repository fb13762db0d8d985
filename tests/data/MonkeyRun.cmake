# Random play (CMD: the game and its content options, a ;-list) of TOUCHES touches from SEED,
# on a fresh data folder under WORK; with RUNS=2 a second time on another fresh folder. Fails
# unless every run ends with status 0 and prints the hashes of its save files, and, with two
# runs, both print the same hashes.
if(NOT RUNS)
  set(RUNS 1)
endif()
set(previous "")
foreach(run RANGE 1 ${RUNS})
  file(REMOVE_RECURSE ${WORK}/${run})
  execute_process(COMMAND ${CMD} --monkey ${TOUCHES} --seed ${SEED} --data-dir ${WORK}/${run}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "random play run ${run} (seed ${SEED}) ended with status ${status}\n${out}${err}")
  endif()
  string(REGEX MATCHALL "hash [^\n]*" hashes "${out}")
  if(NOT hashes MATCHES "hash all [0-9a-f]+" OR NOT hashes MATCHES "zrldata.txt")
    message(FATAL_ERROR "random play run ${run} printed no hash of its save\n${out}${err}")
  endif()
  if(run GREATER 1 AND NOT hashes STREQUAL previous)
    message(FATAL_ERROR "with seed ${SEED} two runs saved differently (kept under ${WORK}):\n${previous}\n--\n${hashes}")
  endif()
  set(previous "${hashes}")
  message(STATUS "${out}")
endforeach()
file(REMOVE_RECURSE ${WORK})

# Plays the headless demo tour twice with one seed (CMD: the game and its content options, a
# ;-list) in fresh folders under WORK, and fails unless both runs wrote the same screenshots
# and the same save, byte for byte. The diagnostics overlay's screenshot shows measured times,
# which differ from run to run: it is only required to be there, when the tour takes it. DATA,
# when given, is a folder copied into each run's data folder first (what an earlier launch left).
foreach(run first second)
  file(REMOVE_RECURSE ${WORK}/${run})
  if(DATA)
    file(COPY ${DATA}/ DESTINATION ${WORK}/${run}/data)
  endif()
  execute_process(COMMAND ${CMD} --headless --seed 20261225 --data-dir ${WORK}/${run}/data
                          --screenshots ${WORK}/${run}/shots
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} tour ended with status ${status}\n${out}${err}")
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE ${WORK}/first ${WORK}/first/shots/* ${WORK}/first/data/*)
file(GLOB_RECURSE others RELATIVE ${WORK}/second ${WORK}/second/shots/* ${WORK}/second/data/*)
if(NOT files MATCHES "\\.png")
  message(FATAL_ERROR "the tour wrote no screenshots under ${WORK}/first/shots")
endif()
if(NOT files STREQUAL others)
  message(FATAL_ERROR "the tours wrote different files:\n${files}\n${others}")
endif()
list(FILTER files EXCLUDE REGEX "diagnostics_overlay\\.png$")
foreach(f IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${f} ${WORK}/second/${f} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "with the same seed the tours differ in ${f} (kept under ${WORK})")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

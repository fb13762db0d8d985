# A headless run leaves the player's own data folder alone: without --data-dir it plays in a
# temporary folder, and its screenshots go to a folder of their own, printed at the end. With
# --data-dir the play state stays there for the next run.
# GAME: the game program; CONTENT: the content folder; SCRIPT: a script that saves; WORK: scratch.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
set(ENV{XDG_DATA_HOME} "${WORK}/home")
set(ENV{HOME} "${WORK}/home")

function(run_game out_var)
  execute_process(COMMAND "${GAME}" --headless --content "${CONTENT}" --script "${SCRIPT}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${out}${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_game(out)
file(GLOB_RECURSE touched "${WORK}/home/*")
if(touched)
  message(FATAL_ERROR "a headless run without --data-dir wrote into the player's data folder: ${touched}")
endif()
if(NOT out MATCHES "Screenshots \\(1\\) are in ([^\n]*):\n")
  message(FATAL_ERROR "no screenshot folder printed:\n${out}")
endif()
set(shots "${CMAKE_MATCH_1}")
if(NOT EXISTS "${shots}/lamp.png")
  message(FATAL_ERROR "the printed folder ${shots} holds no lamp.png")
endif()
file(REMOVE_RECURSE "${shots}")

# The same data folder twice: the first run's save is there for the second.
run_game(out --data-dir "${WORK}/data" --screenshots "${WORK}/shots")
if(NOT EXISTS "${WORK}/data/zrldata.txt" OR NOT EXISTS "${WORK}/shots/lamp.png")
  message(FATAL_ERROR "with --data-dir the save stays there and --screenshots is used:\n${out}")
endif()
run_game(out --data-dir "${WORK}/data" --screenshots "${WORK}/shots")
file(REMOVE_RECURSE "${WORK}")

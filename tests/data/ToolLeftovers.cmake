# Makes a leftover data folder of a run that is gone and one of a live process (this CTest's
# parent cannot be checked from here, so pid 1 stands for a live one), runs the tool with TEMP as
# its temporary folder, and checks that only the dead run's folder was removed.
file(REMOVE_RECURSE ${TEMP})
file(MAKE_DIRECTORY ${TEMP}/brisolen-tool-999999999-0/screenshots ${TEMP}/brisolen-tool-1-0 ${TEMP}/brisolen-tool-notes)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${TEMP} SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
  ${TOOL} validate ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXISTS ${TEMP}/brisolen-tool-999999999-0)
  message(FATAL_ERROR "the folder of the ended run is still there\n${out}${err}")
endif()
if(NOT EXISTS ${TEMP}/brisolen-tool-1-0 OR NOT EXISTS ${TEMP}/brisolen-tool-notes)
  message(FATAL_ERROR "a folder that is no ended run's was removed")
endif()
file(GLOB left ${TEMP}/*)
list(LENGTH left count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the run left its own folder behind: ${left}")
endif()
file(REMOVE_RECURSE ${TEMP})

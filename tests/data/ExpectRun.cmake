# Runs CMD (a ;-list) and checks its exit status is EXPECT and that its output matches every
# regular expression of MATCH (a ;-list), in standard output and standard error together, and
# none of NOMATCH. With DATA_FROM and DATA_DIR, DATA_DIR is made afresh from a copy of the
# DATA_FROM folder first (the data folder an earlier launch left, such as a returning player's).
if(DATA_FROM AND DATA_DIR)
  file(REMOVE_RECURSE ${DATA_DIR})
  file(COPY ${DATA_FROM}/ DESTINATION ${DATA_DIR})
endif()
execute_process(COMMAND ${CMD} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${status}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\n${out}${err}")
endif()
foreach(pattern IN LISTS MATCH)
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "output does not match \"${pattern}\":\n${out}${err}")
  endif()
endforeach()
foreach(pattern IN LISTS NOMATCH)
  if("${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "output matches \"${pattern}\", which it should not:\n${out}${err}")
  endif()
endforeach()

# Runs CMD (a ;-list) and checks its exit status is EXPECT and that its output matches every
# regular expression of MATCH (a ;-list), in standard output and standard error together, and
# none of NOMATCH.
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

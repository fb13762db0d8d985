# Runs CMD (a ;-list) and checks its exit status is EXPECT and that its output matches every
# regular expression of MATCH (a ;-list).
execute_process(COMMAND ${CMD} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${status}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\n${out}${err}")
endif()
foreach(pattern IN LISTS MATCH)
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "output does not match \"${pattern}\":\n${out}${err}")
  endif()
endforeach()

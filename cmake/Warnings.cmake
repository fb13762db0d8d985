# The warning set of every target built from this repository's own code. Third-party headers
# come in through imported targets or the system include folders, which compilers treat as
# system headers, so they stay quiet.
#
# GCC gets the whole set; clang lacks -Wduplicated-cond and -Wlogical-op. With BRISOLEN_WERROR
# any warning fails the build (the test build and its clang fuzz tree); without it (the
# release build of `make run`) a newer compiler's new warnings never stop the game building.
set(BRISOLEN_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference
  -Wmisleading-indentation)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND BRISOLEN_WARNINGS -Wduplicated-cond -Wlogical-op)
endif()

function(brisolen_warnings target)
  target_compile_options(${target} PRIVATE ${BRISOLEN_WARNINGS})
  if(BRISOLEN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

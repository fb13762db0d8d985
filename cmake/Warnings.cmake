# The warning set of every target built from this repository's own code. Third-party headers
# come in through imported targets or the system include folders, which compilers treat as
# system headers, so they stay quiet.
#
# GCC gets the whole set but -Wnull-dereference, clang the set without the GCC-only
# -Wduplicated-cond and -Wlogical-op. GCC 12 checks null dereferences only when optimising, and
# there it flags libstdc++'s own inlined stream, string and vector code on paths that cannot
# happen; clang's check has no such reports and stays. With BRISOLEN_WERROR
# any warning fails the build (the test build and its clang fuzz tree); without it (the
# release build of `make run`) a newer compiler's new warnings never stop the game building.
set(BRISOLEN_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wmisleading-indentation)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND BRISOLEN_WARNINGS -Wduplicated-cond -Wlogical-op)
else()
  list(APPEND BRISOLEN_WARNINGS -Wnull-dereference)
endif()

function(brisolen_warnings target)
  target_compile_options(${target} PRIVATE ${BRISOLEN_WARNINGS})
  if(BRISOLEN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Fails when a file under src/ includes a file of a higher layer (see docs/architecture.md).
# The build already refuses most of these (a layer's library sees the headers of its own and
# lower layers only); this also reads what the compiler finds anyway: a path relative to the
# including file ("../zarlo/objects/ZrlObject.h"). Both forms are read, "..." and <...>; a
# path that does not start with a layer's folder is taken relative to the including file.
# Usage: cmake -DSRC=<src dir> -P CheckLayers.cmake
set(LAYERS platform scene generic core tween audio ui zarlo locale monetization studio home)
set(errors "")
file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
foreach(f ${files})
  file(RELATIVE_PATH rel ${SRC} ${f})
  string(REGEX MATCH "^[^/]+" own ${rel})
  list(FIND LAYERS ${own} own_rank)
  if(own_rank EQUAL -1)
    continue()
  endif()
  get_filename_component(dir ${f} DIRECTORY)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" inc "${line}")
    string(REGEX MATCH "^[^/]+" inc_layer "${inc}")
    list(FIND LAYERS "${inc_layer}" inc_rank)
    if(inc_rank EQUAL -1 AND inc MATCHES "/")
      # Relative to the including file: which layer's folder does it land in?
      get_filename_component(target "${inc}" ABSOLUTE BASE_DIR ${dir})
      file(RELATIVE_PATH target_rel ${SRC} ${target})
      string(REGEX MATCH "^[^/]+" inc_layer "${target_rel}")
      list(FIND LAYERS "${inc_layer}" inc_rank)
    endif()
    if(inc_rank GREATER own_rank)
      string(APPEND errors "${rel}: includes ${inc} (layer ${inc_layer} is above ${own})\n")
    endif()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "layering violations:\n${errors}")
endif()

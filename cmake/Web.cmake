# The browser build: configured with Emscripten's toolchain (emcmake), against the static
# WebAssembly libraries that scripts/setup-web builds into its cache folder. `make web` drives it.
#
# What differs from the desktop build:
# - BRISOLEN_WEB is defined for the system's own sources (the platform layer alone reads it);
#   src/platform/web holds the page's own code: storage in IndexedDB, the page's lifecycle,
#   fetch-based web requests, links in a new tab;
# - no libcurl, no threads; no tests, benchmarks or tools;
# - the game links to nestwick.js and nestwick.wasm; the content, the emoji art, the fonts and
#   the sounds go into one data package (nestwick.data, loaded by nestwick-data.js); our own page,
#   manifest, icons and service worker are copied beside them (brisolen_web_page).
# scripts/setup-web's folder rule: $NESTWICK_WEB_CACHE, else $XDG_CACHE_HOME/nestwick-web, else
# ~/.cache/nestwick-web.
if(NOT "$ENV{NESTWICK_WEB_CACHE}" STREQUAL "")
  set(web_cache "$ENV{NESTWICK_WEB_CACHE}")
elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(web_cache "$ENV{XDG_CACHE_HOME}/nestwick-web")
else()
  set(web_cache "$ENV{HOME}/.cache/nestwick-web")
endif()
set(BRISOLEN_WEB_PREFIX "${web_cache}/prefix" CACHE PATH "Folder scripts/setup-web installs the browser's libraries into")
if(NOT EXISTS "${BRISOLEN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${BRISOLEN_WEB_PREFIX}: run scripts/setup-web first")
endif()
set(BRISOLEN_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(BRISOLEN_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# C++ exceptions are caught (scene files that do not parse, a closed window); WebAssembly's own
# exception handling keeps that cheap where nothing is thrown.
set(BRISOLEN_WEB_FLAGS -fwasm-exceptions)
add_compile_options(${BRISOLEN_WEB_FLAGS})
add_link_options(${BRISOLEN_WEB_FLAGS})

add_library(brisolen_web_libs INTERFACE)
target_include_directories(brisolen_web_libs SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/cmake/web-include
  ${BRISOLEN_WEB_PREFIX}/include/SDL2 ${BRISOLEN_WEB_PREFIX}/include ${BRISOLEN_WEB_PREFIX}/include/fribidi)
target_link_libraries(brisolen_web_libs INTERFACE
  ${BRISOLEN_WEB_PREFIX}/lib/libSDL2_image.a ${BRISOLEN_WEB_PREFIX}/lib/libSDL2_ttf.a
  ${BRISOLEN_WEB_PREFIX}/lib/libSDL2_mixer.a ${BRISOLEN_WEB_PREFIX}/lib/libSDL2.a
  ${BRISOLEN_WEB_PREFIX}/lib/libfreetype.a ${BRISOLEN_WEB_PREFIX}/lib/libpng16.a
  ${BRISOLEN_WEB_PREFIX}/lib/libfribidi.a ${BRISOLEN_WEB_PREFIX}/lib/libz.a)

# The fonts of the font chain, packaged at the paths the game opens them by.
set(BRISOLEN_WEB_FONTS
  /usr/share/fonts/truetype/andika/Andika-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)

function(brisolen_web_page target)
  set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sMODULARIZE=0 -sINVOKE_RUN=1 -sEXIT_RUNTIME=0
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_brisolen_page_hidden,_brisolen_page_shown,_brisolen_page_leaving,_brisolen_fetch_done,_brisolen_element_centre,_brisolen_screen_height,_brisolen_screen_width,_brisolen_scene,_brisolen_object_path
    -sEXPORTED_RUNTIME_METHODS=allocateUTF8,UTF8ToString,getValue
    -sENVIRONMENT=web
    # What SDL's browser code calls of the toolchain's own script (in a file: the names start
    # with a dollar sign, which the build tools would expand).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-library-funcs.json)

  # The data package: the home's content (its tours and examples stay out), the art, the fonts.
  set(pack_args)
  foreach(font ${BRISOLEN_WEB_FONTS})
    list(APPEND pack_args ${font}@${font})
  endforeach()
  add_custom_target(web_data ALL
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
      python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${out}/nestwick.data
      --preload ${PROJECT_SOURCE_DIR}/content@/content ${BRISOLEN_WEB_ART}@/art/content ${pack_args}
      --exclude '*/scripts/*' --exclude '*/examples/*' --exclude '*.md'
      --js-output=${out}/nestwick-data.js --no-node
    COMMENT "Packing the content, the art and the fonts into nestwick.data"
    VERBATIM)
  add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/apps/nestwick/web ${out}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web_version.py ${out}
    DEPENDS ${target} web_data
    COMMENT "Our page, its manifest, icons and service worker"
    VERBATIM)
endfunction()

# The system is linked whole into the game (its component types register themselves); CMake
# knows no whole-archive linking for this toolchain, which links through wasm-ld as GNU ld does.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

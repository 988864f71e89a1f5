# The browser game, built with Emscripten (scripts/web.sh): the same library as the desktop's, the
# web page's own loop, and the packs of a native build preloaded into the page's file system, where
# SDL_GetBasePath() ("/") finds them.
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)

set(MAGPIE_WEB ${CMAKE_SOURCE_DIR}/dist/web)

# The remastered pack is most of a first visit, and a web server's gzip cannot shrink what is
# deflated already. The page downloads its transport form instead (src/assets/transport.h): every
# image row-filtered by the native pack builder, then deflated by libdeflate at its strongest (5 %
# smaller than zlib's best); the page makes the pack back before the game starts
# (src/platform/main_web.cpp).
find_program(MAGPIE_LIBDEFLATE_GZIP libdeflate-gzip REQUIRED)
find_program(MAGPIE_NATIVE_PACKER magpie-packer PATHS ${MAGPIE_NATIVE_BUILD}/tools NO_DEFAULT_PATH REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/cartoon.web.gz
  COMMAND sh -c "\"$1\" --transport \"$2\" \"$4.raw\" && \"$3\" -12 -c < \"$4.raw\" > \"$4.part\" && rm \"$4.raw\" && mv \"$4.part\" \"$4\"" sh
    ${MAGPIE_NATIVE_PACKER} ${MAGPIE_NATIVE_BUILD}/cartoon.dat.gz ${MAGPIE_LIBDEFLATE_GZIP} ${CMAKE_BINARY_DIR}/cartoon.web.gz
  DEPENDS ${MAGPIE_NATIVE_BUILD}/cartoon.dat.gz ${MAGPIE_NATIVE_PACKER}
  COMMENT "Making the remastered pack's transport form for the web"
  VERBATIM)
add_custom_target(web_packs DEPENDS ${CMAKE_BINARY_DIR}/cartoon.web.gz)

set(MAGPIE_PRELOAD_FILES ${MAGPIE_NATIVE_BUILD}/void-magpie.dat ${CMAKE_BINARY_DIR}/cartoon.web.gz
  ${MAGPIE_NATIVE_BUILD}/demo.vmr)
set(MAGPIE_PRELOAD_OPTIONS)
foreach(file ${MAGPIE_PRELOAD_FILES})
  get_filename_component(name ${file} NAME)
  list(APPEND MAGPIE_PRELOAD_OPTIONS "SHELL:--preload-file ${file}@/${name}")
endforeach()

# The page's own main, which makes the remastered pack back first. The test probes and the phone
# keyboard's entry points are named here: only the page calls them, so nothing in the library would
# pull them in.
add_executable(void-magpie src/platform/main_web.cpp src/platform/probes_web.cpp src/platform/typing_web.cpp)
target_link_libraries(void-magpie PRIVATE magpie)
add_dependencies(void-magpie web_packs)
set_target_properties(void-magpie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX .js
  LINK_DEPENDS "${MAGPIE_WEB}/pre.js;${MAGPIE_WEB}/library.json;${MAGPIE_PRELOAD_FILES}")
# The page is our own (dist/web/index.html), so only the script, the WebAssembly and the packs'
# data file are made here. This Emscripten's SDL 2 expects two of its runtime's helpers that it no
# longer includes unasked: dynCall comes from the list in library.json, autoResumeAudioContext from
# pre.js, which also keeps the preference folder in the browser's IndexedDB.
target_link_options(void-magpie PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 "SHELL:-sEXPORTED_RUNTIME_METHODS=[FS,ccall]"
  "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${MAGPIE_WEB}/library.json"
  "SHELL:--pre-js ${MAGPIE_WEB}/pre.js" -lidbfs.js
  ${MAGPIE_PRELOAD_OPTIONS})

# The page and its icon beside the game, so the build folder is the site.
foreach(file index.html page.js page.css manifest.webmanifest)
  configure_file(${MAGPIE_WEB}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${MAGPIE_NATIVE_BUILD}/icons/void-magpie-64.png ${CMAKE_BINARY_DIR}/icon.png
  DEPENDS ${MAGPIE_NATIVE_BUILD}/icons/void-magpie-64.png
  COMMENT "Taking the icon from the native build"
  VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon-256.png ${CMAKE_BINARY_DIR}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${MAGPIE_NATIVE_BUILD}/icons/void-magpie-256.png ${CMAKE_BINARY_DIR}/icon-256.png
  COMMAND ${CMAKE_COMMAND} -E copy ${MAGPIE_NATIVE_BUILD}/icons/void-magpie.svg ${CMAKE_BINARY_DIR}/icon.svg
  DEPENDS ${MAGPIE_NATIVE_BUILD}/icons/void-magpie-256.png ${MAGPIE_NATIVE_BUILD}/icons/void-magpie.svg
  COMMENT "Taking the installed page's icons from the native build"
  VERBATIM)
add_custom_target(icon ALL DEPENDS ${CMAKE_BINARY_DIR}/icon.png ${CMAKE_BINARY_DIR}/icon-256.png ${CMAKE_BINARY_DIR}/icon.svg)

# The service worker, named for this build's files (cmake/web_release.cmake).
set(MAGPIE_SITE_FILES index.html page.js page.css manifest.webmanifest icon.png icon-256.png icon.svg
  void-magpie.js void-magpie.wasm void-magpie.data)
list(TRANSFORM MAGPIE_SITE_FILES PREPEND ${CMAKE_BINARY_DIR}/)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${MAGPIE_WEB}/sw.js -DOUT=${CMAKE_BINARY_DIR}/sw.js
    "-DFILES=${MAGPIE_SITE_FILES}" -P ${CMAKE_CURRENT_LIST_DIR}/web_release.cmake
  DEPENDS void-magpie icon ${MAGPIE_WEB}/sw.js ${CMAKE_CURRENT_LIST_DIR}/web_release.cmake ${MAGPIE_SITE_FILES}
  COMMENT "Naming the release for the service worker"
  VERBATIM)
add_custom_target(worker ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)

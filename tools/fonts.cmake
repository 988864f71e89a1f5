# The DejaVu typeface the pack builder draws the remastered font with, found
# through fontconfig wherever the system keeps them. fc-match answers with the nearest font when
# the wanted one is missing, so the file it names is checked, and it is copied into a folder
# of the build, where the pack builder expects them.
find_program(MAGPIE_FC_MATCH fc-match)
if(NOT MAGPIE_FC_MATCH)
  message(FATAL_ERROR "fc-match not found: install fontconfig (Debian and Fedora: fontconfig, Arch: fontconfig)")
endif()

set(MAGPIE_PACK_FONTS ${CMAKE_BINARY_DIR}/fonts CACHE INTERNAL "Folder of the typefaces for the pack builder")
foreach(font "DejaVu Sans Mono:style=Bold|DejaVuSansMono-Bold.ttf")
  string(REPLACE "|" ";" font "${font}")
  list(GET font 0 pattern)
  list(GET font 1 file)
  execute_process(COMMAND ${MAGPIE_FC_MATCH} --format=%{file} "${pattern}"
                  OUTPUT_VARIABLE found RESULT_VARIABLE status)
  get_filename_component(name "${found}" NAME)
  if(NOT status EQUAL 0 OR NOT name STREQUAL file)
    message(FATAL_ERROR "${file} not found (fc-match gave \"${found}\"): install the DejaVu fonts "
                        "(Debian: fonts-dejavu-core, Fedora: dejavu-sans-mono-fonts, Arch: ttf-dejavu)")
  endif()
  configure_file(${found} ${MAGPIE_PACK_FONTS}/${file} COPYONLY)
endforeach()

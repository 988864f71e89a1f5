# Frames through SDL's OpenGL renderer and its software renderer, in a virtual X server with Mesa's
# OpenGL (llvmpipe). Mesa keeps allocations until exit in code it has unloaded by then, where no
# suppression can name it, so leak checking is off for this one.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET packs)
  add_executable(render_paths ${CMAKE_CURRENT_SOURCE_DIR}/display/render_paths.cpp)
  target_link_libraries(render_paths PRIVATE magpie_test_support)
  add_dependencies(render_paths packs)
  add_test(NAME RenderPaths COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:render_paths>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  string(REPLACE "detect_leaks=1" "detect_leaks=0" env "${MAGPIE_SANITIZER_ENV}")
  set_tests_properties(RenderPaths PROPERTIES TIMEOUT 300 ENVIRONMENT "MAGPIE_BUILD_DIR=${CMAKE_BINARY_DIR};${env}")
endif()

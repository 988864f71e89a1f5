# Frames through SDL's OpenGL renderer and its software renderer, in a virtual X server with Mesa's
# OpenGL (llvmpipe). Mesa keeps allocations until exit in code it has unloaded by then, where no
# suppression can name it, so leak checking is off for this one.
find_program(XVFB Xvfb)
if(XVFB AND TARGET packs)
  add_executable(render_paths ${CMAKE_CURRENT_SOURCE_DIR}/display/render_paths.cpp)
  target_link_libraries(render_paths PRIVATE magpie_test_support)
  add_dependencies(render_paths packs)
  add_test(NAME RenderPaths COMMAND ${MAGPIE_ISOLATED} --display $<TARGET_FILE:render_paths>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  string(REPLACE "detect_leaks=1" "detect_leaks=0" env "${MAGPIE_SANITIZER_ENV}")
  set_tests_properties(RenderPaths PROPERTIES TIMEOUT 600
    ENVIRONMENT "MAGPIE_BUILD_DIR=${CMAKE_BINARY_DIR};MAGPIE_HANG_GUARD=300;${env}")
endif()

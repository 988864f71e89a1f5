# Full screen and the cursor, on the real program under a virtual X server with a window manager;
# a small X client reads whether the server draws a visible cursor.
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
find_program(OPENBOX openbox)
find_program(XPROP xprop)
find_package(X11)
if(XVFB AND XDOTOOL AND OPENBOX AND XPROP AND X11_FOUND AND X11_Xfixes_FOUND)
  add_executable(cursor_probe e2e/cursor_probe.c)
  target_include_directories(cursor_probe PRIVATE ${X11_INCLUDE_DIR} ${X11_Xfixes_INCLUDE_PATH})
  target_link_libraries(cursor_probe PRIVATE ${X11_Xfixes_LIB} ${X11_LIBRARIES})
  add_test(NAME ScreenEndToEnd.FullScreenAndCursor
           COMMAND ${MAGPIE_ISOLATED} --display ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screen.sh
                   $<TARGET_FILE:void-magpie> $<TARGET_FILE:cursor_probe>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(ScreenEndToEnd.FullScreenAndCursor PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE
    ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
endif()

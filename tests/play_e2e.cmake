# The real program played with xdotool under a virtual X server, each script with a home of its own.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
# ImageMagick's import reads the window, to see which screen the game shows.
find_program(IMPORT import)
if(XVFB_RUN AND XDOTOOL AND IMPORT)
  foreach(script prefs run audio)
    add_test(NAME PlayEndToEnd.${script}
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}.sh $<TARGET_FILE:void-magpie>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # Serial: the scripts play in real time, which a loaded machine would stretch.
    set_tests_properties(PlayEndToEnd.${script} PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
      ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
  endforeach()
endif()

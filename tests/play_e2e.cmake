# The real program played with xdotool under a virtual X server, each script with a home of its own.
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
# ImageMagick's import reads the window, to see which screen the game shows.
find_program(IMPORT import)
if(XVFB AND XDOTOOL AND IMPORT)
  foreach(script prefs run audio)
    add_test(NAME PlayEndToEnd.${script}
             COMMAND ${MAGPIE_ISOLATED} --display ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}.sh $<TARGET_FILE:void-magpie>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(PlayEndToEnd.${script} PROPERTIES TIMEOUT 900 ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
    # The other scripts time what they hear and see in real time, which a loaded machine would
    # stretch, so they run alone; the whole run only waits for each screen to come.
    if(NOT script STREQUAL "run")
      set_tests_properties(PlayEndToEnd.${script} PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endif()

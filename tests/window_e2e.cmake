# The real program in a real (virtual) X server.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME WindowEndToEnd.OpensAndQuits
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window.sh $<TARGET_FILE:void-magpie>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(WindowEndToEnd.OpensAndQuits PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE
    ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
endif()

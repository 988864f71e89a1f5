# The real program in a real (virtual) X server.
find_program(XVFB Xvfb)
if(XVFB)
  add_test(NAME WindowEndToEnd.OpensAndQuits
           COMMAND ${MAGPIE_ISOLATED} --display ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window.sh $<TARGET_FILE:void-magpie>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(WindowEndToEnd.OpensAndQuits PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
    ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
endif()

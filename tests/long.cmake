# Long forms of the soak and of the killed saver: ten million ticks, a thousand kills. Opt-in with
# "ctest -L long"; scripts/test.sh (and so CI) leaves this label out.
if(TARGET soak_test AND TARGET settings_crash_test)
  add_test(NAME soak_long COMMAND soak_test --gtest_filter=Soak.*)
  add_test(NAME settings_crash_long COMMAND settings_crash_test --gtest_filter=SettingsCrashTest.*)
  set_tests_properties(soak_long PROPERTIES LABELS long TIMEOUT 14400
    ENVIRONMENT "${MAGPIE_TEST_ENV};MAGPIE_SOAK_TICKS=10000000;MAGPIE_HANG_GUARD=14000")
  set_tests_properties(settings_crash_long PROPERTIES LABELS long TIMEOUT 3600
    ENVIRONMENT "${MAGPIE_TEST_ENV};MAGPIE_CRASH_KILLS=1000;MAGPIE_HANG_GUARD=3400")
endif()

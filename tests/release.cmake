# The install tree: installed into a temporary prefix, validated, moved and run from elsewhere.
add_test(NAME Release.InstallTree
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(Release.InstallTree PROPERTIES TIMEOUT 300
  ENVIRONMENT "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")

# The window's icon, read back from the X server.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(XPROP xprop)
if(XVFB_RUN AND XDOTOOL AND XPROP)
  add_test(NAME Release.WindowIcon
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${CMAKE_CURRENT_SOURCE_DIR}/e2e/icon.sh $<TARGET_FILE:void-magpie>
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(Release.WindowIcon PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
    ENVIRONMENT "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endif()

# cpack's .deb and .tar.gz, unpacked and run.
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  add_test(NAME Release.Packages
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/packages.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(Release.Packages PROPERTIES TIMEOUT 600
    ENVIRONMENT "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
endif()

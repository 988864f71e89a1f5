# The install tree: installed into a temporary prefix, validated, moved and run from elsewhere.
add_test(NAME Release.InstallTree
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(Release.InstallTree PROPERTIES TIMEOUT 300
  ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")

# cpack's .deb and .tar.gz, unpacked and run.
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  add_test(NAME Release.Packages
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/packages.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(Release.Packages PROPERTIES TIMEOUT 600
    ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
endif()

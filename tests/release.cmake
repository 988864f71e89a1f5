# The install tree: installed into a temporary prefix, validated, moved and run from elsewhere, and
# laid out again in Debian's games layout.
add_test(NAME Release.InstallTree
         COMMAND ${MAGPIE_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${CMAKE_SOURCE_DIR} ${MAGPIE_RELEASE_DATE})
set_tests_properties(Release.InstallTree PROPERTIES TIMEOUT 300
  ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")

# cpack's .deb and .tar.gz, unpacked and run; the .deb also checked by lintian where it is installed.
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  add_test(NAME Release.Packages
           COMMAND ${MAGPIE_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/packages.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(Release.Packages PROPERTIES TIMEOUT 600
    ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
endif()

# A cross build's way to the packs: tools of the build machine, named instead of built.
if(TARGET magpie-packer AND TARGET magpie-demo)
  add_test(NAME Release.HostTools
           COMMAND ${MAGPIE_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/host_tools.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:magpie-packer> $<TARGET_FILE:magpie-demo>)
  set_tests_properties(Release.HostTools PROPERTIES TIMEOUT 600 ENVIRONMENT "${MAGPIE_SANITIZER_ENV}")
endif()

# Two builds from copies of the sources in unrelated folders give the same executable, packs and
# .deb. It compiles everything twice, so it runs with the long tests: ctest -L long -R Reproducible.
add_test(NAME Release.Reproducible COMMAND ${MAGPIE_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/reproducible.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(Release.Reproducible PROPERTIES LABELS long TIMEOUT 3600)

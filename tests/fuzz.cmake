# Fuzz targets for both pack readers, and the replay of their seed corpus.
#
# With clang and MAGPIE_FUZZ=ON each target is a libFuzzer program. In every other build the same
# targets are linked to a plain driver that replays the seed corpus, and the ordinary (g++) build
# adds one more test that configures a clang build of its own, builds the libFuzzer targets and
# lets them replay the corpus too, so that the fuzz build cannot rot.

set(MAGPIE_FUZZ_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(MAGPIE_FUZZ_TARGETS resources cartoon)
set(MAGPIE_FUZZ_SUPPORT ${MAGPIE_FUZZ_DIR}/harness.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/packwriter.cpp)

# Writes the seed corpus; run by hand when the formats change:
#   fuzz_seeds tests/fuzz/corpus/resources tests/fuzz/corpus/cartoon
add_executable(fuzz_seeds EXCLUDE_FROM_ALL ${MAGPIE_FUZZ_DIR}/seeds.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/packwriter.cpp)
target_include_directories(fuzz_seeds PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fuzz_seeds PRIVATE magpie)

if(MAGPIE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(magpie PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  foreach(name ${MAGPIE_FUZZ_TARGETS})
    add_executable(${name}_fuzz ${MAGPIE_FUZZ_DIR}/${name}_fuzz.cpp ${MAGPIE_FUZZ_SUPPORT})
    target_include_directories(${name}_fuzz PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name}_fuzz PRIVATE magpie)
    add_test(NAME fuzz_${name}_corpus COMMAND ${name}_fuzz -runs=0 ${MAGPIE_FUZZ_DIR}/corpus/${name})
    set_tests_properties(fuzz_${name}_corpus PROPERTIES ENVIRONMENT "${MAGPIE_TEST_ENV}")
  endforeach()
else()
  foreach(name ${MAGPIE_FUZZ_TARGETS})
    add_executable(${name}_replay ${MAGPIE_FUZZ_DIR}/${name}_fuzz.cpp ${MAGPIE_FUZZ_DIR}/replay.cpp ${MAGPIE_FUZZ_SUPPORT})
    target_include_directories(${name}_replay PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_replay PRIVATE magpie)
    add_test(NAME fuzz_${name}_replay COMMAND ${name}_replay ${MAGPIE_FUZZ_DIR}/corpus/${name})
    set_tests_properties(fuzz_${name}_replay PROPERTIES ENVIRONMENT "${MAGPIE_TEST_ENV}")
  endforeach()

  find_program(MAGPIE_CLANGXX clang++)
  if(MAGPIE_CLANGXX AND NOT MAGPIE_SANITIZE)
    set(fuzz_build ${CMAKE_BINARY_DIR}/fuzz-clang)
    add_test(NAME fuzz_targets_build
      COMMAND ${CMAKE_COMMAND} -E env CXX=${MAGPIE_CLANGXX} CC=clang
        sh -c "${CMAKE_COMMAND} -S '${CMAKE_SOURCE_DIR}' -B '${fuzz_build}' -DMAGPIE_FUZZ=ON -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null && ${CMAKE_COMMAND} --build '${fuzz_build}' --target resources_fuzz cartoon_fuzz -j 2 && cd '${fuzz_build}' && ctest -R '^fuzz_.*_corpus$' --output-on-failure")
    set_tests_properties(fuzz_targets_build PROPERTIES TIMEOUT 3000 RUN_SERIAL TRUE)
  endif()
endif()

# Fuzz targets for every reader of outside bytes, the replay of their seed corpora, and short runs.
#
# With clang and MAGPIE_FUZZ=ON each target is a libFuzzer program: one test replays its corpus,
# another fuzzes it for 30 seconds from that corpus (new inputs go to the build folder, never into
# the sources). In every other build the same targets are linked to a plain driver that replays the
# corpus, and the ordinary (g++) build adds one more test that configures a clang build of its own,
# builds the libFuzzer targets and runs both kinds of test there, so that the fuzz build cannot rot.
# Longer campaigns: scripts/fuzz.sh.

set(MAGPIE_FUZZ_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(MAGPIE_FUZZ_TARGETS resources cartoon cartoon_content settings utf8 replay_file)
set(MAGPIE_FUZZ_SUPPORT ${MAGPIE_FUZZ_DIR}/harness.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/packwriter.cpp)
# Each target's dictionary is dict/<target>.dict; extra libFuzzer flags, if any, are in options/<target>
# (lines starting with # are comments). scripts/fuzz.sh reads the same files.
foreach(name ${MAGPIE_FUZZ_TARGETS})
  set(MAGPIE_FUZZ_FLAGS_${name} "")
  if(EXISTS ${MAGPIE_FUZZ_DIR}/options/${name})
    file(STRINGS ${MAGPIE_FUZZ_DIR}/options/${name} MAGPIE_FUZZ_FLAGS_${name} REGEX "^[^#]")
    list(JOIN MAGPIE_FUZZ_FLAGS_${name} " " MAGPIE_FUZZ_FLAGS_${name})
  endif()
endforeach()

# Writes the pack targets' seed corpus; run by hand when the formats change:
#   fuzz_seeds tests/fuzz/corpus/resources tests/fuzz/corpus/cartoon tests/fuzz/corpus/cartoon_content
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
    set(corpus ${MAGPIE_FUZZ_DIR}/corpus/${name})
    set(dict ${MAGPIE_FUZZ_DIR}/dict/${name}.dict)
    add_test(NAME fuzz_${name}_corpus COMMAND ${name}_fuzz -runs=0 ${corpus})
    # Bounded: 30 s of fuzzing, 10 s for any one input, 2.5 GB of memory.
    set(work ${CMAKE_CURRENT_BINARY_DIR}/fuzz-work/${name})
    add_test(NAME fuzz_${name}_30s
      COMMAND sh -c "mkdir -p '${work}' && exec '$<TARGET_FILE:${name}_fuzz>' -max_total_time=30 -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 ${MAGPIE_FUZZ_FLAGS_${name}} -dict='${dict}' '${work}' '${corpus}'")
    set_tests_properties(fuzz_${name}_corpus fuzz_${name}_30s PROPERTIES ENVIRONMENT "${MAGPIE_TEST_ENV}" LABELS fuzz)
    set_tests_properties(fuzz_${name}_30s PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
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
    list(TRANSFORM MAGPIE_FUZZ_TARGETS APPEND _fuzz OUTPUT_VARIABLE fuzz_programs)
    list(JOIN fuzz_programs " " fuzz_programs)
    add_test(NAME fuzz_targets_build
      COMMAND ${CMAKE_COMMAND} -E env CXX=${MAGPIE_CLANGXX} CC=clang
        sh -c "${CMAKE_COMMAND} -S '${CMAKE_SOURCE_DIR}' -B '${fuzz_build}' -DMAGPIE_FUZZ=ON -DMAGPIE_SANITIZE=ON -DMAGPIE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null && ${CMAKE_COMMAND} --build '${fuzz_build}' --target ${fuzz_programs} -j 2 && cd '${fuzz_build}' && ctest -L fuzz --output-on-failure")
    set_tests_properties(fuzz_targets_build PROPERTIES TIMEOUT 3000 RUN_SERIAL TRUE)
  endif()
endif()

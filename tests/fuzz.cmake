# Fuzz targets for every reader of outside bytes, the replay of their seed corpora, and short runs.
#
# With clang and MAGPIE_FUZZ=ON each target is a libFuzzer program: one test replays its corpus,
# another fuzzes it for 30 seconds from that corpus (new inputs go to the build folder, never into
# the sources); the target fuzz_targets builds them all. scripts/test.sh makes that build, in
# build-fuzz, as a step of its own and runs its tests (label fuzz), so that the fuzz build cannot rot.
# In every other build the same targets are linked to a plain driver that replays the corpus.
# Longer campaigns: scripts/fuzz.sh.

set(MAGPIE_FUZZ_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(MAGPIE_FUZZ_TARGETS resources cartoon cartoon_content settings options utf8 replay_file)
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
  add_custom_target(fuzz_targets)
  foreach(name ${MAGPIE_FUZZ_TARGETS})
    add_executable(${name}_fuzz ${MAGPIE_FUZZ_DIR}/${name}_fuzz.cpp ${MAGPIE_FUZZ_SUPPORT})
    target_include_directories(${name}_fuzz PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name}_fuzz PRIVATE magpie)
    add_dependencies(fuzz_targets ${name}_fuzz)
    set(corpus ${MAGPIE_FUZZ_DIR}/corpus/${name})
    set(dict ${MAGPIE_FUZZ_DIR}/dict/${name}.dict)
    add_test(NAME fuzz_${name}_corpus COMMAND ${name}_fuzz -runs=0 ${corpus})
    # Bounded: 30 s of fuzzing, 10 s for any one input, 2.5 GB of memory.
    set(work ${CMAKE_CURRENT_BINARY_DIR}/fuzz-work/${name})
    add_test(NAME fuzz_${name}_30s
      COMMAND sh -c "mkdir -p '${work}' && exec '$<TARGET_FILE:${name}_fuzz>' -max_total_time=30 -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 ${MAGPIE_FUZZ_FLAGS_${name}} -dict='${dict}' '${work}' '${corpus}'")
    set_tests_properties(fuzz_${name}_corpus fuzz_${name}_30s PROPERTIES ENVIRONMENT "${MAGPIE_TEST_ENV}" LABELS fuzz TIMEOUT 600)
    # Two can run at once (ctest -j): each is bounded by its time and memory, not by a share of the machine.
    set_tests_properties(fuzz_${name}_30s PROPERTIES TIMEOUT 120)
  endforeach()
else()
  foreach(name ${MAGPIE_FUZZ_TARGETS})
    add_executable(${name}_replay ${MAGPIE_FUZZ_DIR}/${name}_fuzz.cpp ${MAGPIE_FUZZ_DIR}/replay.cpp ${MAGPIE_FUZZ_SUPPORT})
    target_include_directories(${name}_replay PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_replay PRIVATE magpie)
    add_test(NAME fuzz_${name}_replay COMMAND ${name}_replay ${MAGPIE_FUZZ_DIR}/corpus/${name})
    set_tests_properties(fuzz_${name}_replay PROPERTIES ENVIRONMENT "${MAGPIE_TEST_ENV}" TIMEOUT 600)
  endforeach()
endif()

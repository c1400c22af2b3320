# One test program for each folder of tests/, linked with no more than that folder needs, and the benchmarks.
# Tests run in the root of the source tree.
enable_testing()
include(GoogleTest)

vorlek_library(test-support TEST FOLDERS tests/support LINK engine GTest::gmock)
# Only this file knows where the checkout is, so that the others stay the same in every checkout for ccache.
set_property(SOURCE tests/support/SourceTree.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VORLEK_SOURCE_FOLDER="${CMAKE_SOURCE_DIR}")
vorlek_library(test-client TEST FOLDERS tests/client LINK drive test-support)

set(test_base_links base)
set(test_engine_links test-support)
set(test_framework_links framework test-support)
set(test_config_links config test-support)
set(test_backend_links backend)
set(test_tools_links pack test-client)
# The tests that take longest of all, as gtest filters, to be started first: the shards of the walks through the forms.
set(test_journeys_longest "*/DeadControlJourney.*:*/EveryOpenerJourney.*")
# Of those, the shards that each leave what they found for a test that reads them all, which runs after them.
set(test_journeys_setup "*/EveryOpenerJourney.*")
set(test_journeys_after "EveryOpenerWalk.*")

file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM folders support client fuzz)
foreach(folder ${folders})
  vorlek_sources(sources tests/${folder})
  if(NOT sources)
    continue()
  endif()
  if(NOT DEFINED test_${folder}_links)
    set(test_${folder}_links test-client)
  endif()
  add_executable(test-${folder} ${sources})
  target_link_libraries(test-${folder} PRIVATE ${test_${folder}_links} GTest::gmock GTest::gtest_main)
  vorlek_flavour(test-${folder} test)
  set(properties TIMEOUT 900 ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leaks.supp")
  # The endurance tests watch a program from outside: its peak resident size, which is its own, and its seconds of play
  # by its own clock (tests/endurance/OwnTime.h), which tests beside it do not slow. So they run side by side with the
  # rest. Each keeps a sixth of a core or less busy, the program, its watcher and what serves it together, as they play
  # by the wall clock and wait on it: each is counted as one core, so that `-j N` runs no more of them than N, which
  # also holds the memory of the sanitized ones to what the machine has. A new endurance test needs nothing here, but
  # where it times the pace of a program it watches, it takes the time from that clock.
  if(folder STREQUAL "endurance")
    list(APPEND properties PROCESSORS 1 COST 1000)
  endif()
  set(discover test-${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # ctest starts the tests that took longest in the run before first. A build without that run, as a fresh clone,
  # takes the order from COST: the endurance tests first, and before them the few that take longest of all.
  if(DEFINED test_${folder}_setup)
    gtest_discover_tests(${discover} TEST_FILTER "${test_${folder}_longest}-${test_${folder}_setup}"
      PROPERTIES ${properties} COST 2000)
    gtest_discover_tests(${discover} TEST_FILTER "${test_${folder}_setup}"
      PROPERTIES ${properties} COST 2000 FIXTURES_SETUP ${folder}-shards)
    gtest_discover_tests(${discover} TEST_FILTER "${test_${folder}_after}"
      PROPERTIES ${properties} FIXTURES_REQUIRED ${folder}-shards)
    gtest_discover_tests(${discover} TEST_FILTER "-${test_${folder}_longest}:${test_${folder}_after}"
      PROPERTIES ${properties})
  elseif(DEFINED test_${folder}_longest)
    gtest_discover_tests(${discover} TEST_FILTER "${test_${folder}_longest}" PROPERTIES ${properties} COST 2000)
    gtest_discover_tests(${discover} TEST_FILTER "-${test_${folder}_longest}" PROPERTIES ${properties})
  else()
    gtest_discover_tests(${discover} PROPERTIES ${properties})
  endif()
endforeach()

# A disk that fills up, preloaded into the client program that an endurance run watches.
add_library(full-disk MODULE tests/endurance/shim/FullDisk.cc)
set_target_properties(full-disk PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_link_libraries(full-disk PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(test-endurance full-disk)

vorlek_sources(sources bench)
if(sources)
  add_executable(vorlek-bench ${sources})
  target_link_libraries(vorlek-bench PRIVATE test-client benchmark::benchmark_main)
  vorlek_flavour(vorlek-bench plain)
endif()

# The fuzzers. In the sanitize preset they mutate blindly for a moment; the fuzz preset gives them coverage to steer by.
if(VORLEK_SANITIZE)
  add_executable(vorlek-fuzz tests/fuzz/Fuzzers.cpp)
  target_link_libraries(vorlek-fuzz PRIVATE drive)
  target_link_options(vorlek-fuzz PRIVATE -fsanitize=fuzzer)
  vorlek_flavour(vorlek-fuzz plain)
  foreach(target table store versions text reply server)
    add_test(NAME Fuzz.${target} COMMAND vorlek-fuzz --target=${target} -seed=1 -runs=500 -artifact_prefix=${CMAKE_BINARY_DIR}/)
  endforeach()
endif()

# Helpers that every folder's CMakeLists.txt uses, so the folders stay short
# and the warning and sanitizer policy lives in one place.

# Warnings are errors for our own code only; Debian's headers are system
# headers and are not affected.
set(FENNIC_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12's flow-based buffer warnings misfire on inlined std::string code once
  # the standard headers come precompiled (they are no longer "system" code
  # then); out-of-bounds accesses are caught by the asan build instead.
  list(APPEND FENNIC_WARNINGS -Wshadow=local -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
       -Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # clang's nearest to g++'s -Wshadow=local; and g++'s view of a behaviour's
  # private Start(clip, ...) beside the engine's Start() (by design) and of
  # constants kept for log tags.
  list(APPEND FENNIC_WARNINGS -Wshadow-uncaptured-local -Wno-overloaded-virtual -Wno-unused-const-variable)
endif()

# Standard headers nearly every file includes, compiled once per target: parsing
# them again in every file was most of the build time (five times faster with
# them precompiled, which is what keeps CI within its budget on two cores).
set(FENNIC_COMMON_HEADERS <algorithm> <chrono> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <sstream> <string> <string_view> <utility> <vector>)

# fennic_library(NAME [DIR FOLDER] [DEPS ...] [PRIVATE_DEPS ...])
# A static library made of every .cpp below FOLDER (relative to the calling
# CMakeLists.txt; the folder itself when not given). Headers are included by
# their path from the repository root ("platform/core/log.h").
function(fennic_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_DIR)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${FENNIC_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_precompile_headers(${name} PRIVATE ${FENNIC_COMMON_HEADERS})
endfunction()

# Every test compiles with the same flags, so all of them share one
# precompiled header: with debug info one is about 120 MB, and one per test
# made up most of a build folder (and of the time CI spent building them).
function(fennic_test_headers)
  add_library(fennic_test_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_headers.cpp)
  target_compile_options(fennic_test_headers PRIVATE ${FENNIC_WARNINGS})
  target_link_libraries(fennic_test_headers PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(fennic_test_headers PRIVATE ${FENNIC_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_definitions(fennic_test_headers PRIVATE
    FENNIC_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FENNIC_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# fennic_test(NAME SOURCES ... LIBS ...)
# A GoogleTest executable; its cases are found when CTest runs, not at build
# time, so building never runs a test.
function(fennic_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${FENNIC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM fennic_test_headers)
  # The source and build folders are compiled in (FENNIC_TEST_SOURCE_DIR,
  # FENNIC_TEST_BINARY_DIR), so a test finds the programs and content it needs
  # however it is started; the test presets also set FENNIC_SOURCE_DIR and
  # FENNIC_BINARY_DIR in the environment for child processes.
  target_compile_definitions(${name} PRIVATE
    FENNIC_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FENNIC_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# fennic_bench(NAME SOURCES ... LIBS ...)
function(fennic_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${FENNIC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every folder below ROOT that has a CMakeLists.txt. Such folders are
# leaves: they never add_subdirectory themselves, so nothing is added twice.
function(fennic_add_leaf_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
  endforeach()
endfunction()

# fennic_executable(NAME SOURCES ... LIBS ...)
# An executable placed in build/<preset>/bin so scripts and tests find every
# program in one folder.
function(fennic_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${FENNIC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# fennic_layer_check(TARGET FOLDER [FORBIDDEN PREFIX ...])
# Before TARGET links, fails its build when a file below FOLDER includes a
# header under one of the FORBIDDEN prefixes ("engine/controller/match/"):
# the folders a layer must not reach, because they are built on it.
function(fennic_layer_check target folder)
  cmake_parse_arguments(ARG "" "" "FORBIDDEN" ${ARGN})
  if(NOT ARG_FORBIDDEN)
    return()
  endif()
  string(REPLACE ";" "|" forbidden "${ARG_FORBIDDEN}")
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DFORBIDDEN=${forbidden}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
    VERBATIM)
endfunction()

# fennic_fuzzer(NAME SOURCES ... LIBS ...)
# A libFuzzer target, made only when FENNIC_BUILD_FUZZERS is on (a clang
# build, see scripts/fuzz); `fennic_fuzzers` builds them all.
function(fennic_fuzzer name)
  if(NOT FENNIC_BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${FENNIC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
  if(NOT TARGET fennic_fuzzers)
    add_custom_target(fennic_fuzzers)
  endif()
  add_dependencies(fennic_fuzzers ${name})
endfunction()

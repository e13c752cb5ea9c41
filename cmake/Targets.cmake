# quorlix_folder(<target> <library type> [USES <public>...] [USES_PRIVATELY <private>...])
#
# Makes a library of every source below the current folder but main.cpp. Its headers are reached as
# "<folder>/Header.h" through an include directory that holds this folder alone, so a target can include only
# what it names in USES, and an include that points up a floor fails to compile.
function(quorlix_folder target type)
    cmake_parse_arguments(ARG "" "" "USES;USES_PRIVATELY" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} ${type} ${sources})

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(include_dir ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_USES_PRIVATELY})
endfunction()

# quorlix_tests(<target> <library>...)
#
# Makes a test program of every source below the current folder. The engine and the game's records are process-wide,
# so each test runs in a process of its own: CTest starts one a test, and the program's entry point, asked for more
# than one, starts a child for each.
function(quorlix_tests target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock support_runner)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    quorlix_discover_tests(${target})
endfunction()

# quorlix_discover_tests(<target>)
#
# Registers each test of the program with CTest, by its full name, as the program lists it when CTest starts. CTest
# has only the exit code to go by, so each runs as `<program> --gtest_filter=<name> --gtest_also_run_disabled_tests
# --quorlix_ctest`: the program then judges the test by its own result, in a child, and ends with 77 when it was
# skipped (kSkippedUnderCtest in tests/support/runner). Nothing in the output makes a test a skip.
function(quorlix_discover_tests target)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
        "include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
quorlix_list_tests([==[$<TARGET_FILE:${target}>]==] [==[${tests_file}]==] [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${tests_file}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# quorlix_list_tests(<program> <tests file> <working directory>)
#
# Run by CTest as it reads the tests: writes the program's tests as CTest commands, unless the file is newer than both
# the program and this file. A program that has not been built gets one test that fails, named after it.
function(quorlix_list_tests program tests_file folder)
    if(NOT EXISTS ${program})
        cmake_path(GET program FILENAME name)
        file(WRITE ${tests_file} "add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n")
        return()
    endif()
    if(EXISTS ${tests_file} AND ${tests_file} IS_NEWER_THAN ${program}
       AND ${tests_file} IS_NEWER_THAN ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
        return()
    endif()
    execute_process(COMMAND ${program} --gtest_list_tests --gtest_output=json:${tests_file}.json
        WORKING_DIRECTORY ${folder} TIMEOUT 60 OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Cannot list the tests of ${program} (${result}):\n${output}")
    endif()
    file(READ ${tests_file}.json list)
    set(suite_places "")
    set(test_places "")
    set(shown_names "\n")
    string(JSON suites LENGTH "${list}" testsuites)
    foreach(s RANGE 1 ${suites})
        math(EXPR s "${s} - 1")
        string(JSON tests LENGTH "${list}" testsuites ${s} testsuite)
        foreach(t RANGE 1 ${tests})
            math(EXPR t "${t} - 1")
            list(APPEND suite_places ${s})
            list(APPEND test_places ${t})
            quorlix_listed_test("${list}" ${s} ${t})
            string(APPEND shown_names "${shown}\n")
        endforeach()
    endforeach()
    set(script "")
    foreach(s t IN ZIP_LISTS suite_places test_places)
        quorlix_listed_test("${list}" ${s} ${t})
        set(name "[==[${shown}]==]")
        string(APPEND script "add_test(${name} [==[${program}]==] [==[--gtest_filter=${suite}.${test}]==]"
            " --gtest_also_run_disabled_tests --quorlix_ctest)\n"
            "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY [==[${folder}]==] SKIP_RETURN_CODE 77)\n")
        # A property goes to every test of the name, so a disabled test that shares its name with another stays
        # enabled, and both fail, since the program refuses to run with such a pair.
        string(FIND "${shown_names}" "\n${shown}\n" first)
        string(FIND "${shown_names}" "\n${shown}\n" last REVERSE)
        if(disabled AND first EQUAL last)
            string(APPEND script "set_tests_properties(${name} PROPERTIES DISABLED TRUE)\n")
        endif()
    endforeach()
    file(WRITE ${tests_file} "${script}")
endfunction()

# quorlix_listed_test(<list> <suite place> <test place>)
#
# Sets `suite` and `test` to the names of the test at these places in gtest's json list, `shown` to its name under
# CTest, which is without the DISABLED_ that may start either, as gtest's own discovery names it, and `disabled` to
# whether gtest disables it: as when either name, or a part of it after a slash, starts with DISABLED_.
function(quorlix_listed_test list s t)
    string(JSON suite GET "${list}" testsuites ${s} name)
    string(JSON test GET "${list}" testsuites ${s} testsuite ${t} name)
    string(REGEX REPLACE "^DISABLED_" "" shown_suite "${suite}")
    string(REGEX REPLACE "^DISABLED_" "" shown_test "${test}")
    set(disabled FALSE)
    if(suite MATCHES "^DISABLED_|/DISABLED_" OR test MATCHES "^DISABLED_|/DISABLED_")
        set(disabled TRUE)
    endif()
    set(suite "${suite}" PARENT_SCOPE)
    set(test "${test}" PARENT_SCOPE)
    set(shown "${shown_suite}.${shown_test}" PARENT_SCOPE)
    set(disabled ${disabled} PARENT_SCOPE)
endfunction()

# quorlix_bench(<target> <library>...)
#
# Makes a benchmark program of every source below the current folder.
function(quorlix_bench target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} benchmark::benchmark_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endfunction()

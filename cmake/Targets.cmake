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
# Registers each test of the program with CTest, by its full name, as the program lists itself when CTest first reads
# the tree after a build: the runner's main writes every test that gtest holds, whatever gtest's variables select, with
# the names' own bytes (kListFlag in tests/support/runner). CTest has only the exit code to go by, so each runs as `<program>
# --gtest_filter=<name> --gtest_also_run_disabled_tests --quorlix_ctest`: the program then judges the test by its own
# result, in a child, and ends with 77 when it was skipped (kSkippedUnderCtest). Nothing in the output makes a test a
# skip.
function(quorlix_discover_tests target)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
        "include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
quorlix_note_plain_tests([==[${CMAKE_BINARY_DIR}/quorlix_plain_test_names.cmake]==])
quorlix_list_tests([==[${target}]==] [==[$<TARGET_FILE:${target}>]==] [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake]==]
    [==[${CMAKE_CURRENT_BINARY_DIR}]==] [==[${CMAKE_COMMAND}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
    get_property(deferred GLOBAL PROPERTY quorlix_plain_tests_deferred)
    if(NOT deferred)
        set_property(GLOBAL PROPERTY quorlix_plain_tests_deferred TRUE)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quorlix_write_plain_tests)
    endif()
endfunction()

# quorlix_write_plain_tests()
#
# Run once the whole tree has been read: writes a quorlix_plain_test call for each test that a plain add_test
# registers, so that each program's listing knows them, whichever folder CTest reads first.
function(quorlix_write_plain_tests)
    set(calls "")
    set(folders ${CMAKE_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
        file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${folder}/CMakeLists.txt)
        quorlix_bracketed(where "add_test in ${where}")
        foreach(test IN LISTS tests)
            quorlix_bracketed(name "${test}")
            string(APPEND calls "quorlix_plain_test(${name} ${where})\n")
        endforeach()
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
    file(WRITE ${CMAKE_BINARY_DIR}/quorlix_plain_test_names.cmake "${calls}")
endfunction()

# quorlix_bracketed(<variable> <text>)
#
# A bracket argument that holds the text as it is: its closing bracket is one that the text neither holds nor ends in
# the start of, and a line break that starts the text follows one more, which CMake drops.
function(quorlix_bracketed variable text)
    set(equals "")
    string(FIND "${text}]" "]${equals}]" at)
    while(NOT at EQUAL -1)
        string(APPEND equals "=")
        string(FIND "${text}]" "]${equals}]" at)
    endwhile()
    set(opening "[${equals}[")
    if(text MATCHES "^\r?\n")
        string(APPEND opening "\n")
    endif()
    set(${variable} "${opening}${text}]${equals}]" PARENT_SCOPE)
endfunction()

# quorlix_note_plain_tests(<file>)
#
# Run by CTest as it reads the tests: gives each plain test its name (quorlix_plain_test), once.
function(quorlix_note_plain_tests file)
    get_property(noted GLOBAL PROPERTY quorlix_plain_tests_noted)
    if(NOT noted AND EXISTS ${file})
        set_property(GLOBAL PROPERTY quorlix_plain_tests_noted TRUE)
        include(${file})
    endif()
endfunction()

# quorlix_plain_test(<CTest name> <where>)
#
# Gives the name to a test that a plain add_test registers, so that no program's test takes it too.
function(quorlix_plain_test name where)
    set_property(GLOBAL PROPERTY "quorlix_program ${name}" "${where}")
    set_property(GLOBAL PROPERTY "quorlix_test ${name}" "${name}")
endfunction()

# The variables that a clean shell holds, and the sanitizers' options, which a program may need to start. Any other
# that a shell exported may change what a program registers, as QUORLIX_SEEDS does.
set(QUORLIX_LISTING_KEEPS PATH HOME LANG LC_ALL LD_LIBRARY_PATH ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS)

# quorlix_clean_environment(<variable>)
#
# The words that start a command in a clean environment: `env -i`, and those of QUORLIX_LISTING_KEEPS that are set.
function(quorlix_clean_environment variable)
    set(words env -i)
    foreach(name IN LISTS QUORLIX_LISTING_KEEPS)
        if(DEFINED ENV{${name}})
            string(REPLACE ";" "\\;" value "$ENV{${name}}")
            list(APPEND words "${name}=${value}")
        endif()
    endforeach()
    set(${variable} "${words}" PARENT_SCOPE)
endfunction()

# quorlix_list_tests(<target> <program> <tests file> <working directory> <cmake>)
#
# Run by CTest as it reads the tests: has the program list its tests into the file, unless the file is newer than both
# the program and this file, and registers them (quorlix_listed_test). The program lists itself in a clean environment,
# so the list holds what a clean shell would list, whatever any shell exported, and nothing but a build makes it old. In
# place of the tests of a program that has not been built, or that did not list them, as one on another main, comes one
# test that fails and says why; a listing that failed leaves no list, so each read tries it again.
function(quorlix_list_tests target program tests_file folder cmake)
    if(NOT EXISTS ${program})
        quorlix_failing_test(${target}_NOT_BUILT "${program} has not been built")
        return()
    endif()
    if(NOT (EXISTS ${tests_file} AND ${tests_file} IS_NEWER_THAN ${program}
            AND ${tests_file} IS_NEWER_THAN ${CMAKE_CURRENT_FUNCTION_LIST_FILE}))
        file(REMOVE ${tests_file})
        quorlix_clean_environment(clean)
        execute_process(COMMAND ${clean} ${program} --gtest_list_tests --quorlix_list_ctest=${tests_file}
            WORKING_DIRECTORY ${folder} TIMEOUT 60 OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
        if(NOT result EQUAL 0 OR NOT EXISTS ${tests_file})
            file(REMOVE ${tests_file})
            string(CONCAT why "${program} did not list its tests, ending with ${result}: a test program lists itself "
                "through the runner's main, in tests/support/runner, and no other main. Its output:\n${output}")
            quorlix_failing_test(${target}_NOT_LISTED "${why}")
            return()
        endif()
    endif()
    set(refused "")
    include(${tests_file})
    if(refused)
        quorlix_failing_test(${target}_NAMES_TAKEN "${refused}")
    endif()
endfunction()

# quorlix_listed_test(<CTest name> <full name> [DISABLED])
#
# Registers one test of the program that quorlix_list_tests lists. A CTest name is one for the whole tree, and a
# property reaches every test of the name, so a test whose name a test of another program or a plain add_test has is
# left out, and `refused` names both.
function(quorlix_listed_test name test)
    get_property(owner GLOBAL PROPERTY "quorlix_program ${name}")
    if(NOT "${owner}" STREQUAL "" AND NOT "${owner}" STREQUAL "${target}")
        get_property(owners_test GLOBAL PROPERTY "quorlix_test ${name}")
        string(APPEND refused "CTest cannot tell apart: ${owners_test} of ${owner} and ${test} of ${target} (both are "
            "${name} there); rename one\n")
        set(refused "${refused}" PARENT_SCOPE)
        return()
    endif()
    set_property(GLOBAL PROPERTY "quorlix_program ${name}" ${target})
    set_property(GLOBAL PROPERTY "quorlix_test ${name}" "${test}")
    add_test("${name}" "${program}" "--gtest_filter=${test}" --gtest_also_run_disabled_tests --quorlix_ctest)
    set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${folder}" SKIP_RETURN_CODE 77)
    if("${ARGN}" STREQUAL "DISABLED")
        set_tests_properties("${name}" PROPERTIES DISABLED TRUE)
    endif()
endfunction()

# quorlix_failing_test(<name> <why>)
#
# Registers a test that fails, and says why.
function(quorlix_failing_test name why)
    add_test(${name} ${cmake} -E echo "${why}")
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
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

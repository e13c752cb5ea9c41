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
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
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

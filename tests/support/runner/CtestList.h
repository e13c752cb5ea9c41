#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// What CMake starts a test program with, after `--gtest_list_tests`, to have it list its tests for CTest
/// (cmake/Targets.cmake): `--quorlix_list_ctest=<file>`. A program on another main only lists them, and writes nothing.
inline constexpr std::string_view kListFlag = "--quorlix_list_ctest=";

/// As CTest shows a test: its full name without a DISABLED_ that starts the suite's name or its own.
std::string ctestName(std::string_view suite, std::string_view name);

/// As gtest has it: a suite or test whose name, or a part of it after a slash, starts with "DISABLED_".
bool namesDisabled(std::string_view name);

/// Writes every test that the program holds, whatever gtest's flags and shard select, as a call for CMake to include:
/// `quorlix_listed_test(<CTest name> <full name> [DISABLED])`, with the names' own bytes. A test is DISABLED when
/// gtest disables it and no other test has its CTest name. The file is whole or absent; throws when it cannot be
/// written.
void writeCtestList(const std::filesystem::path& file);

}  // namespace support

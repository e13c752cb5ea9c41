#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runner/Outcome.h"

namespace support {

/// The test's entry in gtest's json report, for a child that left none.
nlohmann::json madeEntry(const SelectedTest& test, std::chrono::system_clock::time_point start, Clock::duration time);

/// Adds to an entry the failure that the child did not report itself, with the end of its output.
void addFailure(nlohmann::json& entry, const std::string& why, const std::string& output);

/// A report file as `--gtest_output` asks for it.
struct ReportFile {
    std::string format;  // "json" or "xml"
    std::filesystem::path path;
};

/// As gtest reads the flag: FORMAT[:PATH], where a path that ends in a slash is a folder, in which the file is named
/// after the program, and numbered if one of that name is there. Nothing for a format that gtest does not write.
std::optional<ReportFile> requestedReport(const std::string& flag, const std::string& program);

/// Writes one report of these entries, with a suite for each run of entries of one suite, as gtest writes its own.
/// Throws when it cannot.
void writeReport(const ReportFile& file, const std::vector<nlohmann::json>& entries,
                 std::chrono::system_clock::time_point start, Clock::duration time);

}  // namespace support

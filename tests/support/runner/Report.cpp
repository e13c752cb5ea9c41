/*
 * Turns the json entries of finished tests into one report in gtest's layout, as JSON or XML. An
 * entry starts as the child's own or from madeEntry, and addFailure marks it as failed.
 * requestedReport settles the format and the path from the flag. writeReport then has jsonReport
 * group the entries into suites, and either dumps that document or has writeXml translate it, so
 * both formats share the same counts and times.
 */
#include "runner/Report.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace support {
namespace {

using nlohmann::json;

// Enough of a crashed test's output to see the crash; the console has the whole of it.
constexpr size_t kOutputInReport = 16 * 1024;

/// As gtest writes its times: RFC 3339 in UTC, to the millisecond.
std::string timestamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // The part below a whole second: 1700000000123 ms leaves 123.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    // strftime returns the 19 characters that it wrote, so the fraction lands on its terminating
    // null. The 8 bytes hold ".123Z" and a new null.
    std::snprintf(text + std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc), 8, ".%03dZ",
                  static_cast<int>(milliseconds));
    return text;
}

// Three decimals and the unit: 1.5 gives "1.500s", which secondsOf reads back.
std::string seconds(double seconds) {
    std::ostringstream text;
    text.precision(3);
    text << std::fixed << seconds << "s";
    return text.str();
}

std::string seconds(Clock::duration time) {
    return seconds(std::chrono::duration<double>(time).count());
}

// stod stops at the unit, so "1.500s" gives 1.5. An entry without a time counts as zero, and text
// that begins with no number throws.
double secondsOf(const json& entry) {
    return std::stod(entry.value("time", "0s"));
}

// The key alone decides, so a passed test's entry must not carry even an empty list of failures.
bool hasFailed(const json& entry) {
    return entry.contains("failures");
}

// Needs at least one entry, since the suite takes its name and its timestamp from the first. Its
// time is the sum of its tests' times.
json suiteOf(const std::vector<json>& entries) {
    double time = 0;
    for (const json& entry : entries) time += secondsOf(entry);
    return {{"name", entries.front().value("classname", "")},
            {"tests", entries.size()},
            {"failures", std::ranges::count_if(entries, hasFailed)},
            {"disabled", 0},
            {"errors", 0},
            {"timestamp", entries.front().value("timestamp", "")},
            {"time", seconds(time)},
            {"testsuite", entries}};
}

json jsonReport(const std::vector<json>& entries, std::chrono::system_clock::time_point start, Clock::duration time) {
    json suites = json::array();
    std::vector<json> suite;
    for (size_t i = 0; i < entries.size(); ++i) {
        suite.push_back(entries[i]);
        // A run ends at the last entry or where the next one has another class name. Entries of A,
        // A, B, A give three suites, so the caller's order decides the grouping. The check for the
        // last entry comes first, since it guards the look at the next.
        if (i + 1 == entries.size() || entries[i + 1].value("classname", "") != suite.back().value("classname", "")) {
            suites.push_back(suiteOf(std::exchange(suite, {})));
        }
    }
    // The time here is the caller's measure of the whole run, and need not equal the sum of the
    // suites' times.
    return {{"tests", entries.size()},
            {"failures", std::ranges::count_if(entries, hasFailed)},
            {"disabled", 0},
            {"errors", 0},
            {"timestamp", timestamp(start)},
            {"time", seconds(time)},
            {"name", "AllTests"},
            {"testsuites", suites}};
}

/// The length of the UTF-8 sequence at `at` if it is a character that XML 1.0 holds, or 0.
size_t xmlCharacterAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return lead >= 0x20 || lead == '\n' || lead == '\t' || lead == '\r' ? 1 : 0;
    // The lead byte tells the length. Bytes from 0x80 to 0xC1 cannot start a character: they
    // continue one, or would spell an ASCII character in two bytes.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // Keeps the lead's payload bits; each further byte adds six. For C3 A9, 0xC3 & 0x1F is 3, and
    // 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // Anything shorter is spelt too long.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and is refused. XML also
    // bars the surrogates, U+FFFE and U+FFFF.
    return code >= kLeast[length] && code <= 0x10FFFF && !surrogate && code != 0xFFFE && code != 0xFFFF ? length : 0;
}

/// XML 1.0 holds no control characters but three, and this report is UTF-8: a crashed test's output may hold any byte.
/// A control character becomes '?', and any other byte that is not part of a character U+FFFD, as in the JSON report.
std::string xmlText(std::string_view text) {
    std::string held;
    for (size_t at = 0; at < text.size();) {
        const size_t length = xmlCharacterAt(text, at);
        if (length > 0) {
            held.append(text.substr(at, length));
            at += length;
        } else {
            // Steps over one byte only, so that a good character right after a broken one
            // survives: C3 followed by 'a' gives U+FFFD and then 'a'.
            held += static_cast<unsigned char>(text[at++]) < 0x20 ? "?" : "\uFFFD";
        }
    }
    return held;
}

/// gtest's XML has what its JSON has, but for times in plain seconds and words in lower case.
void copyAttributes(pugi::xml_node node, const json& from, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (!from.contains(key)) continue;
        // dump() would put quotes around a string, so strings are taken as they are and numbers
        // are dumped.
        std::string value = from[key].is_string() ? from[key].get<std::string>() : from[key].dump();
        if (std::string_view(key) == "time" && value.ends_with('s')) value.pop_back();
        if (std::string_view(key) == "status" || std::string_view(key) == "result") {
            std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
        }
        node.append_attribute(key) = xmlText(value).c_str();
    }
}

void appendTestCase(pugi::xml_node suite, const json& entry) {
    pugi::xml_node test = suite.append_child("testcase");
    copyAttributes(test, entry, {"name", "file", "line", "status", "result", "time", "timestamp", "classname"});
    for (const json& failure : entry.value("failures", json::array())) {
        const std::string text = xmlText(failure.value("failure", ""));
        pugi::xml_node node = test.append_child("failure");
        node.append_attribute("message") = text.c_str();
        node.append_attribute("type") = "";
        // The output may contain "]]>", which would end the section; pugixml splits it over two
        // sections when it saves.
        node.append_child(pugi::node_cdata).set_value(text.c_str());
    }
    if (entry.value("result", "") == "SKIPPED") test.append_child("skipped").append_attribute("message") = "";
}

void writeXml(const json& report, std::ostream& out) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("testsuites");
    copyAttributes(root, report, {"tests", "failures", "disabled", "errors", "time", "timestamp", "name"});
    for (const json& suite : report["testsuites"]) {
        pugi::xml_node node = root.append_child("testsuite");
        copyAttributes(node, suite, {"name", "tests", "failures", "disabled", "errors", "time", "timestamp"});
        for (const json& entry : suite["testsuite"]) appendTestCase(node, entry);
    }
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
}

}  // namespace

// What gtest listed stays, and the results of the run are laid over it. The entry counts as passed
// until addFailure is called on it.
json madeEntry(const SelectedTest& test, std::chrono::system_clock::time_point start, Clock::duration time) {
    json entry = test.listed;
    entry.update({{"status", "RUN"},
                  {"result", "COMPLETED"},
                  {"timestamp", timestamp(start)},
                  {"time", seconds(time)},
                  {"classname", test.suite}});
    return entry;
}

void addFailure(json& entry, const std::string& why, const std::string& output) {
    // Output of 20000 bytes is cut at 3616, and shorter output is kept from 0. With no line break
    // after the cut, the text starts there, perhaps inside a character, which the writers then
    // replace.
    size_t from = output.size() - std::min(output.size(), kOutputInReport);
    const size_t lineEnd = from > 0 ? output.find('\n', from) : output.npos;
    if (lineEnd != output.npos) from = lineEnd + 1;  // Whole lines only.
    // push_back turns a missing list into an array, so this works for an entry with or without
    // failures of its own.
    entry["failures"].push_back({{"failure", why + "; its output ends:\n" + output.substr(from)}, {"type", ""}});
}

std::optional<ReportFile> requestedReport(const std::string& flag, const std::string& program) {
    const size_t colon = flag.find(':');
    const std::string format = flag.substr(0, colon);
    if (format != "json" && format != "xml") return std::nullopt;
    // Without a colon, `format` is the whole flag, and the file goes to the working directory.
    if (colon == flag.npos) return ReportFile{format, "test_detail." + format};

    const std::filesystem::path path = flag.substr(colon + 1);
    if (!path.empty() && !flag.ends_with('/')) return ReportFile{format, path};
    // Reached for a folder and for an empty path. For a program "tests", "xml:out/" gives
    // out/tests.xml, then out/tests_1.xml if that exists; "xml:" gives tests.xml in the working
    // directory.
    std::filesystem::path file = path / (program + "." + format);
    for (int n = 1; std::filesystem::exists(file); ++n)
        file = path / (program + "_" + std::to_string(n) + "." + format);
    return ReportFile{format, file};
}

void writeReport(const ReportFile& file, const std::vector<json>& entries, std::chrono::system_clock::time_point start,
                 Clock::duration time) {
    if (file.path.has_parent_path()) std::filesystem::create_directories(file.path.parent_path());
    std::ofstream out(file.path);
    const json report = jsonReport(entries, start, time);
    if (file.format == "json") {
        // A test's output may hold bytes that are not UTF-8. By default dump throws on them; here
        // they become U+FFFD.
        out << report.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    } else {
        writeXml(report, out);
    }
    // A file that did not open has left the stream failed, so this check covers opening as well as
    // writing. The flush brings out errors that the buffer would hide until the stream closes.
    if (!out.flush()) throw std::runtime_error("cannot write the report to " + file.path.string());
}

}  // namespace support

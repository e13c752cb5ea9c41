#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "RunSamples.h"
#include "scratch/ScratchFolder.h"

namespace {

/// A report as gtest writes it, in either of its formats.
struct Report {
    int tests = 0;
    int failures = 0;
    /// Whether each test in it, by its full name, failed.
    std::map<std::string, bool> failed;
};

Report readJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const nlohmann::json json = nlohmann::json::parse(stream);
    Report report{.tests = json.at("tests"), .failures = json.at("failures")};
    for (const nlohmann::json& suite : json.at("testsuites")) {
        for (const nlohmann::json& test : suite.at("testsuite")) {
            report.failed[suite.at("name").get<std::string>() + "." + test.at("name").get<std::string>()] =
                test.contains("failures");
        }
    }
    return report;
}

Report readXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(file.c_str())) << file;
    const pugi::xml_node root = document.child("testsuites");
    Report report{.tests = root.attribute("tests").as_int(), .failures = root.attribute("failures").as_int()};
    for (const pugi::xml_node suite : root.children("testsuite")) {
        for (const pugi::xml_node test : suite.children("testcase")) {
            report.failed[suite.attribute("name").value() + std::string(".") + test.attribute("name").value()] =
                !test.child("failure").empty();
        }
    }
    return report;
}

// The children each write a report of their own test, and the program gives one of them all, with a test that left
// none for itself.
TEST(EachInAChild, GivesOneReportOfEveryTestACrashedOneIncluded) {
    const struct {
        std::string format;
        std::string into;  // A folder when it ends in a slash.
        std::filesystem::path file;
    } cases[] = {
        {"json", "report.json", "report.json"},
        {"xml", "report.xml", "report.xml"},
        {"json", "reports/", "reports/support_tests.json"},
        {"xml", "reports/", "reports/support_tests.xml"},
    };
    for (const auto& [format, into, file] : cases) {
        SCOPED_TRACE(format + ":" + into);
        const support::ScratchFolder folder;
        const std::string flag = "--gtest_output=" + format + ":" + (folder.path() / into).string();
        const samples::Finished run = samples::run({flag}, {samples::fault("abort")});
        EXPECT_EQ(run.status, 1) << run.output;

        ASSERT_TRUE(std::filesystem::exists(folder.path() / file)) << run.output;
        const Report report = format == "json" ? readJson(folder.path() / file) : readXml(folder.path() / file);
        EXPECT_EQ(report.tests, 4);
        EXPECT_EQ(report.failures, 1);
        const std::map<std::string, bool> failed{{"Sample.First", false},
                                                 {"Sample.Second", false},
                                                 {"Sample.Third", false},
                                                 {"Sample.FaultsWhenAsked", true}};
        EXPECT_EQ(report.failed, failed);
    }
}

// gtest's json writes each byte of a name above 0x7F as a character of its own, so a name read back from it is not the
// test's own. Each child runs its test by the bytes of its name, and the report names it by them.
TEST(EachInAChild, RunsAndReportsEachTestByTheBytesOfItsName) {
    for (const std::string format : {"json", "xml"}) {
        SCOPED_TRACE(format);
        const support::ScratchFolder folder;
        const std::filesystem::path file = folder.path() / ("report." + format);
        const samples::Finished run = samples::run(
            {"--gtest_filter=Wörter.*:Maße/*:Sample.First", "--gtest_output=" + format + ":" + file.string()},
            {samples::fault("names beyond ASCII")});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, testing::HasSubstr("[       OK ] Wörter.AcceptsCafé ("));
        EXPECT_THAT(run.output, testing::HasSubstr("[       OK ] Maße/Wörter.Zeigt/Größe ("));
        const std::map<std::string, bool> failed{
            {"Wörter.AcceptsCafé", false}, {"Maße/Wörter.Zeigt/Größe", false}, {"Sample.First", false}};
        EXPECT_EQ((format == "json" ? readJson(file) : readXml(file)).failed, failed);
    }
}

/// Whether the text is UTF-8 throughout, as the C library's converter reads it.
bool isUtf8(std::string text) {
    const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    char* in = text.data();
    size_t inLeft = text.size();
    std::string out(4 * text.size() + 4, '\0');
    char* into = out.data();
    size_t outLeft = out.size();
    const bool converted = iconv(converter, &in, &inLeft, &into, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    return converted && inLeft == 0;
}

// XML is UTF-8 here, and a reader drops the whole report at a byte that is not; a crashed test's output may hold any.
TEST(EachInAChild, ReplacesBytesThatAreNotUtf8InTheXmlReport) {
    const support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "report.xml";
    const samples::Finished run =
        samples::run({"--gtest_output=xml:" + file.string()}, {samples::fault("abort, with bytes that are not UTF-8")});
    EXPECT_EQ(run.status, 1) << run.output;

    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_TRUE(isUtf8(text.str()));
    EXPECT_THAT(text.str(), testing::HasSubstr("bad \uFFFD\uFFFD bytes \uFFFD("));
    EXPECT_EQ(readXml(file).failed.at("Sample.FaultsWhenAsked"), true);
}

}  // namespace

/*
 * Checks that settings come back from disk after a restart, a kill, a damaged file or a failed
 * save. Setters change the object in memory and flush() brings the changes to the file, so a
 * second object on the same path stands for the next launch. Logged errors are taken after each
 * fault, to show that it is reported once.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ScratchStage.h"
#include "engine/io/Settings.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public testing::Test, protected ScratchStage {
protected:
    const std::string path = pathOf("settings.db");
};

TEST_F(SettingsTest, EveryTypeSurvivesARestartInFilesOnlyTheOwnerCanRead) {
    Settings before(path);
    before.setBool("flag", true);
    before.setInteger("integer", -7);
    before.setDouble("whole double", 2);
    // The quote and semicolon would break a statement built by joining text, and the zero byte
    // would cut a value that is handled as a C string.
    before.setString("it's; text", "12\0é"s);
    before.setData("bytes", {0, 255, 0});
    before.setData("no bytes", {});
    before.flush();
    // Set after the flush, so the file still holds -7.
    before.setInteger("integer", 8);

    const Settings after(path);
    EXPECT_TRUE(after.getBool("flag"));
    EXPECT_EQ(after.getInteger("integer"), -7);
    EXPECT_EQ(after.getDouble("whole double"), 2);
    EXPECT_EQ(after.getString("it's; text"), "12\0é"s);
    EXPECT_EQ(after.getData("bytes"), (Bytes{0, 255, 0}));
    // An empty value is not an absent one, so the default is not used.
    EXPECT_EQ(after.getData("no bytes", {1}), Bytes{});
    EXPECT_EQ(after.getInteger("absent", 5), 5);
    // A value of another type counts as absent.
    EXPECT_EQ(after.getInteger("it's; text", 5), 5);
    for (const auto& file : fs::directory_iterator(pathOf(""))) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

/// Flushes pairs of matching values for ever, and writes a byte to `progress` after each.
[[noreturn]] void keepFlushing(const std::string& path, int progress) {
    Settings settings(path);
    for (int count = settings.getInteger("count") + 1;; ++count) {
        settings.setInteger("count", count);
        // The long text makes each flush write much more than a number, so that a kill has a
        // chance to land in the middle.
        settings.setString("text", std::string(20'000, ' ') + std::to_string(count));
        settings.flush();
        // Sent after the flush has returned, so each byte the parent reads stands for one finished
        // flush.
        if (::write(progress, ".", 1) != 1) _exit(EXIT_FAILURE);
    }
}

TEST_F(SettingsTest, AKillLeavesTheLastFlushWhole) {
    int flushed = 0;
    for (int round = 1; round <= 10; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) keepFlushing(path, progress[1]);
        // With its own copy of the writing end closed, the parent reads an end instead of waiting
        // for ever if the writer dies.
        close(progress[1]);
        char byte = 0;
        for (int i = 0; i < round; ++i) flushed += read(progress[0], &byte, 1);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(progress[0]);

        const Settings settings(path);
        // Each writer goes on from the saved count, so the total over all rounds holds: at least 1
        // + 2 = 3 after the second. The file may be ahead, as the writer runs on until the kill.
        EXPECT_GE(settings.getInteger("count"), flushed);
        EXPECT_EQ(std::stoi(settings.getString("text")), settings.getInteger("count"));
    }
}

TEST_F(SettingsTest, EachDamagedFileIsSetAsideAndTheDefaultsLoad) {
    // In the second round the first name is taken, so the file gets a number instead of
    // overwriting the earlier one.
    for (const std::string aside : {"settings.db.damaged", "settings.db.damaged2"}) {
        write("settings.db", "what was once " + aside);
        {
            Settings settings(path);
            EXPECT_EQ(settings.getInteger("level", -1), -1);
            settings.setInteger("level", 3);
            settings.flush();
        }
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(FileUtils::getInstance()->read(aside), "what was once " + aside);
        EXPECT_EQ(Settings(path).getInteger("level"), 3);
    }
}

TEST_F(SettingsTest, WhatAFileWithHiddenDamageStillHoldsMovesToANewOne) {
    constexpr std::size_t kFreePageCountOffset = 39;
    {
        Settings settings(path);
        settings.setInteger("level", 3);
        settings.flush();
    }
    std::string bytes = FileUtils::getInstance()->read(path).value();
    // The count of free pages no longer fits the file, while the stored values can still be read.
    ++bytes.at(kFreePageCountOffset);
    write("settings.db", bytes);

    // The first launch moves the values and logs the damage; the second opens the new file and
    // logs nothing.
    for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(Settings(path).getInteger("level"), 3);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_TRUE(fs::exists(path + ".damaged"));
}

TEST_F(SettingsTest, AFailedFlushIsLoggedAndMadeUpForByTheNext) {
    const std::string unreachable = pathOf("later/settings.db");
    Settings settings(unreachable);
    // Drops what opening a file in a missing folder may have logged.
    takeErrors();
    settings.setInteger("level", 3);
    settings.flush();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Cannot save")));

    fs::create_directory(pathOf("later"));
    // Nothing was set since the failure, so this saves only if the failed flush kept its changes.
    settings.flush();
    EXPECT_EQ(Settings(unreachable).getInteger("level"), 3);
}

}  // namespace

/*
 * Checks how file names are looked up in the search folders, and that a write either replaces a
 * file whole or changes nothing, in a scratch folder.
 */
#include <gmock/gmock.h>

#include "ScratchStage.h"
#include "engine/io/FileUtils.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FileUtilsTest : public testing::Test, protected ScratchStage {
protected:
    FileUtils& files = *FileUtils::getInstance();
};

TEST_F(FileUtilsTest, SearchesTheFoldersInOrder) {
    files.setSearchPaths({"first", "second"});
    ASSERT_TRUE(files.createDirectory(pathOf("first/folder")) && files.createDirectory(pathOf("second")));
    for (const char* name : {"first/both", "second/both", "second/font.ttf"}) write(name, name);

    EXPECT_EQ(files.read("both"), "first/both");
    EXPECT_EQ(files.read(pathOf("second/both")), "second/both");
    // No file has this absolute path, so its last part is looked up in the search folders.
    EXPECT_EQ(files.read("/system/fonts/font.ttf"), "second/font.ttf");
    for (const char* name : {"absent", "/absent", "folder", ""}) {
        EXPECT_EQ(files.fullPath(name), "");
        EXPECT_EQ(files.read(name), std::nullopt);
    }
}

TEST_F(FileUtilsTest, AWriteReplacesTheFileOrFailsWithoutATrace) {
    // Linux file systems commonly allow 255 bytes in a name, so a temporary file named by
    // lengthening this one could not be created.
    const std::string longest = pathOf(std::string(255, 'n'));
    for (const std::string& contents : {"bin\0ary"s, ""s}) {
        EXPECT_TRUE(files.write(longest, contents));
        EXPECT_EQ(files.read(longest), contents);
    }

    files.createDirectory(pathOf("folder"));
    for (const char* name : {"folder", "absent/file"}) {
        EXPECT_FALSE(files.write(pathOf(name), "text"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
    // The long file and the folder: no write has left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pathOf("")), {}), 2);
}

}  // namespace

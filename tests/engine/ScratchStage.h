#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/FileUtils.h"
#include "stage/Stage.h"

/// A stage whose resources are the files that the test writes.
class ScratchStage : public support::Stage {
public:
    ScratchStage() {
        std::filesystem::create_directories(folder_);
        engine::FileUtils::getInstance()->setResourceRoot(folder_);
    }
    ~ScratchStage() { std::filesystem::remove_all(folder_); }

    std::string pathOf(std::string_view name) const { return folder_ / name; }
    void write(std::string_view name, std::string_view contents) const { std::ofstream(pathOf(name)) << contents; }

private:
    std::filesystem::path folder_ = testing::TempDir() + "quorlix-stage-" + std::to_string(getpid());
};

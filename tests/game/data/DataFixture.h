/*
 * Gives the data tests a folder of their own for resources and settings, with small default
 * resources that a test can overwrite and a way to put a mission into play.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "data/Config.h"
#include "data/Player.h"
#include "engine/io/FileUtils.h"
#include "scratch/ScratchFolder.h"

/// A fresh install, whose resources and settings lie in one scratch folder.
class DataFixture : public testing::Test {
protected:
    DataFixture() {
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        writeResource("words.list", "fallback\nant");
        writeResource("styles.json", "{}");
    }

    void writeResource(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name) << text;
    }

    // Files the rule under the same number as the player's level, which is what makes it the
    // current mission.
    void playMission(const std::string& rule) {
        Player::getPlayer()->level = 7;
        config.missions[7] = Mission(rule);
    }

    support::ScratchFolder folder;
    Config& config = *Config::getConfig();
};

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/Checkin.h"
#include "data/Level.h"
#include "data/Mission.h"
#include "data/Prop.h"
#include "data/Wheel.h"

/// Everything that the game server tunes. It is never stored: each launch starts from these defaults, and replies
/// overwrite them with whatever ints they hold. Engine thread only.
class Config {
public:
    static constexpr int kMissionPageSize = 100;

    static Config* getConfig();

    // The level table. Each answers 0 when it has no fitting entry.
    int levelWithScore(int score) const;
    int levelUpScore(int level) const;
    int lastLevelScore(int level) const;

    /// The page of missions, counted from 1, that holds a level.
    static int missionPageOf(int level);
    /// Asks the server for more missions when the player nears the end of those loaded. Defined in server/.
    static void loadMoreMissionMap();

    /// A word that fits a block of `type` cells; empty unless that is 2, 3 or 4.
    std::string getRandomWord(int type);
    /// A word not handed out before, until the list runs dry. With no fitting word, one from "words.list".
    std::string getAvailibleWord(const std::vector<std::string>& words);
    std::string getAvailibleWord(const std::vector<std::string>& words, int type);
    void resetUsedWords() { usedWords.clear(); }

    bool pushTokenSent = false;
    std::string pushToken;

    /// The scores above which a word matches, on each of the matching service's two scales.
    float threshold = 0.1f;
    float googleThreshold = 0.3f;

    bool checkedIn = false;
    int checkinDays = 0;

    /// The steps that a survival game starts with, and that a level-up adds.
    int paceNum = 10;
    int upAddPace = 5;
    /// The survival score for each cleared cell.
    int cubeScore = 50;
    /// The lines that a game starts or continues with.
    int cubeRow = 2;
    int inputLimit = 20;
    int continueTimes = 1;
    /// About one block in three times this many is lightning; none when it is below 1.
    int lightningChance = 4;
    /// The percentage of new blocks that take a colour which the mission asks for.
    int missionColorChance = 70;

    std::map<Prop::Type, int> propPrices;

    std::unordered_set<std::string> usedWords;
    std::vector<std::string> shortWords;
    std::vector<std::string> middleWords;
    std::vector<std::string> longWords;
    std::vector<std::string> newbieWords;

    /// Ascending by day.
    std::vector<Checkin> checkins;
    /// Ascending by score.
    std::vector<Level> levels;
    /// By game level.
    std::map<int, Mission> missions;

    int wheelPrice = 0;
    std::vector<Wheel> wheelPrizes;

    // The daily cash challenge.
    bool challengeOpen = false;
    float initDollar = 0;
    float dollar = 0;
    float issuedDollar = 0;
    float writeCodeDollar = 0;
    /// Seconds since the epoch.
    std::int64_t challengeOpenTime = 0;

    /// The daily cap of each interstitial placement.
    int adShowTimes = 3;

private:
    std::string drawUnusedWord(const std::vector<std::string>& words, std::size_t maxLength, int patience);
};

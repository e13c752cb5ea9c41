#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/Sentence.h"

/// The goals of one level, as counts that run down. Config keeps them as given; the play screen counts on a copy.
class Mission {
public:
    /// A goal's number in a rule. A mission with any other number is never done.
    enum class Mode { Letters = 1, Colors = 2, Stones = 3, Lightnings = 4, Sentence = 5 };

    Mission() = default;
    /// `rule` is empty, or JSON such as {"1": {"e": 3}, "3": 4}. Throws std::invalid_argument when it does not parse,
    /// or when a letter goal names anything but one letter. Goals for one letter in both cases are added together.
    explicit Mission(const std::string& rule);

    const std::vector<Mode>& getModes() const { return modes_; }
    const std::map<std::string, int>& getLetters() const { return letters_; }
    const std::map<int, int>& getColors() const { return colors_; }
    int getStones() const { return stones_; }
    int getLightnings() const { return lightnings_; }
    const Sentence& getSentence() const { return sentence_; }

    /// Letter goals know no case: a block's "A" counts towards a goal of "a".
    static bool sameLetter(char a, char b);

    // Counts may go below zero, and a letter or colour that was not asked for starts from zero.
    void updateLetter(const std::string& letter, int count);
    void updateColor(int color, int count);
    void updateStone(int count);
    void updateLightning(int count);
    void updateSentence() { sentenceDone_ = true; }

    bool isDone() const;

    /// Whether the mission of the player's level asks for stones.
    static bool currenMissionIsStoneMission();
    /// A colour for a new block, biased towards those that the mission of the player's level asks for.
    static int currenMissionColorRandom();

private:
    void addGoal(Mode mode, JsonReader goal);

    std::vector<Mode> modes_;
    std::map<std::string, int> letters_;
    std::map<int, int> colors_;
    int stones_ = 0;
    int lightnings_ = 0;
    Sentence sentence_;
    bool sentenceDone_ = false;
};

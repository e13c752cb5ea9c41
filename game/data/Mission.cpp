/*
 * Builds a level's goals from a JSON rule, counts them down and decides when they are met. The
 * constructor passes each member of the rule to addGoal(), which records its mode and fills the
 * matching count; isDone() later walks those modes. The two static queries look up the mission of
 * the player's level in Config, so they see the goals as configured, not the counts that are left
 * during play.
 */
#include "data/Mission.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "board/Grid.h"
#include "data/Config.h"
#include "data/Numbers.h"
#include "data/Player.h"

namespace {

int required(std::optional<int> number) {
    if (!number) throw std::invalid_argument("a mission rule lacks a number");
    return *number;
}

int colorNamed(const std::string& name) {
    const int color = required(parseInt(name));
    if (!qx::isColor(color)) throw std::invalid_argument("a mission rule names an unknown colour");
    return color;
}

/// A letter goal counts the letters of block words, one at a time, so it must name one letter.
char letterNamed(const std::string& name) {
    if (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0]))) {
        throw std::invalid_argument("a mission rule's letter goal is not one letter");
    }
    return name[0];
}

/// A block's letter counts against one goal only, so "A" and "a" make one goal, under the spelling that comes first.
void addLetterGoal(std::map<std::string, int>& letters, char letter, int count) {
    const auto same =
        std::ranges::find_if(letters, [&](const auto& goal) { return Mission::sameLetter(goal.first[0], letter); });
    // The key's first character is enough to compare, since letterNamed() lets only one-letter
    // names in. "A": 3 and "a": 2 end as "A": 5, because "A" sorts first.
    if (same == letters.end()) {
        letters[{letter}] = count;
    } else {
        same->second = saturatedSum(same->second, count);
    }
}

int blockCount(JsonReader goal) {
    // A missing, negative or fractional count becomes 0, a goal that is met from the start; a huge
    // one is capped at the largest int.
    return truncated<int>(static_cast<double>(goal.asUnsigned().value_or(0)));
}

void countDown(int& remaining, std::int64_t count) {
    // The 64-bit count makes the subtraction 64-bit, so it cannot overflow before the result is
    // clamped.
    remaining = saturated(remaining - count);
}

bool anyRemains(const auto& counts) {
    return std::ranges::any_of(counts, [](const auto& entry) { return entry.second > 0; });
}

// Null when the player's level has no mission; callers must check.
const Mission* currentMission() {
    const auto& missions = Config::getConfig()->missions;
    const auto entry = missions.find(Player::getPlayer()->level);
    return entry == missions.end() ? nullptr : &entry->second;
}

}  // namespace

Mission::Mission(const std::string& rule) {
    // No modes are recorded, so isDone() is true at once.
    if (rule.empty()) return;
    const auto document = parseJson(rule);
    if (!document || !(document->is_object() || document->is_null())) {
        throw std::invalid_argument("a mission rule is not a JSON object");
    }
    for (const auto& [name, goal] : JsonReader(*document).members()) addGoal(Mode{required(parseInt(name))}, goal);
}

void Mission::addGoal(Mode mode, JsonReader goal) {
    // Recorded even when the switch has no case for the number; isDone() then finds the goal
    // unmet.
    modes_.push_back(mode);
    switch (mode) {
        case Mode::Letters:
            for (const auto& [name, count] : goal.members())
                addLetterGoal(letters_, letterNamed(name), required(count.asInt()));
            break;
        case Mode::Colors:
            for (const auto& [name, count] : goal.members()) colors_[colorNamed(name)] = required(count.asInt());
            break;
        case Mode::Stones:
            stones_ = blockCount(goal);
            break;
        case Mode::Lightnings:
            lightnings_ = blockCount(goal);
            break;
        case Mode::Sentence:
            Sentence::from_json(goal, sentence_);
            break;
    }
}

bool Mission::sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

void Mission::updateLetter(const std::string& letter, int count) {
    // The spelling must match the key in getLetters() exactly; another case would open an entry of
    // its own and leave the goal as it was.
    countDown(letters_[letter], count);
}

void Mission::updateColor(int color, int count) {
    countDown(colors_[color], count);
}

void Mission::updateStone(int count) {
    countDown(stones_, count);
}

void Mission::updateLightning(int count) {
    countDown(lightnings_, count);
}

bool Mission::isDone() const {
    for (Mode mode : modes_) {
        // The sentence alone decides from here on. Members come in key order, so with one-digit
        // keys goals 1 to 4 have already been checked.
        if (mode == Mode::Sentence) return sentenceDone_;
        const bool met = (mode == Mode::Letters && !anyRemains(letters_)) ||
                         (mode == Mode::Colors && !anyRemains(colors_)) || (mode == Mode::Stones && stones_ <= 0) ||
                         (mode == Mode::Lightnings && lightnings_ <= 0);
        if (!met) return false;
    }
    return true;
}

bool Mission::currenMissionIsStoneMission() {
    const Mission* mission = currentMission();
    return mission && mission->stones_ > 0;
}

int Mission::currenMissionColorRandom() {
    const Mission* mission = currentMission();
    // Besides having nothing to favour, these cases would leave one of the two groups below empty,
    // and randomElement() needs at least one choice.
    if (!mission || mission->colors_.empty() || std::ssize(mission->colors_) >= pBoardColorCount) {
        return std::rand() % pBoardColorCount;
    }
    // With a chance of 70, draws 0 to 69 pick among the mission's colours and 70 to 99 among the
    // others.
    const bool wanted = std::rand() % 100 < Config::getConfig()->missionColorChance;
    std::vector<int> choices;
    for (int color = 0; color < pBoardColorCount; ++color) {
        // Being named in the rule is what counts, so a colour stays favoured after its goal is
        // met.
        if (mission->colors_.contains(color) == wanted) choices.push_back(color);
    }
    return randomElement(choices);
}

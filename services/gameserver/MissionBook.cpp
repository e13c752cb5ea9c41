/*
 * Works out a level's mission by folding the level back into the written list and raising its
 * counts for each lap.
 */
#include "gameserver/MissionBook.h"

#include <algorithm>
#include <cmath>

namespace services {
namespace {

constexpr const char* kSentenceGoal = "5";

// Goes down into nested objects and rounds each count to the nearest whole, halves upward: 3 at a
// factor of 1.5 becomes 5.
void scaleCounts(Json& goals, double factor) {
    for (Json& goal : goals) {
        if (goal.is_object()) {
            scaleCounts(goal, factor);
        } else {
            goal = std::lround(goal.get<int>() * factor);
        }
    }
}

}  // namespace

MissionBook::MissionBook(const Json& document, int launch)
    : levels_(document.at("levels").get<std::vector<Json>>()),
      repeatFrom_(document.at("repeatFrom")),
      growthPerLap_(document.at("growthPerLap")),
      maxGrowth_(document.at("maxGrowth")) {
    const Json& sets = document.at("sentenceSets");
    // The sets take turns: with three sets, launch 4 plays the one at index 1.
    sentences_ = sets.at(launch % sets.size());
}

Json MissionBook::rule(int level) const {
    // With ten levels repeating from 6, a lap is 5 long. Level 12 is in lap (12 - 6) / 5 = 1 and
    // takes index 12 - 5 - 1 = 6, the seventh rule.
    const int lapLength = std::ssize(levels_) - repeatFrom_ + 1;
    const int lap = std::max(level - repeatFrom_, 0) / lapLength;
    Json rule = levels_.at(level - lap * lapLength - 1);
    // Returns before the scaling, because this number is an index and not a count.
    if (rule.contains(kSentenceGoal)) return {{kSentenceGoal, sentences_.at(rule[kSentenceGoal].get<size_t>())}};

    scaleCounts(rule, 1 + std::min(lap * growthPerLap_, maxGrowth_));
    return rule;
}

std::vector<std::string> MissionBook::keywords() const {
    std::vector<std::string> keywords;
    for (const Json& sentence : sentences_) keywords.push_back(sentence.at("keyword"));
    return keywords;
}

}  // namespace services

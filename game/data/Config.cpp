#include "data/Config.h"

#include <algorithm>

#include "data/Numbers.h"
#include "engine/base/Immortal.h"

Config* Config::getConfig() {
    static engine::Immortal<Config> config;
    return config.get();
}

int Config::levelWithScore(int score) const {
    const auto entry = std::ranges::find_if(levels, [&](const Level& each) { return each.getScore() >= score; });
    return entry == levels.end() ? 0 : entry->getLevel();
}

int Config::levelUpScore(int level) const {
    const auto entry = std::ranges::find_if(levels, [&](const Level& each) { return each.getLevel() >= level; });
    return entry == levels.end() ? 0 : entry->getScore();
}

int Config::lastLevelScore(int level) const {
    return level == 1 ? 0 : levelUpScore(saturatedSum(level, -1));
}

int Config::missionPageOf(int level) {
    return saturatedSum(level, -1) / kMissionPageSize + 1;
}

/*
 * Plays levels 1 to 20 in two child processes, one after the other, that share the same player and
 * services folders, so the second launch has only what the first left on disk to go on from.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "Winner.h"
#include "data/Player.h"
#include "seeds/Seeds.h"

using namespace support;

namespace {

/// One launch of the game, from the level that the player had reached up to and including `last`.
void playLevels(const Winner::Options& phone, int first, int last) {
    // The first level shifts the seed, so the two launches start from different ones.
    Winner player(phone, firstSeed() + first);
    player.launch();
    player.reachHome();
    ASSERT_EQ(Player::getPlayer()->level, first);
    for (int level = first; level <= last; ++level) {
        const auto [turns, misses, losses] = player.winLevel();
        std::fprintf(stderr, "level %2d: %2d turns, %d misses, %d losses\n", level, turns, misses, losses);
    }
    // The set starts empty with each Winner, so each launch must meet five kinds within its own
    // ten levels.
    EXPECT_EQ(player.goalKindsMet().size(), 5u);
}

TEST(Winner, PlaysFromAFreshInstallThroughLevelTwentyWithARestartInTheMiddle) {
    const support::ScratchFolder data, accounts;
    const Winner::Options phone{.dataDirectory = data.path(), .servicesDirectory = accounts.path()};
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { playLevels(phone, 1, 10); }));
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { playLevels(phone, 11, 20); }));
}

}  // namespace

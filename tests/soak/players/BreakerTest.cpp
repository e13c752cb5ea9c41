#include <gtest/gtest.h>

#include "Breaker.h"
#include "seeds/Seeds.h"

using namespace support;

namespace {

struct BreakerTest : testing::TestWithParam<int> {};

// QUORLIX_SEED is the first seed, QUORLIX_SEEDS their number, QUORLIX_SECONDS the game time of each.
INSTANTIATE_TEST_SUITE_P(Seed, BreakerTest, testing::Range(firstSeed(), firstSeed() + setting("QUORLIX_SEEDS", 6)),
                         testing::PrintToStringParamName());

TEST_P(BreakerTest, NeverBreaksTheBoardAndCanAlwaysGetOut) {
    const int seconds = setting("QUORLIX_SECONDS", 180);
    // Said first, because a sanitizer's report ends the process.
    std::cerr << "To replay: QUORLIX_SEED=" << GetParam() << " QUORLIX_SEEDS=1 QUORLIX_SECONDS=" << seconds
              << " player_tests --gtest_filter='*Breaker*'\n";
    Breaker player(GetParam());
    player.rampage(seconds);
    player.stopFaults();
    player.getOut();
}

}  // namespace

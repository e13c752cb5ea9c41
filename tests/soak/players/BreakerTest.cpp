#include <gtest/gtest.h>

#include <cstdlib>

#include "Breaker.h"
#include "data/User.h"
#include "seeds/Seeds.h"

using namespace support;

namespace {

struct BreakerTest : testing::TestWithParam<int> {};

// QUORLIX_SEED is the first seed, QUORLIX_SEEDS their number, QUORLIX_SECONDS the game time of each.
INSTANTIATE_TEST_SUITE_P(Seed, BreakerTest, testing::Range(firstSeed(), firstSeed() + setting("QUORLIX_SEEDS", 6)),
                         testing::PrintToStringParamName());

/// The next launch signs in afresh, and shows what the services hold.
void relaunch(const Driver::Options& phone) {
    Driver game(phone);
    game.launch();
    game.reachHome();
    const std::optional<Holdings> held = holdingsIn(phone.servicesDirectory, std::stoi(User::getUser()->uid));
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(Breaker::countersOfTheGame(), *held);
    EXPECT_TRUE(game.sees("Level " + std::to_string(held->gameLevel)));
}

TEST_P(BreakerTest, NeverBreaksTheBoardAndCanAlwaysGetOut) {
    const int seconds = setting("QUORLIX_SECONDS", 180);
    // Said first, because a sanitizer's report ends the process.
    const char* network = std::getenv("QUORLIX_NETWORK");
    std::cerr << "To replay: " << (network ? "QUORLIX_NETWORK=" + std::string(network) + " " : "")
              << "QUORLIX_SEED=" << GetParam() << " QUORLIX_SEEDS=1 QUORLIX_SECONDS=" << seconds
              << " player_tests --gtest_filter='*Breaker*'\n";
    const ScratchFolder data, accounts;
    const Driver::Options phone{
        .notch = GetParam() % 2 == 0, .dataDirectory = data.path(), .servicesDirectory = accounts.path()};
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] {
        Breaker player(GetParam(), phone);
        player.rampage(seconds);
        player.stopFaults();
        player.getOut();
        player.comeToRest();
        std::cerr << player.tally() << "\n";
    }));
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { relaunch(phone); }));
}

}  // namespace

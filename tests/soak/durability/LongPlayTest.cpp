#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>

#include "Classes/Scene/GameoverScene.h"
#include "driver/PlayDriver.h"
#include "seeds/Seeds.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::int64_t kNoise = 2 << 10;

std::int64_t heapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
// This count takes in the freed blocks that each thread keeps at hand.
constexpr std::int64_t kNoise = 32 << 10;

std::int64_t heapBytes() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}
#endif

class LongPlay : public testing::Test, protected support::PlayDriver {
protected:
    void loseAGameAndGoHome() {
        tapPicture("icon_start.png");
        closeIntro();
        draw();
        while (!sees("GO ON")) {
            submit("x");
            waitForRest();
        }
        waitForText("NO THANKS");
        tapText("NO THANKS");
        waitFor<GameoverScene>();
        draw();
        tapPicture("challenge_nav_back.png");
        step();
        reachHome();
        draw();

        // What the driver keeps for its tests is not the game's.
        server.forgetRequests();
        host.clearCalls();
        takeSounds();
    }
};

TEST_F(LongPlay, NodesAndMemoryStayFlatOverRoundsOfHomePlayAndGameOver) {
    constexpr std::int64_t kRoomForCaches = 4 << 20;
    signIn();
    scriptMatch("");
    launch();
    reachHome();
    loseAGameAndGoHome();

    const std::size_t nodes = Node::getLiveCount();
    const std::int64_t first = heapBytes();
    std::vector<std::int64_t> growths;
    for (int round = 1; round <= support::setting("QUORLIX_ROUNDS", 16); ++round) {
        const std::int64_t before = heapBytes();
        loseAGameAndGoHome();
        growths.push_back(heapBytes() - before);
        std::cerr << "round " << round << ": " << Node::getLiveCount() << " nodes, " << heapBytes() / 1024 << " KiB\n";
        ASSERT_EQ(Node::getLiveCount(), nodes);
    }

    // The picture caches grow whenever a new kind of block turns up. A leak grows in every round.
    std::ranges::sort(growths);
    EXPECT_LE(growths.at(growths.size() / 4), kNoise);
    EXPECT_LE(heapBytes() - first, kRoomForCaches);
}

}  // namespace

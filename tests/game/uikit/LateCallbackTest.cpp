/*
 * Checks callbacks that may fire after their node has gone. `whileLive` wraps a function so that
 * it runs on the engine's thread, and only while its node is in the running scene; balance labels
 * follow the same idea when they are refreshed. `step` and `advance` let the engine carry out
 * removals, scene changes and waiting calls, so they come before the checks that depend on them.
 */
#include <gmock/gmock.h>

#include <thread>

#include "data/Player.h"
#include "stage/Stage.h"
#include "uikit/BalanceLabels.h"
#include "uikit/DelayAction.h"

namespace {

/// Every one of these has the same address.
struct Recycled : Live<Node> {
    // Hands out the same static block each time, so a node made after the first is destroyed gets
    // its address. No two may be alive at once.
    static void* operator new(std::size_t) {
        alignas(Live<Node>) static std::byte storage[sizeof(Live<Node>)];
        return storage;
    }
    static void operator delete(void*) {}
};

class LateCallbackTest : public testing::Test, public support::Stage {
protected:
    int sum = 0;
    std::function<void(int)> adder(Live<Node>* node) {
        return whileLive(node, [this](int value) { sum += value; });
    }
};

TEST_F(LateCallbackTest, RunsOnlyWhileItsOwnNodeIsInTheRunningScene) {
    Recycled* first = put(make<Recycled>());
    const auto add = adder(first);
    add(1);

    director().pushScene(engine::Scene::create());
    step();
    // Dropped, because another scene is on top. After the pop the node counts again, so the sum
    // ends as 1 + 2 = 3.
    add(10);
    director().popScene();
    step();
    first->runAction(DelayAction::create(0.1f, [&] { add(2); }));
    advance(0.1f);

    first->removeFromParent();
    step();
    // Without the shared address the rest would prove nothing.
    ASSERT_EQ(put(make<Recycled>()), first);
    // A lookup by address finds the new node, so the old callback needs more than the pointer to
    // know that its own node is gone.
    EXPECT_TRUE(NodeAvailable::getInstance()->isAvilable(first));
    add(100);
    EXPECT_EQ(sum, 3);
}

TEST_F(LateCallbackTest, FromAnotherThreadItWaitsForTheEngineAndAsksThere) {
    auto* node = put(make<Live<Node>>());
    std::thread(adder(node), 1).join();
    EXPECT_EQ(sum, 0);
    step();

    // The node is still in the scene when the thread calls, but gone when the engine gets to it,
    // so the 10 is dropped.
    std::thread(adder(node), 10).join();
    node->removeFromParent();
    step();
    EXPECT_EQ(sum, 1);
}

TEST_F(LateCallbackTest, ABalanceLabelHearsOnlyItsOwnKindAndOnlyOnScreen) {
    Player& player = *Player::getPlayer();
    engine::Label *coins = put(coinText(16)), *gems = put(gemText(16)), *dollars = put(dollarText(16));
    const engine::RefPtr<engine::Label> offScreen = coinText(16);
    // This label is gone before the update, which must not touch it; `offScreen` is kept alive by
    // its reference but is in no scene.
    put(coinText(16))->removeFromParent();
    step();

    player.currency = 120;
    player.gems = 7;
    player.cash = 1.5f;
    // Refreshes the coin labels alone: the gems still show their initial -1 until
    // `GemLabel::update`.
    CurrencyLabel::update();
    EXPECT_EQ(coins->getString(), "120");
    EXPECT_EQ(gems->getString(), "-1");
    EXPECT_EQ(offScreen->getString(), "-1");
    GemLabel::update();
    DollarLabel::update();
    EXPECT_EQ(gems->getString(), "7");
    EXPECT_EQ(dollars->getString(), "1.50");
}

}  // namespace

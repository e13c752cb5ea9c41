/*
 * Runs actions on a node in a test stage and checks where they leave it. Time moves only when a
 * test calls `advance` or `step`, so positions, counts and the order of calls can be stated
 * exactly or within a small tolerance.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "stage/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ActionTest : public testing::Test, public support::Stage {
protected:
    // The director outlives the test, so a frame interval that a test sets is put back.
    ~ActionTest() override { director().setAnimationInterval(frameInterval_); }

    Node* node = put(Node::create());

private:
    // Read when the fixture is built, before a test can change it.
    const float frameInterval_ = director().getAnimationInterval();
};

TEST_F(ActionTest, MovesAddUpAndAZeroMovePinsNothing) {
    // A move by nothing must not hold the node at its start while the other two carry it to 30
    // across and 60 up.
    node->runAction(moveBy(1, {}));
    node->runAction(moveTo(1, {0, 60}));
    node->runAction(moveBy(0.5f, {30, 0}));
    advance(1);
    EXPECT_NEAR(node->x(), 30, 1e-3);
    EXPECT_NEAR(node->y(), 60, 1e-3);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, TimingsDoNotDriftWithTheFrameRate) {
    for (const float frame : {1.f / 60, 1.f / 7, 0.4f}) {
        director().setAnimationInterval(frame);
        int ticks = 0;
        // A spawn lasts as long as its longest part, so a round takes 0.2 + 0.05 s and 10 s hold
        // 40. With frames of 0.4 s a frame covers more than one round, so the time left over must
        // carry on into the next.
        node->runAction(repeatForever(sequence(spawn(delay(0.1f), delay(0.2f)), after(0.05f, [&] { ++ticks; }))));
        advance(10);
        EXPECT_EQ(ticks, 40) << frame;
        // The loop would otherwise run on into the next frame rate and count into a variable that
        // is gone.
        node->stopAllActions();
    }
}

TEST_F(ActionTest, TweensReachTheirEnds) {
    node->runAction(spawn(scaleTo(1, 3), fadeOut(1), resizeTo(1, {40, 20}), easeSineInOut(rotateBy(1, 100)),
                          bezierTo(1, {0, 80}, {0, 80}, {80, 0})));
    advance(0.25f);
    EXPECT_NEAR(node->getScale(), 1.5, 1e-3);
    // The sine easing turns a quarter of the time into (1 - cos 45°) / 2 = 0.1464 of the 100
    // degrees.
    EXPECT_NEAR(node->getRotation(), 14.64, 0.01);
    // Both control points are at height 80 and both ends at 0: 80 * (3 * 0.75² * 0.25 + 3 * 0.75 *
    // 0.25²) = 45.
    EXPECT_NEAR(node->y(), 45, 0.01);
    advance(0.75f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(node->getPosition(), (Vec2{80, 0}));
}

TEST_F(ActionTest, ASecondSpinMakesAsManyTurnsAsTheFirst) {
    node->setRotation(60 - 3600);
    node->runAction(rotateTo(1, 120 - 3600));
    step();
    // The start is first brought within one turn, as -300 points the same way as -3540. Otherwise
    // the spin would cover only the 60 degrees from -3540 to -3480.
    EXPECT_GT(node->getRotation(), -360);
    advance(1);
    EXPECT_EQ(node->getRotation(), 120 - 3600);
}

TEST_F(ActionTest, WaitsForTheSceneIsPausedUnderAnotherAndEndsOnRemoval) {
    // The reference keeps the node alive after its removal, so that it can still be asked.
    const RefPtr<Node> late = Node::create();
    late->runAction(moveBy(3, {180, 0}));
    advance(1);
    EXPECT_EQ(late->x(), 0);

    node->addChild(late);
    advance(1);
    director().pushScene(Scene::create());
    advance(1);
    // Three seconds for 180 make 60 a second. Only the second in the running scene counts, not the
    // ones before joining it or under the pushed scene.
    EXPECT_NEAR(late->x(), 60, 1e-2);

    director().popScene();
    advance(1);
    EXPECT_NEAR(late->x(), 120, 1e-2);

    node->removeFromParent();
    EXPECT_FALSE(late->hasActions());
}

TEST_F(ActionTest, MayStopStartAndRemoveFromInside) {
    // Negative numbers mark the calls that must never happen.
    std::vector<int> heard;
    const auto hear = [&](int value) { return call([&heard, value] { heard.push_back(value); }); };
    node->runAction(sequence(call([&] {
                                 // This stops the sequence that is running and also the action
                                 // queued after it, so -1 and -3 are not heard. The new sequence
                                 // starts with the next frame, and its removal of the node cuts
                                 // off -2.
                                 node->stopAllActions();
                                 node->runAction(sequence(hear(2), removeSelf(), hear(-2)));
                                 heard.push_back(1);
                             }),
                             hear(-1)));
    node->runAction(hear(-3));
    step();
    EXPECT_THAT(heard, ElementsAre(1));
    step(2);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(ActionTest, StopsOnlyTheTaggedOnesAndSurvivesAnInstantLoop) {
    int rounds = 0;
    node->runAction(moveBy(1, {10, 0}), 7);
    // A round takes no time, so a loop that filled the frame would never end; it makes one round a
    // frame instead.
    node->runAction(repeatForever(call([&] { ++rounds; })));
    node->stopActionsByTag(7);
    step(3);
    EXPECT_EQ(node->x(), 0);
    EXPECT_EQ(rounds, 3);
}

}  // namespace

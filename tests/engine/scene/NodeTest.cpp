/*
 * Checks the geometry, order, lifetime and enter hooks of nodes on a running stage. Nodes come
 * from create or make without an owner: a parent keeps them, and otherwise they go when step ends
 * the frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layers.h"
#include "stage/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Counts its entries, and calls `entered` after the base class has done its part.
struct HookedNode : Node {
    std::function<void()> entered;
    int enters = 0;

    void onEnter() override {
        Node::onEnter();
        ++enters;
        if (entered) entered();
    }
};

class NodeTest : public testing::Test, public support::Stage {};

TEST_F(NodeTest, ScalesAndTurnsClockwiseAboutItsAnchor) {
    Node* node = put(Node::create(), {100, 200});
    node->setContentSize({40, 20});
    EXPECT_EQ(node->getBoundingBox().origin, (Vec2{100, 200}));

    node->setAnchorPoint(kCenter);
    node->setScale(2);
    node->setRotation(90);
    // The point is 10 above the centre. Doubled that is 20, and a quarter turn clockwise makes it
    // 20 to the right. The box now reaches 40 up and down but 20 sideways, so 239 is inside and
    // 121 outside.
    const Vec2 topMiddle = node->convertToWorldSpace({20, 20});
    EXPECT_NEAR(topMiddle.x, 120, 1e-3);
    EXPECT_NEAR(topMiddle.y, 200, 1e-3);
    EXPECT_TRUE(node->containsWorldPoint({100, 239}));
    EXPECT_FALSE(node->containsWorldPoint({121, 200}));

    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 200}));
}

TEST_F(NodeTest, DrawsByZThenInTheOrderAdded) {
    Node* parent = put(Node::create());
    std::vector<Node*> children;
    for (const int z : {1, 0, -1, 0}) parent->addChild(children.emplace_back(Node::create()), z);
    // Moving to depth 0 puts it before children 1 and 3, because it was added before them.
    // childrenOfType keeps the order of adding whatever the depth.
    children[0]->setLocalZOrder(0);
    EXPECT_THAT(findAll<Node>(), ElementsAre(&scene(), children[2], parent, children[0], children[1], children[3]));
    EXPECT_EQ(parent->childrenOfType(), children);
}

TEST_F(NodeTest, LivesUntilTheFrameEndsAndNoLonger) {
    const std::size_t before = Node::getLiveCount();
    Node::create();
    Node* kept = put(Node::create());
    kept->addChild(Node::create());
    step();
    // The loose node is gone. `kept` and its child remain.
    EXPECT_EQ(Node::getLiveCount(), before + 2);

    kept->removeFromParent();
    // Removed, but still alive until the next step, so it may be asked here.
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->getChildren().size(), 1u);
    step();
    EXPECT_EQ(Node::getLiveCount(), before);
}

TEST_F(NodeTest, AnEnterHookMayAddAndRemoveSiblings) {
    Node* parent = Node::create();
    auto *first = make<HookedNode>(), *removed = make<HookedNode>(), *added = make<HookedNode>();
    parent->addChild(first);
    parent->addChild(removed);
    // Runs while the parent is entering its children: a sibling removed now must not be entered,
    // and one added now must be entered exactly once.
    first->entered = [&] {
        removed->removeFromParent();
        parent->addChild(added);
    };
    put(parent);
    EXPECT_EQ(removed->enters, 0);
    EXPECT_EQ(added->enters, 1);
}

}  // namespace

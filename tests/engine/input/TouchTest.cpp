/*
 * Sends touches to overlapping buttons and listeners at one spot and checks who hears of them, in
 * which order, and whether as an end or as a cancel. Each button writes its name into a shared
 * list, so the list tells both who got the touch and how it finished. Most tests change the scene
 * between or during touches.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "stage/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kSpot{100, 100};

class TouchTest : public testing::Test, public support::Stage {
protected:
    // Each button gets the same size and place, so under parents at the same place the one added
    // last lies on top.
    Button* button(std::string name, Node* parent = &scene()) {
        Button* made = Button::create();
        made->setContentSize({50, 50});
        made->setPosition(kSpot);
        made->onTouch([this, name](TouchPhase phase) {
            if (phase == TouchPhase::Ended) heard.push_back(name);
            if (phase == TouchPhase::Cancelled) heard.push_back(name + " cancelled");
        });
        parent->addChild(made);
        return made;
    }

    std::vector<std::string> heardOnTap() {
        heard.clear();
        tap(kSpot);
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(TouchTest, GoesToTheTopmostButtonThatCanTakeIt) {
    button("bottom");
    Node* group = put(Node::create());
    button("grouped", group);
    Button* top = button("top");
    // A fully transparent button still takes touches; only hiding or disabling it lets them
    // through.
    top->setOpacity(0);
    EXPECT_THAT(heardOnTap(), ElementsAre("top"));
    top->setEnabled(false);
    EXPECT_THAT(heardOnTap(), ElementsAre("grouped"));
    group->setVisible(false);
    EXPECT_THAT(heardOnTap(), ElementsAre("bottom"));
    group->setVisible(true);
    // The group was given no size here, so once it clips, no part of its button can be touched.
    group->setClipsChildren(true);
    EXPECT_THAT(heardOnTap(), ElementsAre("bottom"));
}

TEST_F(TouchTest, AListenerThatDoesNotSwallowSharesTheTouch) {
    button("below");
    put(Node::create())
        ->setTouchListener(
            {.began = [](Touch&) { return true; }, .ended = [&](Touch&) { heard.push_back("listener"); }});
    EXPECT_THAT(heardOnTap(), ElementsAre("listener", "below"));
}

TEST_F(TouchTest, IsCancelledByALiftElsewhereByHidingAndByANewScene) {
    Button* pressed = button("it");
    drag(kSpot, {300, 300});

    director().touchBegan(kSpot);
    // Hiding the button costs it the touch, and the lift that follows must not add an end or a
    // second cancel.
    pressed->setVisible(false);
    director().touchEnded(kSpot);
    pressed->setVisible(true);

    director().touchBegan(kSpot);
    director().replaceScene(Scene::create());
    // The scene changes in this frame, which cancels the touch. The later lift must not reach the
    // old button.
    step();
    director().touchEnded(kSpot);
    EXPECT_THAT(heard, ElementsAre("it cancelled", "it cancelled", "it cancelled"));
}

TEST_F(TouchTest, AParentMayTakeOverFromAChild) {
    Node* parent = put(Node::create());
    // Watching its children lets the parent see a touch that a child has taken. Taking it over on
    // the first move cancels the child and leaves the end to the parent.
    parent->setTouchListener({.began = [](Touch&) { return true; },
                              .moved = [](Touch& touch) { touch.takenOver = true; },
                              .ended = [&](Touch&) { heard.push_back("parent"); },
                              .watchesChildren = true});
    button("child", parent);
    drag(kSpot, kSpot + Vec2{0, 10});
    EXPECT_THAT(heard, ElementsAre("child cancelled", "parent"));
}

TEST_F(TouchTest, AHandlerMayRemoveItsButtonAndReplaceItself) {
    Button* doomed = button("doomed");
    // The handler drops itself and its button while it runs, then uses both, so they must live
    // until it returns. The word is too long to be stored inside the string object, so it lies in
    // memory of its own that would be freed with the handler.
    doomed->onTap([&, word = std::string(64, 'x')] {
        doomed->onTap({});
        doomed->removeFromParent();
        heard.push_back(word + std::to_string(doomed->getTag()));
    });
    EXPECT_EQ(heardOnTap().size(), 1u);
    EXPECT_THAT(heardOnTap(), IsEmpty());
}

}  // namespace

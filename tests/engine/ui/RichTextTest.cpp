/*
 * Checks how rich text lays out its elements, by the bounds of the labels that it makes.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

// Makes clearElements callable from the test.
struct Erasable : RichText {
    using RichText::clearElements;
};

TEST(RichTextTest, StacksItsElementsInTheMiddleOfItsBox) {
    support::Stage stage;
    auto* box = stage.put(make<Erasable>(), {150, 300});
    box->pushBackElement({.text = "gone"});
    box->clearElements();
    box->pushBackElement({.text = "one\ntwo", .size = 17});
    box->pushBackElement({.text = "three", .size = 30});
    box->setContentSize({200, 400});

    const auto labels = stage.findAll<Label>();
    ASSERT_EQ(labels.size(), 2);
    // The top and bottom of the stack lie equally far from the box's middle at 300.
    EXPECT_FLOAT_EQ(labels[0]->getWorldBounds().top() + labels[1]->getWorldBounds().bottom(), 2 * 300);
    EXPECT_FLOAT_EQ(labels[1]->getWorldBounds().top(), labels[0]->getWorldBounds().bottom());
    // 150 plus half of the width of 200.
    EXPECT_FLOAT_EQ(labels[1]->getWorldBounds().right(), 250);
}

}  // namespace

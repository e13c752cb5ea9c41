/*
 * Checks that the goal widgets of the play screen pass their opacity on to their parts. Widgets of
 * all the kinds listed are placed on one scene, faded in together and stopped halfway, where a
 * part that ignored its parent would still stand at full opacity. The expected number of parts is
 * checked before they are compared, so an empty widget cannot pass.
 */
#include <gmock/gmock.h>

#include "Classes/Node/Play/TargetNode.h"
#include "stage/Stage.h"
#include "uikit/Layout.h"

using testing::SizeIs;

namespace {

class TargetNodeTest : public testing::Test, public support::Stage {};

TEST_F(TargetNodeTest, AGoalWidgetFadesItsIconLabelsAndCheckWithIt) {
    struct Widget {
        TargetNode* node;
        /// The icon or the letter, the count, and the check; or the sentence.
        std::size_t parts;
    };
    const Widget widgets[] = {
        {LetterTargetNode::create('e', 2), 3}, {LetterTargetNode::create('a', 0), 3},
        {ColorTargetNode::create(1, 3), 3},    {StoneTargetNode::create(0), 3},
        {LightningTargetNode::create(5), 3},   {SentenceTargetNode::create({"A stitch in time", "time"}), 1},
    };
    for (const Widget& widget : widgets) {
        place(widget.node, &scene(), {.size = {200, 40}, .at = scene().middle()});
        widget.node->setOpacity(0);
        widget.node->runAction(fadeIn(1));
    }
    // Half of the one-second fade gives a value strictly between 0 and 255, which neither end of
    // the fade could be mistaken for.
    advance(0.5f);

    for (const Widget& widget : widgets) {
        // The position in the array names the failing widget in the messages.
        const std::size_t number = &widget - widgets;
        const int opacity = widget.node->getOpacity();
        EXPECT_GT(opacity, 0) << "widget " << number;
        EXPECT_LT(opacity, 255) << "widget " << number;
        ASSERT_THAT(widget.node->getChildren(), SizeIs(widget.parts)) << "widget " << number;
        for (const auto& part : widget.node->getChildren())
            EXPECT_EQ(int{part->getOpacity()}, opacity) << "widget " << number;
    }
}

}  // namespace

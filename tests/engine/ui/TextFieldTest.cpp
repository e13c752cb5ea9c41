/*
 * Types into text fields through the simulated keyboard and checks the string, the placeholder,
 * the focus and the caret. A tap on a field gives it the focus, and typed text goes to whichever
 * field holds it. The caret is recognised as the stage's ColorLayer, so finding none means that no
 * field is being edited.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

class TextFieldTest : public testing::Test, public support::Stage {
protected:
    template <class T>
    T* putBox(T* box, float y, float height = 44) {
        box->setContentSize({200, height});
        return put(box, {150, y});
    }

    bool shows(std::string_view text) const {
        return find<Label>([&](const Label& label) { return label.getString() == text; });
    }

    // Needs a visible caret, since the result of find is used without a check.
    Rect caretBounds() const { return find<ColorLayer>()->getWorldBounds(); }

    TextField* field = putBox(TextField::create("Email address", 18), 600);
};

TEST_F(TextFieldTest, IsTypedIntoBetweenATapAndEnter) {
    type("lost");
    EXPECT_TRUE(shows("Email address"));
    tap(field->getPosition());
    // The first backspace meets an empty field, the next two remove 語 and é whole, and what
    // follows Enter is dropped.
    type("\bné語\b\bo\nlost");
    EXPECT_EQ(field->getString(), "no");
    EXPECT_FALSE(shows("Email address"));
    EXPECT_EQ(find<ColorLayer>(), nullptr);

    tap(field->getPosition());
    type("\b\b\n");
    EXPECT_TRUE(shows("Email address"));
}

TEST_F(TextFieldTest, LosesTheFocusToAnyOtherTouchAndWhenRemoved) {
    TextField* other = putBox(TextField::create("Phone number", 18), 500);
    Button* button = putBox(Button::create(), 400);
    tap(field->getPosition());
    tap(other->getPosition());
    type("1");
    EXPECT_EQ(other->getString(), "1");
    tap(button->getPosition());
    EXPECT_EQ(Keyboard::getFocus(), nullptr);

    tap(field->getPosition());
    field->removeFromParent();
    EXPECT_EQ(Keyboard::getFocus(), nullptr);
}

TEST_F(TextFieldTest, ALongTextIsCutBetweenCharactersAndKeepsItsCaretInTheBox) {
    for (TextField* box : {field, putBox<TextField>(EditBox::create("alpha_bg.png", "Say", 22), 300, 100)}) {
        tap(box->getPosition());
        for (int i = 0; i < 100; ++i) type("a€");
        // Each pair above takes 1 + 3 bytes. From a box filled exactly, three deletions free 3 + 1
        // + 3 = 7 bytes and two € take 6 back. The third is refused whole, which leaves one byte
        // unused.
        type("\b\b\b€€€");
        EXPECT_EQ(box->getString().size(), TextField::kMaxBytes - 1);
        ASSERT_NE(find<ColorLayer>(), nullptr);
        EXPECT_TRUE(box->containsWorldPoint(caretBounds().origin));
        EXPECT_TRUE(box->containsWorldPoint({caretBounds().right(), caretBounds().top()}));
    }
}

}  // namespace

/*
 * Supplies the building blocks of the popups, with their sizes and colours fixed here so that the
 * screens match. Functions that take a parent attach what they make and return the node that later
 * layout is measured from or content is put on. The two button makers leave placement to the
 * caller.
 */
#include "Classes/Node/Challenge/ChallengeWidgets.h"

namespace {

kv::Button* wideButton(std::string_view file, std::string_view title, Callback onTap) {
    kv::Button* button = textButton(file, title, 16, std::move(onTap));
    button->setContentSize({260, 44});
    return button;
}

}  // namespace

kv::Button* challengeButton(std::string_view title, Callback onTap) {
    return wideButton("challenge_btn_bg.png", title, std::move(onTap));
}

kv::Button* cashButton(std::string_view title, Callback onTap) {
    return wideButton("cash_button_bg.png", title, std::move(onTap));
}

engine::Label* rulesText(std::string_view text) {
    engine::Label* label = systemText(text, 14, kChallengeTextColor);
    label->setWrapWidth(kChallengePanelWidth - 22);
    label->setLineSpacing(6);
    return label;
}

Sprite* addTitleBar(Node* parent) {
    // Has no useful size or position until `highlightTitle` gives it both.
    return place(picture("challenge_title_bg.png"), parent, {.anchor = kBottom});
}

void highlightTitle(Sprite* bar, const Node* title) {
    // Uses the title's own coordinates, so bar and title need the same parent and the title a
    // horizontally centred anchor. The bar's bottom lies 5 below the title's.
    arrange(bar, {.size = title->getContentSize(), .at = {title->x(), bottomOf(title) - 5}});
}

// In a frame 388 high the button's top is at 375 and the card spans 323 down to 181.
Sprite* addCashCard(Node* frame, Callback onRulesTap) {
    Node* ruleButton = iconButton("challenge_rule.png", std::move(onRulesTap));
    place(ruleButton, frame, {.size = {44, 44}, .anchor = kTopLeft, .at = {11, frame->height() - 13}});
    return place(picture("cash_bg.png"), frame,
                 {.size = {292, 142}, .anchor = kTop, .at = {frame->width() / 2, frame->height() - 65}});
}

engine::TextField* addInputBox(Node* parent, std::string_view placeholder, float fontSize, const Placement& placement) {
    Sprite* background = place(picture("challenge_input_bg.png"), parent, placement);
    // Set after placing, so it overrides a size given in `placement`.
    background->setContentSize({260, 50});
    engine::TextField* field = place(engine::TextField::create(placeholder, fontSize), background);
    field->setTextColor(kChallengeTextColor);
    field->setPlaceholderColor({52, 58, 105, 255});
    // Comes last, when the background has its final size.
    fillParent(field);
    return field;
}

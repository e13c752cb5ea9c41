/*
 * Gives dialogs their shared layout, built from the panel's foot and top edge, with the button's
 * action supplied by the subclass.
 */
#include "Classes/Node/Home/YesWindow.h"

bool YesWindow::init(std::string_view message, Callback onYes) {
    const Size panel{visibleSize().width, 250};
    if (!Window::init(panel, "")) return false;
    // The action runs as given; closing the window is left to it. The button reaches from 43 to
    // 94, and the message hangs from 250 - 72 = 178.
    engine::Button* yesButton = place(iconButton("button_bg_small_orange.png", std::move(onYes)), bgSprite_,
                                      {.size = {115, 51}, .anchor = kBottom, .at = {panel.width / 2, 43}});
    Node* yesLabel = titleText("YES", 22);
    place(yesLabel, yesButton, {.at = yesButton->middle() - Vec2{0, 2}});
    Node* messageLabel = titleText(message, 22);
    place(messageLabel, bgSprite_, {.anchor = kTop, .at = {panel.width / 2, panel.height - 72}});
    return true;
}

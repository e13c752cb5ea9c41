/*
 * Puts a text box on the panel and the submit button on the window itself, so a resize has to
 * place panel and button together.
 */
#include "Classes/Node/Home/FeedbackWindow.h"

#include "engine/ui/EditBox.h"
#include "uikit/Widgets.h"

bool FeedbackWindow::init() {
    const Size panel{visibleSize().width, 317};
    if (!Window::init(panel, "RATE FOR US")) return false;

    // The box stands 27 above the panel's foot and leaves 78 free at the top: 317 - 78 - 27 = 212
    // high.
    auto* suggestionBox =
        place(engine::EditBox::create("alpha_bg.png", "Please enter your suggestion", 22), bgSprite_,
              {.size = {panel.width - 54, panel.height - 78 - 27}, .anchor = kBottom, .at = {panel.width / 2, 27}});
    suggestionBox->setTextColor({221, 230, 255, 255});
    suggestionBox->setPlaceholderColor({35, 60, 131, 255});

    // It gets no position here; `setContentSize` arranges it with the panel.
    submitButton_ = place(iconButton("button_bg_small_orange.png", [this] { submitButtonDidTap(); }), this,
                          {.size = {115, 51}, .anchor = kBottom});
    Node* submitLabel = titleText("Submit", 22);
    place(submitLabel, submitButton_, {.at = submitButton_->middle()});
    return true;
}

void FeedbackWindow::setContentSize(Size size) {
    Window::setContentSize(size);
    centerPanelAbove(submitButton_, 407);
}

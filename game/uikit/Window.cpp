/*
 * Builds a dialog's panel, title and close button and keeps them placed as the window changes
 * size. Title and button are placed on the panel, so moving the panel is enough to move all three.
 */
#include "uikit/Window.h"

#include "uikit/ContainerScene.h"
#include "uikit/Widgets.h"

bool Window::init(Size panelSize, std::string_view title, bool systemFontTitle) {
    if (!Mask::init()) return false;
    bgSprite_ = place(picture("window_bg.png"), this, {.size = panelSize});
    titleLabel_ = place(systemFontTitle ? systemText(title, 20) : titleText(title, 20), bgSprite_,
                        {.anchor = kTop, .at = {panelSize.width / 2, panelSize.height - 28}});
    closeButton_ = place(iconButton("window_close.png", [this] { closeButtonDidTap(); }), bgSprite_,
                         {.size = {44, 44}, .anchor = kTopRight});
    return true;
}

void Window::setContentSize(Size size) {
    Mask::setContentSize(size);
    bgSprite_->setPosition(middle());
    // Measured from the panel's own size, so the button stays in its corner whatever the window's
    // size.
    closeButton_->setPosition({bgSprite_->width() - 7, bgSprite_->height() - 8});
}

void Window::centerPanelAbove(Node* footer, float blockHeight) {
    // With a panel 300 high and a block of 400, the panel rises by 50 and the footer goes 200
    // below the middle.
    bgSprite_->setPosition(middle() + Vec2{0, (blockHeight - bgSprite_->height()) / 2});
    footer->setPosition(middle() - Vec2{0, blockHeight / 2});
}

void Window::closeButtonDidTap() {
    ContainerScene::dismiss(this);
}

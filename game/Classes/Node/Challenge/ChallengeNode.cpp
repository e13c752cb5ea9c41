/*
 * Builds the shared panel and keeps it centred. A derived `init` calls this one first, because its
 * content goes on `frame_`, and stops if it returns false. The close button calls the virtual
 * `closeButtonDidTap`, so an override also handles that tap.
 */
#include "Classes/Node/Challenge/ChallengeNode.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "uikit/ContainerScene.h"
#include "uikit/ScaleSprite.h"

bool ChallengeNode::init(Size size, std::string_view title, bool useSystemFont) {
    if (!Mask::init()) return false;
    frame_ = place(kv::ScaleSprite::create("challenge_frame_top.png", "challenge_frame_center.png",
                                           "challenge_frame_bottom.png", kv::ScaleSprite::Direction::Vertical),
                   this, {.size = size});
    if (!frame_) return false;

    Sprite* titleBackground = addTitleBar(frame_);
    // Both makers have the same signature, so the flag picks a function and the call is written
    // once.
    const auto text = useSystemFont ? systemText : titleText;
    titleLabel_ = place(text(title, 20, kChallengeTextColor), frame_, {.anchor = kTop, .at = belowTop(30)});
    highlightTitle(titleBackground, titleLabel_);

    // The bottom right corner is anchored 1 beyond the panel's right edge and 10 above its top, so
    // the button lies wholly above the panel.
    closeButton_ = place(iconButton("challenge_close.png", {}, [this] { closeButtonDidTap(); }), frame_,
                         {.size = {44, 44}, .anchor = kBottomRight, .at = {size.width + 1, size.height + 10}});
    return true;
}

void ChallengeNode::setContentSize(Size size) {
    Mask::setContentSize(size);
    arrange(frame_, {.at = middle()});
}

void ChallengeNode::closeButtonDidTap() {
    ContainerScene::dismiss(this);
}

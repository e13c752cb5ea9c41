/*
 * Moves captions from the queue to one label, on entering and then on each tap. With three
 * captions set beforehand, entering shows the first, two taps show the others and the third tap
 * runs the complete action.
 */
#include "Classes/Node/Home/SubtitlesNode.h"

SubtitlesNode* SubtitlesNode::create() {
    return make<SubtitlesNode>();
}

bool SubtitlesNode::init() {
    if (!Node::init()) return false;
    textLabel_ = place(centered(systemText("", 19)), this);
    textLabel_->setLineSpacing(2);
    const auto next = [this] { nextButtonDidTap(); };
    touchButton_ = place(touchArea(next), this);
    nextButton_ = place(iconButton("next_text.png", {}, next), this, {.size = {44, 44}, .anchor = kBottomRight});
    return true;
}

void SubtitlesNode::setContentSize(Size size) {
    // The touch area is centred on the node, so this height carries it past the node's top and
    // bottom; its width stays the node's.
    constexpr float kTallerThanAnyScreen = 3000;
    Node::setContentSize(size);
    textLabel_->setWrapWidth(size.width - 66);
    textLabel_->setPosition(middle());
    arrange(touchButton_, {.size = {size.width, kTallerThanAnyScreen}, .at = middle()});
    nextButton_->setPosition(size.at(kBottomRight));
}

void SubtitlesNode::onEnter() {
    Node::onEnter();
    // Captions added after this point wait for a tap.
    if (subtitles_.getCount() > 0) textLabel_->setString(subtitles_.getText());
}

void SubtitlesNode::nextButtonDidTap() {
    if (subtitles_.getCount() > 0) {
        textLabel_->setString(subtitles_.getText());
    } else if (completeAction_) {
        completeAction_();
    }
}

#include "uikit/Switch.h"

#include "uikit/Widgets.h"

namespace kv {

Switch* Switch::create(std::string_view offFile, std::string_view onFile) {
    return make<Switch>(offFile, onFile);
}

bool Switch::init(std::string_view offFile, std::string_view onFile) {
    onSprite_ = place(picture(onFile), this);
    offSprite_ = place(picture(offFile), this);
    changeButton_ = place(touchArea([this] { changeButtonDidTap(); }), this);
    return true;
}

void Switch::setContentSize(Size size) {
    Node::setContentSize(size);
    fillParent(onSprite_);
    fillParent(offSprite_);
    fillParent(changeButton_);
}

void Switch::setOn(bool on) {
    on_ = on;
    onSprite_->setVisible(on);
    offSprite_->setVisible(!on);
}

void Switch::changeButtonDidTap() {
    setOn(!on_);
    if (switchCallback_) switchCallback_(on_);
}

}  // namespace kv

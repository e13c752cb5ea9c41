/*
 * Shows a toast that is styled after a shared template, stays for its duration and then removes
 * itself. The static alert() builds a toast, gives it text, look and callback, and only then shows
 * it, because setContentSize measures the label as it is at that moment.
 */
#include "uikit/Alert.h"

#include <stdexcept>

#include "engine/base/Immortal.h"
#include "uikit/Layout.h"

namespace kv {
namespace {

Alert* makeAppearance() {
    Alert* appearance = make<Alert>();
    if (!appearance) throw std::runtime_error("Alert appearance init failure");
    appearance->setTextColor(kWhite);
    appearance->setFontSize(20);
    appearance->setBackgroundColor(kBlack);
    return appearance;
}

}  // namespace

Alert* Alert::appearance() {
    // Built on the first call and then kept, so a change to the template reaches only toasts made
    // later.
    static engine::Immortal<engine::RefPtr<Alert>> appearance(makeAppearance());
    return *appearance;
}

Alert* Alert::alert(std::string_view text, Node* parent, std::function<void()> onDismiss) {
    Alert* toast = make<Alert>();
    toast->setText(text);
    toast->copyLook(*appearance());
    toast->setDismissCallback(std::move(onDismiss));
    toast->alert(parent);
    return toast;
}

bool Alert::init() {
    alertLabel_ = place(Label::create(), this, {.z = 2});
    return true;
}

void Alert::copyLook(const Alert& other) {
    const engine::Label* text = other.alertLabel_->getLabelImpl();
    setTextColor(text->getTextColor());
    setFontSize(text->getFontSize());
    setFontName(text->getFontName());
    setBackgroundColor(other.alertLabel_->getBackgroundColor());
    setDuration(other.duration_);
}

void Alert::alert(Node* parent) {
    if (!parent) return;
    // A scene's middle is shifted by the origin of the visible area; for any other parent the
    // middle alone is used.
    const Vec2 origin = dynamic_cast<engine::Scene*>(parent) ? visibleOrigin() : Vec2{};
    place(this, parent, {.size = visibleSize(), .anchor = kCenter, .at = origin + parent->middle(), .z = kTopLayerZ});
    runAction(after(duration_, [this] {
        setOpacity(0);
        if (dismissCallback_) dismissCallback_();
        // Removal comes last because it may release the toast, and the callback with it.
        removeFromParent();
    }));
}

void Alert::setContentSize(Size size) {
    constexpr float kPadding = 40;
    Node::setContentSize(size);
    const Size text = alertLabel_->getLabelImpl()->getContentSize();
    // The background is the label's own and exceeds the text by 40 in each direction, 20 on each
    // side: a text of 100 by 24 gets a box of 140 by 64.
    arrange(alertLabel_, {.size = {text.width + kPadding, text.height + kPadding}, .at = middle()});
}

}  // namespace kv

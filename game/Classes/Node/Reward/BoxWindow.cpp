/*
 * Provides what the box dialogs share. `init` adds the amount and the collect button hidden,
 * `openBox` plays the opening and then hands over to the caller, and `showGems` reveals the two
 * once the number of gems is known.
 */
#include "Classes/Node/Reward/BoxWindow.h"

#include "Classes/Node/CommonButtons.h"

SkeletonFactory* BoxWindow::getSkeletonFactory() {
    // Static, so that later calls share the factory made by the first.
    static SharedSkeletons factory{{"qiandao_ske.json", "qiandao_tex.json"}};
    return factory.get();
}

bool BoxWindow::init(std::string_view title, Callback onCollect) {
    const float w = visibleSize().width;
    if (!Window::init({w, 418}, title)) return false;
    amountLabel_ = place(systemText("", 32), bgSprite_, {.anchor = kBottom, .at = {w / 2, 144}, .hidden = true});
    collectButton_ = place(collectButton(std::move(onCollect)), bgSprite_, {.at = {w / 2, 71}, .hidden = true});
    return true;
}

void BoxWindow::openBox(std::string_view animation, Vec2 from, Callback onOpen) {
    // Removes the armature of an earlier opening, so that two never stand on the panel.
    discard(boxArmature_);
    boxArmature_ = place(getSkeletonFactory()->buildDisplay("Armature"), bgSprite_, {.at = from, .scale = 1.f / 3});
    // The flight is not waited for: the opening starts along with it.
    if (boxArmature_) boxArmature_->runAction(moveTo(0.2f, boxPosition()));
    playThen(boxArmature_, animation, ArmatureDisplay::kStoredCount, this, std::move(onOpen));
}

void BoxWindow::showGems(int gems) {
    amountLabel_->setString("x" + std::to_string(gems));
    show({amountLabel_, collectButton_});
}

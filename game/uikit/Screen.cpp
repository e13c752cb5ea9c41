#include "uikit/Screen.h"

#include "bridge/Bridge.h"
#include "engine/audio/Audio.h"

Size visibleSize() {
    return visibleRect().size;
}

Vec2 visibleOrigin() {
    return Director::getInstance()->getVisibleOrigin();
}

Rect visibleRect() {
    return Director::getInstance()->getVisibleRect();
}

bool hasNotch() {
    return zr::Bridge::getInstance()->isFringeScreen();
}

void playSound(const std::string& file) {
    engine::Audio::getInstance()->play(file);
}

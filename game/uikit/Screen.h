#pragma once

#include <string>

#include "uikit/Engine.h"

/// Every screen's top layer: the window stack and the toasts.
inline constexpr int kTopLayerZ = 10000;

Size visibleSize();
Vec2 visibleOrigin();
Rect visibleRect();
bool hasNotch();

/// Plays a sound once, at full volume.
void playSound(const std::string& file);

/// The running scene when it is a `T`, or null.
template <class T>
T* runningSceneAs() {
    return dynamic_cast<T*>(Director::getInstance()->getRunningScene());
}

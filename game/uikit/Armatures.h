#pragma once

#include "engine/base/Immortal.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "uikit/Widgets.h"

using engine::ArmatureDisplay, engine::SkeletonFactory;

/// A skeleton factory that is loaded once and kept. Use it as a function-local static.
class SharedSkeletons : public engine::Immortal<SkeletonFactory> {
public:
    SharedSkeletons(std::initializer_list<SkeletonFactory::Files> pairs) : Immortal(pairs) {}
};

/// A display that plays one animation for ever; null when the armature is missing, which is logged.
ArmatureDisplay* loopingArmature(const SkeletonFactory* factory, std::string_view armature, std::string_view animation);

/// Plays an animation and then calls `done`. Without a display, `owner` makes the call on its next frame, so that a
/// missing effect never holds up the game.
void playThen(ArmatureDisplay* display, std::string_view animation, int playCount, Node* owner, Callback done);

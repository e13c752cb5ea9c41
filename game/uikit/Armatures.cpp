/*
 * Starts skeleton animations, either looping for ever or followed by a callback.
 */
#include "uikit/Armatures.h"

ArmatureDisplay* loopingArmature(const SkeletonFactory* factory, std::string_view armature,
                                 std::string_view animation) {
    ArmatureDisplay* display = factory->buildDisplay(armature);
    if (display) display->play(animation, ArmatureDisplay::kForever);
    return display;
}

void playThen(ArmatureDisplay* display, std::string_view animation, int playCount, Node* owner, Callback done) {
    if (display) display->play(animation, playCount);
    // An animation that did not start would never complete, so `done` then goes through the owner,
    // just as without a display.
    if (display && display->isPlaying()) {
        display->onComplete(std::move(done));
    } else {
        owner->runAction(call(std::move(done)));
    }
}

/*
 * Computes the easing curves and gathers a bone's keyed properties into one pose.
 */
#include "engine/skeleton/Armature.h"

#include <cmath>

namespace engine::skeleton {

float eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.7f;  // Goes a tenth too far.
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear:
            return progress;
        case Ease::In:
            return progress * progress;
        case Ease::Out:
            return 1 - left * left * left;
        case Ease::Smooth:
            return (1 - std::cos(toRadians(180 * progress))) / 2;
        case Ease::Overshoot:
            // Starts at 0, peaks at about 1.1 near progress 0.58 and falls back to 1.
            return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Jump:
            // The earlier key's value holds until the next key's time, when the track moves on to
            // that key.
            return 0;
    }
    return progress;
}

Pose Motion::at(float time, const Pose& rest) const {
    // An overshooting key can carry opacity past its range: on the way from 0 to 1 it reaches
    // about 1.1.
    return {position.at(time, rest.position), rotation.at(time, rest.rotation), scale.at(time, rest.scale),
            color.at(time, rest.color), std::clamp(opacity.at(time, rest.opacity), 0.f, 1.f)};
}

}  // namespace engine::skeleton

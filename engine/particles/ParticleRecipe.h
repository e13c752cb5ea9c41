#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Commands.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a particle file says: a property list with one dictionary, whose keys are the names of these members.
/// Lengths are points, times seconds, angles degrees clockwise.
struct ParticleRecipe {
    /// Each particle draws its own value. Written as one number, or as an array of the least and the greatest.
    struct Range {
        float least = 0;
        float greatest = 0;
    };

    /// Nothing, and one log line, for a missing or damaged file.
    static std::optional<ParticleRecipe> load(std::string_view file);

    TexturePtr texture;           ///< The picture's file name.
    Blend blend = Blend::Normal;  ///< "normal" or "add".
    int count = 0;                ///< A particle that dies is born again, so this many live at once.
    bool prewarm = false;         ///< Starts in full flow; otherwise the particles set out one by one.
    Range life{1, 1};

    Range x, y;  ///< The place of birth, from the system's position.
    Range speedX, speedY;
    float gravity = 0;  ///< Downwards.
    Range sway;         ///< How far a particle wanders to either side.

    Range size;  ///< The width; the height keeps the picture's proportions.
    float endScale = 1;
    Range spin;  ///< Per second.
    Range flip;  ///< Per second, about the particle's upright axis, as a tossed coin turns.

    Color color, otherColor;  ///< "#rrggbb". Each particle is tinted with a mix of the two.
    float fade = 0;           ///< How long a particle takes to appear, and to vanish.
};

}  // namespace engine

#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

/// An endless flow of small pictures, as a `ParticleRecipe` file describes it. It has no content size, and its
/// particles move with it.
class ParticleSystem : public Node {
public:
    /// Null when the file or its picture is missing or damaged.
    static ParticleSystem* create(std::string_view file);
    using Node::init;
    bool init(std::string_view file);

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// All but the age is drawn at birth, and the rest follows from the age.
    struct Particle {
        float age;  // negative while it waits to set out
        float life;
        Vec2 origin;
        Vec2 velocity;
        float sway;
        float size;
        float spin;
        float flip;
        float phase;  // keeps the particles out of step with each other
        Color color;
    };

    float pick(ParticleRecipe::Range range);
    Particle newParticle();
    Quad quadOf(const Particle& particle, const Transform& toWorld) const;

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;  // not rand(), whose sequence belongs to the game
};

}  // namespace engine

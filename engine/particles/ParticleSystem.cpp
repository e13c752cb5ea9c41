#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mix.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kSwayDegreesPerSecond = 110;
/// A coin seen edge on is still this thick.
constexpr float kThinnestFlip = 0.35f;

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view file) {
    return make<ParticleSystem>(file);
}

bool ParticleSystem::init(std::string_view file) {
    const auto recipe = ParticleRecipe::load(file);
    if (!recipe) return false;
    recipe_ = *recipe;
    for (int i = 0; i < recipe_.count; ++i) {
        Particle& particle = particles_.emplace_back(newParticle());
        const float headStart = particle.life * i / recipe_.count;
        particle.age = recipe_.prewarm ? headStart : -headStart;
    }
    setUpdating(true);
    return true;
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
    return std::uniform_real_distribution(range.least, range.greatest)(random_);
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    return {.age = 0,
            .life = pick(recipe_.life),
            .origin = {pick(recipe_.x), pick(recipe_.y)},
            .velocity = {pick(recipe_.speedX), pick(recipe_.speedY)},
            .sway = pick(recipe_.sway),
            .size = pick(recipe_.size),
            .spin = pick(recipe_.spin),
            .flip = pick(recipe_.flip),
            .phase = pick({0, 360}),
            .color = mix(recipe_.color, recipe_.otherColor, pick({0, 1}))};
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        if (particle.age >= particle.life) particle = newParticle();
    }
}

Quad ParticleSystem::quadOf(const Particle& particle, const Transform& toWorld) const {
    const float age = particle.age;
    const auto wave = [&](float degreesPerSecond) {
        return std::sin(toRadians(particle.phase + degreesPerSecond * age));
    };
    const Vec2 drift{particle.sway * wave(kSwayDegreesPerSecond), -recipe_.gravity * age * age / 2};
    const Vec2 position = particle.origin + particle.velocity * age + drift;

    const Size size = recipe_.texture->getNaturalSize();
    const float scale = particle.size / size.width * mix(1.f, recipe_.endScale, age / particle.life);
    const float facing = particle.flip == 0 ? 1 : std::max(std::abs(wave(particle.flip)), kThinnestFlip);
    const Transform placed = Transform::of(position, particle.spin * age, {scale * facing, scale});

    const float presence = recipe_.fade > 0 ? std::min({age, particle.life - age, recipe_.fade}) / recipe_.fade : 1;
    return {.texture = recipe_.texture.get(),
            .toWorld = toWorld * placed * Transform{.origin = size.center() * -1},
            .size = size,
            .color = mix(particle.color.faded(0), particle.color.faded(getOpacity()), presence),
            .blend = recipe_.blend};
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Particle& particle : particles_) {
        if (particle.age >= 0) renderer.add(quadOf(particle, toWorld));
    }
}

}  // namespace engine

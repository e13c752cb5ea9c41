/*
 * Measures the time and the memory allocations of frames in which a skeleton animation or a
 * particle effect plays. Each capture at the end builds its own stage, puts its displays there and
 * hands the stage to the one measuring loop. That loop plays its warm-up frames first, so the cost
 * of starting up stays out of both results.
 */
#include <benchmark/benchmark.h>

#include "allocations/Allocations.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

/// Times whole frames, drawn in software, once the textures have every size that the scene needs.
void measureFrames(benchmark::State& state, support::Stage& stage, const std::string& file) {
    constexpr int kWarmUpFrames = 900;
    const auto playFrame = [&] {
        stage.step();
        stage.draw();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) playFrame();

    // Read after the warm-up, so that only allocations of the timed frames count.
    const std::size_t before = support::allocationCount();
    for (auto _ : state) playFrame();
    const auto allocations = static_cast<double>(support::allocationCount() - before);
    // The counter holds the total, and kAvgIterations divides it by the number of iterations: 500
    // allocations in 250 frames show as 2.
    state.counters["figure: allocations in a frame of " + file + " (target 0)"] = {allocations,
                                                                                   benchmark::Counter::kAvgIterations};
}

void skeletons(benchmark::State& state, const std::string& file, const char* armature, const char* animation,
               float scale, int displays) {
    support::Stage stage;
    const SkeletonFactory factory({{file + "_ske.json", file + "_tex.json"}});
    // All copies go to the same point, so with 16 displays the renderer has to blend them over one
    // another.
    for (int i = 0; i < displays; ++i) {
        ArmatureDisplay* display = stage.put(factory.buildDisplay(armature), stage.scene().middle());
        display->setScale(scale);
        display->play(animation, ArmatureDisplay::kForever);
    }
    measureFrames(state, stage, file);
}

void particles(benchmark::State& state, const char* file, Vec2 place) {
    support::Stage stage;
    stage.put(ParticleSystem::create(file), stage.scene().getContentSize().at(place));
    measureFrames(state, stage, file);
}

BENCHMARK_CAPTURE(skeletons, robot, "home_ai", "Armature", "newAnimation", 1.f / 3, 1);
BENCHMARK_CAPTURE(skeletons, cheering, "zuanshijiesuan_backup", "Armature", "daiji", 1, 1);
BENCHMARK_CAPTURE(skeletons, whirl, "xuanwo", "Refresh", "Refresh", 1.7f, 1);
BENCHMARK_CAPTURE(skeletons, sixteenBursts, "teshuxiaochu", "TileBoomProp", "TileBoomProp", 0.47f, 16);
BENCHMARK_CAPTURE(particles, stars, "home.plist", kCenter);
BENCHMARK_CAPTURE(particles, coins, "gold_fall.plist", kTop);

}  // namespace

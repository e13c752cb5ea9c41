/*
 * Compares the engine's frame with the least work that puts the same picture on a surface, and
 * measures how fast a scene advances without being drawn. A busy stage is built and settled first.
 * The plain SDL counterpart then reads the positions of that stage's nodes once and from then on
 * copies its own textures. Both are timed in turn within one iteration, so a slow spell of the
 * machine weighs on both sides of the ratio.
 */
#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "allocations/Allocations.h"
#include "engine/action/Actions.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

constexpr PixelSize kOutput{375, 812};
constexpr const char* kPicture = "tile2_green_x1.png";
constexpr const char* kWord = "Planet";

/// 200 sprites and 40 labels, 50 of them moving.
struct BusyStage : support::Stage {
    BusyStage() : Stage(kOutput) {
        for (int i = 0; i < 240; ++i) {
            Node* node =
                i < 200 ? static_cast<Node*>(Sprite::create(kPicture)) : Label::createWithSystemFont(kWord, {}, 16);
            if (i < 200) node->setContentSize({40, 40});
            // Ten nodes to a row: number 23 goes to x = 30 + 3 * 34 = 132 and y = 30 + 2 * 32 =
            // 94. The last, 239, lands at 336, 766, still inside the output.
            put(node, {static_cast<float>(30 + i % 10 * 34), static_cast<float>(30 + i / 10 * 32)});
            // Takes in the last 30 sprites and the first 20 labels. Each pair of moves cancels
            // out, so no node drifts away however long the benchmark runs.
            if (i >= 170 && i < 220)
                node->runAction(repeatForever(sequence(moveBy(0.5f, {8, 8}), moveBy(0.5f, {-8, -8}))));
        }
        // Gets the work of the first frames done before a caller starts to count.
        for (int i = 0; i < 60; ++i) frame();
    }

    void frame() {
        step();
        draw();
    }
};

/// The same quads without the engine, from textures that already have the size at which they are shown.
class StraightSdl {
public:
    explicit StraightSdl(const BusyStage& stage) {
        SDL_Texture* block = upload(stage.find<Sprite>()->getTexture()->getImage().resampled({40, 40}));
        const TextLayout text(kWord, {.font = Font::named(Label::kDefaultSystemFont), .size = 16});
        SDL_Texture* word = upload(text.rasterise(1, kWhite));
        for (const Node* node : stage.scene().getChildren()) {
            SDL_Texture* texture = dynamic_cast<const Sprite*>(node) ? block : word;
            const Rect box = node->getBoundingBox();
            // The engine measures y upwards from the bottom and SDL downwards from the top: a box
            // whose top is at 50 starts at 812 - 50 = 762.
            SDL_Rect target{static_cast<int>(box.left()), kOutput.height - static_cast<int>(box.top())};
            // The target takes the texture's own size, so that SDL copies the pixels without
            // scaling them.
            SDL_QueryTexture(texture, nullptr, nullptr, &target.w, &target.h);
            quads_.emplace_back(texture, target);
        }
    }

    void frame() {
        SDL_RenderClear(renderer_.get());
        for (const auto& [texture, target] : quads_) SDL_RenderCopy(renderer_.get(), texture, nullptr, &target);
        SDL_RenderPresent(renderer_.get());
    }

private:
    SDL_Texture* upload(Image image) {
        // This surface borrows the image's pixels instead of copying them, so the image must
        // outlive it. As a parameter, it does.
        const SdlPtr<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(),
                                                                            32, image.pitch(), SDL_PIXELFORMAT_RGBA32));
        const SdlPtr<SDL_Surface> native(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return SDL_CreateTextureFromSurface(renderer_.get(), native.get());
    }

    // Declared before the renderer that draws into it, and therefore destroyed after it.
    SdlPtr<SDL_Surface> surface_{
        SDL_CreateRGBSurfaceWithFormat(0, kOutput.width, kOutput.height, 32, SDL_PIXELFORMAT_RGB888)};
    SdlPtr<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    // The textures are plain pointers because SDL frees them together with their renderer.
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> quads_;
};

void wholeFrame(benchmark::State& state) {
    BusyStage stage;
    StraightSdl straight(stage);
    double engineSeconds = 0, straightSeconds = 0;
    std::size_t allocations = 0;
    const std::size_t rasterisations = Label::getRasterisationCount();
    for (auto _ : state) {
        // Counted around the engine's frame alone, so that nothing the SDL side allocates is
        // charged to the engine.
        const std::size_t before = support::allocationCount();
        engineSeconds += secondsOf([&] { stage.frame(); });
        allocations += support::allocationCount() - before;
        straightSeconds += secondsOf([&] { straight.frame(); });
    }
    state.counters["figure: frame / the same quads straight to SDL (target <= 1.2)"] = engineSeconds / straightSeconds;
    // A sum over all iterations, not an average: a single allocation in the whole run already
    // misses the target.
    state.counters["figure: allocations in steady frames (target 0)"] = static_cast<double>(allocations);
    state.counters["figure: texts rasterised in steady frames (target 0)"] =
        static_cast<double>(Label::getRasterisationCount() - rasterisations);
}
BENCHMARK(wholeFrame);

void headlessStepping(benchmark::State& state) {
    BusyStage stage;
    double seconds = 0;
    for (auto _ : state) seconds += secondsOf([&] { stage.advance(1); });
    // Each iteration advances the stage by one second, so 200 iterations in 1.6 s make a speed of
    // 125.
    state.counters["figure: headless speed / real time (target >= 100)"] =
        static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(headlessStepping);

}  // namespace

#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/app/Director.h"
#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

/// Runs the engine without a window, for tests and benchmarks. Time passes only when it is told to, on the wall
/// clock too, and nothing is rasterised until a picture is asked for. It shuts the engine down when it goes.
class Headless {
public:
    /// `output` is the size of the pictures.
    explicit Headless(PixelSize output = {375, 812});
    virtual ~Headless();

    void step(int frames = 1);
    /// Steps as many frames as it takes for `seconds` to pass.
    void advance(float seconds);

    /// Puts the finger down and lifts it, with a frame after each.
    void tap(Vec2 location);
    /// Moves the finger over `frames` frames and lifts it, with a frame after that.
    void drag(Vec2 from, Vec2 to, int frames = 10);
    /// Types on the real keyboard; '\b' is the backspace key and '\n' the enter key.
    void type(std::string_view utf8);

    /// The shown nodes of a type that pass the test, bottom first.
    template <class T>
    std::vector<T*> findAll(const std::function<bool(const T&)>& test = {}) const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            auto* typed = dynamic_cast<T*>(node);
            if (typed && (!test || test(*typed))) found.push_back(typed);
        }
        return found;
    }

    /// The topmost of `findAll`, or null.
    template <class T>
    T* find(const std::function<bool(const T&)>& test = {}) const {
        const auto found = findAll<T>(test);
        return found.empty() ? nullptr : found.back();
    }

    void draw();
    Image snapshot();

protected:
    virtual void beforeFrame() {}

private:
    static std::vector<Node*> shownNodes();

    PixelSize output_;
    std::shared_ptr<SDL_Surface> surface_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine

#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Headless.h"

namespace support {

/// The engine without a window, set up as the game sets it up, with the built resources and an empty running scene.
class Stage : public engine::Headless {
public:
    explicit Stage(engine::PixelSize output = {375, 812});
    ~Stage() override;

    static engine::Director& director() { return *engine::Director::getInstance(); }
    static engine::Scene& scene() { return *director().getRunningScene(); }

    /// Adds the node to the running scene.
    template <class T>
    T* put(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        scene().addChild(node);
        return node;
    }

    /// Draws a frame and reads the colour at a world point.
    engine::Color colorAt(engine::Vec2 point);

    /// The errors logged since the last call. Any that a test leaves untaken fail it.
    std::vector<std::string> takeErrors();

private:
    std::vector<std::string> errors_;
};

}  // namespace support

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine

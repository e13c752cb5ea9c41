/*
 * Sets up the engine for a test and turns the errors it logs into test failures. The log sink
 * fills errors_, takeErrors() empties it, and the destructor reports what is left.
 */
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

using namespace engine;

namespace support {

Stage::Stage(PixelSize output) : Headless(output) {
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
    FileUtils::getInstance()->setResourceRoot(QUORLIX_RESOURCE_DIR);
    FileUtils::getInstance()->setSearchPaths({"texture", "animation", "font", "res", "audio", "video", "plist"});

    director().setView(View("Stage"));
    director().getView()->setDesignResolutionFixedWidth({375, 812});
    director().setContentScaleFactor(1536.f / 812);
    director().runWithScene(Scene::create());
    step();
}

Stage::~Stage() {
    // The sink captures this object, so it is removed before errors_ is destroyed.
    setLogSink({});
    for (const std::string& error : errors_) ADD_FAILURE() << "The engine logged: " << error;
}

Color Stage::colorAt(Vec2 point) {
    const Image picture = snapshot();
    // One factor scales both axes: a picture 750 pixels wide of a scene 375 wide gives 2.
    const Vec2 pixel = director().convertToGL(point) * (static_cast<float>(picture.width()) / scene().width());
    return picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

std::vector<std::string> Stage::takeErrors() {
    return std::exchange(errors_, {});
}

}  // namespace support

namespace engine {

// gtest finds these overloads by argument-dependent lookup, so they must stay in the namespace of
// their types.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// The unary plus promotes a byte-sized channel to int, which prints as a number, not a character.
void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

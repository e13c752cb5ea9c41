/*
 * Opens the display, a window and its renderer through SDL, and maps mouse positions to the world.
 * A `Display` has to exist before a `DesktopWindow`, because measuring the screen and opening a
 * window need the video subsystem that it starts. The window is a member declared before the
 * canvas, so it exists when the renderer is made and outlives the canvas. Failures are thrown as
 * std::runtime_error.
 */
#include "engine/app/DesktopWindow.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

/// Emulated GL is slower and far heavier than the software renderer, so GL is not even loaded without a GPU.
bool hasGpu() {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code absent;
    return std::filesystem::exists("/dev/dri/renderD128", absent) || std::filesystem::exists("/dev/nvidia0", absent);
}

/// With no display SDL settles for a driver that shows nothing.
bool showsNothing() {
    // Call this only after the video subsystem has started: until then the driver's name is null,
    // which a string_view cannot take. A driver that shows nothing is accepted if SDL_VIDEODRIVER
    // is set, as it was then asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

PixelSize sizeFittingDisplay() {
    constexpr Size kFrame = View::getFrameSize();
    // These bounds remain in use if SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Of 1080 usable pixels the window takes at most 993, and never more than half the frame's
    // height. The width follows from the frame's proportions.
    const float height = std::min(static_cast<float>(usable.h) * 0.92f, kFrame.height / 2);
    return {static_cast<int>(std::lround(height * kFrame.width / kFrame.height)), static_cast<int>(height)};
}

void applyContextAttributes(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

SDL_Window* openWindow(const View& view, PixelSize size) {
    // SDL reads these attributes when it creates a GL window or context, so they have to be set
    // first.
    applyContextAttributes(View::getContextAttributes());
    SDL_Window* window = SDL_CreateWindow(view.getTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = hasGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        // Keeps SDL from presenting the software renderer's picture through an accelerated one,
        // which would load GL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    return renderer;
}

}  // namespace

Display::Display() {
    // Lets the click that focuses the window also reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Probing for a Wayland display prints errors of its own.
    const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (named && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !showsNothing()) return;
    // The destructor does not run when a constructor throws, so the subsystem is closed here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on.");
}

Display::~Display() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(const View& view, std::optional<PixelSize> size)
    : window_(openWindow(view, size.value_or(sizeFittingDisplay()))), canvas_(openRenderer(window_.get())) {}

Vec2 DesktopWindow::toWorld(int x, int y) const {
    int windowWidth = 1;
    SDL_GetWindowSize(window_.get(), &windowWidth, nullptr);
    // Mouse positions are in window units, the canvas in pixels. If a window 400 wide has an
    // output of 800, the density is 2 and x = 100 becomes 200.
    const float density = static_cast<float>(canvas_.getOutputSize().width) / static_cast<float>(windowWidth);
    return canvas_.toWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

}  // namespace engine

/*
 * Looks at the one pixel in the centre of the X display and polls it every millisecond until it is
 * black or coloured, as the caller asked.
 */
#include "ScreenProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

ScreenProbe::ScreenProbe() : display_(XOpenDisplay(nullptr), XCloseDisplay) {}

bool ScreenProbe::isDrawn() const {
    Display* display = display_.get();
    XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                              DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
    // Only the 24 colour bits count, since the byte above them carries no colour.
    const bool drawn = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return drawn;
}

void ScreenProbe::await(bool drawn) const {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (isDrawn() != drawn) {
        // Checked only after a look has failed, so a screen that is already right never throws.
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the screen did not change");
        std::this_thread::sleep_for(1ms);
    }
}

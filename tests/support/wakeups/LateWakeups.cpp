#include "wakeups/LateWakeups.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

/// The X library's own function, which the one of this name below stands in front of.
template <typename Function>
Function* theLibrarys(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

auto* const sendEvent = theLibrarys(&XSendEvent, "XSendEvent");
auto* const flush = theLibrarys(&XFlush, "XFlush");
auto* const closeDisplay = theLibrarys(&XCloseDisplay, "XCloseDisplay");

constexpr std::chrono::milliseconds kNotHolding{-1};
std::atomic<std::chrono::milliseconds> delay{kNotHolding};
std::atomic<int> wakeups{0};

std::mutex sendersMutex;
std::map<Display*, std::thread> senders;  // One at most for each display, each sending one held wake-up.

bool holdsBack(Display* display) {
    const std::lock_guard lock(sendersMutex);
    return senders.contains(display);
}

/// Waits until the wake-up held back on the display, if there is one, has been sent.
void release(Display* display) {
    std::thread sender;
    {
        const std::lock_guard lock(sendersMutex);
        const auto found = senders.find(display);
        if (found == senders.end()) return;
        sender = std::move(found->second);
        senders.erase(found);
    }
    sender.join();
}

void releaseAll() {
    for (;;) {
        Display* display = nullptr;
        {
            const std::lock_guard lock(sendersMutex);
            if (senders.empty()) return;
            display = senders.begin()->first;
        }
        release(display);
    }
}

bool isWakeup(Display* display, const XEvent& event) {
    if (event.type != ClientMessage) return false;
    const Atom wakeup = XInternAtom(display, "_SDL_WAKEUP", True);
    return wakeup != None && event.xclient.message_type == wakeup;
}

void holdBack(Display* display, Window window, Bool propagate, long mask, XEvent event) {
    ++wakeups;
    const std::lock_guard lock(sendersMutex);
    senders.emplace(display, std::thread([=, late = delay.load()]() mutable {
                        std::this_thread::sleep_for(late);
                        sendEvent(display, window, propagate, mask, &event);
                        flush(display);
                    }));
}

/// Whether SDL's calls to the X library come here.
bool standsInFront() {
    Dl_info found{};
    Dl_info own{};
    return dladdr(dlsym(RTLD_DEFAULT, "XSendEvent"), &found) && dladdr(reinterpret_cast<void*>(&holdsBack), &own) &&
           found.dli_fbase == own.dli_fbase;
}

}  // namespace

extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask, XEvent* event) {
    if (delay.load() == kNotHolding) return sendEvent(display, window, propagate, mask, event);
    release(display);  // So that no message overtakes the held one.
    if (!isWakeup(display, *event)) return sendEvent(display, window, propagate, mask, event);
    holdBack(display, window, propagate, mask, *event);
    return 1;  // As the X library answers once the request is queued.
}

extern "C" int XFlush(Display* display) {
    // The held wake-up is all that is queued on its display, and its sender flushes it.
    if (delay.load() != kNotHolding && holdsBack(display)) return 1;
    return flush(display);
}

extern "C" int XCloseDisplay(Display* display) {
    release(display);
    return closeDisplay(display);
}

namespace support {

LateWakeups::LateWakeups(std::chrono::milliseconds late) {
    if (!standsInFront()) {
        throw std::logic_error("The X library comes before the library that holds back SDL's wake-ups.");
    }
    wakeups = 0;
    delay = late;
}

LateWakeups::~LateWakeups() {
    delay = kNotHolding;
    releaseAll();
}

int LateWakeups::count() {
    return wakeups;
}

}  // namespace support

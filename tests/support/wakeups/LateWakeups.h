#pragma once

#include <chrono>

namespace support {

/// While one lives, the message by which SDL wakes its own wait for events reaches the X server only after the delay,
/// as from a busy server: SDL goes on at once, and closing the display waits until the message has been sent.
/// Works in a program that links this library ahead of SDL; throws std::logic_error in any other.
class LateWakeups {
public:
    explicit LateWakeups(std::chrono::milliseconds delay);
    LateWakeups(const LateWakeups&) = delete;
    LateWakeups& operator=(const LateWakeups&) = delete;
    /// Sends whatever is still held back.
    ~LateWakeups();

    /// How many wake-ups SDL has sent while one lived.
    static int count();
};

}  // namespace support

/*
 * Starts Xvfb on a free display and sets DISPLAY to it, which xdotool then reads to find windows
 * and click in them.
 */
#include "process/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace support {

VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null"}) {
    // Xvfb writes the number once it is ready, so this read also waits for startup.
    const std::string number = server_.readLine();
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    // Through the shell's exec the child is Xvfb itself, so the signal reaches the server.
    server_.signal(SIGTERM);
    server_.wait();
}

std::string VirtualDisplay::awaitWindow(const std::string& title) {
    const std::string ids = run({"xdotool", "search", "--sync", "--onlyvisible", "--name", title});
    // Several windows can match, one id a line: "41\n57\n" gives "41".
    return ids.substr(0, ids.find('\n'));
}

void VirtualDisplay::click(const std::string& window, int x, int y) {
    run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

}  // namespace support

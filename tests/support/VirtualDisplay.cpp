#include "tests/support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

namespace tests {

VirtualDisplay::VirtualDisplay(int width, int height)
    : m_output(popen(
          fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 2>/dev/null", width, height).c_str(), "r")) {
    int number = 0;
    if (!m_output || std::fscanf(m_output, "%d %d", &m_process, &number) != 2)
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The test hears nothing, and a machine without sound must not fail it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // This display has no message bus. Looking for one through it costs a leak that the sanitizers report.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_process, SIGTERM);
    pclose(m_output);
}

} // namespace tests

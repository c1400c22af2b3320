// An X server of the test's own, which is the display for as long as this lives. Programs that it starts, and windows
// that the test opens, show there.
#pragma once

#include <cstdio>
#include <string>

namespace tests {

class VirtualDisplay {
public:
    // Throws if Xvfb does not start.
    explicit VirtualDisplay(int width = 1280, int height = 1024);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    std::FILE* m_output;
    int m_process = 0;
};

} // namespace tests

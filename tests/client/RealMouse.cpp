#include "tests/client/RealMouse.h"

#include "engine/window/Screen.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

namespace tests {
namespace {

// What the command printed, less the last line break.
std::string Run(const std::string& command) {
    // A display that has gone away fails the test, and does not hang it.
    std::FILE* output = popen(("timeout 20 " + command).c_str(), "r");
    if (!output) throw std::runtime_error("Cannot run " + command);
    std::string text;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), output))
        text += buffer.data();
    if (pclose(output) != 0) throw std::runtime_error("Failed: " + command);
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

} // namespace

const std::string& RealMouse::Window() {
    if (m_window.empty()) m_window = Run("xdotool search --sync --onlyvisible --name '^Vorlek$'");
    return m_window;
}

void RealMouse::ResizeWindow(int width, int height) {
    Run(fmt::format("xdotool windowsize --sync {} {} {}", Window(), width, height));
    m_geometry.reset();
}

base::Vec2 RealMouse::WindowSize() {
    if (!m_geometry) {
        base::Rect geometry;
        const std::string text = Run("xdotool getwindowgeometry --shell " + Window());
        if (std::sscanf(text.c_str(), "WINDOW=%*d X=%f Y=%f WIDTH=%f HEIGHT=%f", &geometry.x, &geometry.y,
                        &geometry.width, &geometry.height) != 4)
            throw std::runtime_error("No geometry for the window: " + text);
        m_geometry = geometry;
    }
    return {m_geometry->width, m_geometry->height};
}

void RealMouse::At(base::Vec2 point, std::string_view commands) {
    const base::Vec2 size = WindowSize();
    // The screen is letterboxed in the window, y up.
    const float scale = std::min(size.x / engine::Screen::kWidth, size.y / engine::Screen::kHeight);
    const base::Vec2 pixel = m_geometry->Center() + (point - engine::Screen::Size() / 2.0f) * base::Vec2(scale, -scale);
    // The display takes them in order, so a frame that misses one reads it in the next.
    Run(fmt::format("xdotool mousemove {:.0f} {:.0f} {}", pixel.x, pixel.y, commands));
}

void RealMouse::Press(base::Vec2 point) {
    At(point, "mousedown 1");
}

void RealMouse::MoveTo(base::Vec2 point) {
    At(point, "");
}

void RealMouse::Release(base::Vec2 point) {
    At(point, "mouseup 1");
}

} // namespace tests

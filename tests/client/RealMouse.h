// The mouse of a real display, moved by xdotool over the client's window, for a driver to play with in place of the
// events that it would hand the client itself. The window is the one titled "Vorlek", found at the first use.
#pragma once

#include "base/Math.h"
#include "tools/drive/Driver.h"

namespace tests {

class RealMouse : public drive::Hand {
public:
    void Press(base::Vec2 point) override;
    void MoveTo(base::Vec2 point) override;
    void Release(base::Vec2 point) override;

    // In the display's pixels. The client sees the change in its next frame.
    void ResizeWindow(int width, int height);
    base::Vec2 WindowSize();

private:
    // Runs xdotool's `commands` with the mouse over that point of the client's screen.
    void At(base::Vec2 point, std::string_view commands);
    const std::string& Window();

    std::string m_window;
    std::optional<base::Rect> m_geometry;
};

} // namespace tests

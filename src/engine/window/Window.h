// The desktop window: resizable, sharp at any pixel density, with the screen letterboxed inside it. It draws with the
// GPU where there is one and with the software renderer otherwise. The Display owns it.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class InputRouter;
class Surface;

class Window {
public:
    // Throws, saying why, if there is no display.
    explicit Window(const std::string& title);
    ~Window();

    // False once the player has closed it.
    bool PollEvents(InputRouter& input);
    void Present();
    bool WaitsForRefresh() const { return m_waitsForRefresh; }

private:
    void Open(const std::string& title, bool gpu);
    void Close();
    void MakeSurface();
    void FitViewport();
    // From fractions of the window, counted from its top left.
    base::Vec2 ScreenPoint(base::Vec2 fraction) const;
    base::Vec2 MousePoint(int x, int y) const;
    void Route(const SDL_Event& event, InputRouter& input);
    void RouteFinger(const SDL_Event& event, InputRouter& input);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<Surface> m_surface;
    base::Vec2i m_pixelSize;
    bool m_waitsForRefresh = false;
    bool m_keepsPixels = false;
    // The system's ids of the fingers on the glass, each at its pointer id less one; -1 marks a free place.
    std::vector<std::int64_t> m_fingers;
};

} // namespace engine

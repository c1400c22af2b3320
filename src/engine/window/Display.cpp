/*
 * Passes frames, input events and device requests on to the window when there is one, and draws
 * the scene into a bitmap when a picture is asked for. A null m_window means running without one,
 * so the methods that use it test it first. The services are set in both cases, and PollEvents and
 * Services use them untested. Present runs the optional redraw comparison before the window draws,
 * with or without a window.
 */
#include "engine/window/Display.h"

#include "engine/render/DrawList.h"
#include "engine/render/Surface.h"
#include "engine/text/Fonts.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr int kMostFramesForAPicture = 64;

} // namespace

struct Display::RedrawCheck {
    Bitmap kept{Screen::kWidth, Screen::kHeight};
    Bitmap whole{Screen::kWidth, Screen::kHeight};
    // Members are built in this order, so each bitmap exists before the surface that draws into
    // it.
    Surface keptSurface{kept};
    Surface wholeSurface{whole};
    int frame = 0;
    int differing = 0;

    RedrawCheck() {
        keptSurface.SetKeepsPixels(true);
        // Run draws on keptSurface alone; the second bitmap gets its pixels through this link.
        keptSurface.SetTwin(&wholeSurface);
    }
    ~RedrawCheck() { std::fprintf(stderr, "redraw check: %d frames, %d differ\n", frame, differing); }

    void Run() {
        DrawList::Gather().Draw(keptSurface);
        int count = 0, most = 0;
        // The box starts inside out, so the first differing pixel sets all its edges. A single one
        // at 10,20 leaves x and right both 10, a width of 10 - 10 + 1 = 1.
        PixelRect box{Screen::kWidth, Screen::kHeight, 0, 0};
        int right = -1, bottom = -1;
        for (int y = 0; y < Screen::kHeight; ++y) {
            for (int x = 0; x < Screen::kWidth; ++x) {
                const std::uint32_t a = kept.At(x, y), b = whole.At(x, y);
                if (((a ^ b) & 0xFFFFFF) == 0) continue;
                ++count;
                for (const int shift : {0, 8, 16})
                    most = std::max(most,
                                    std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
                box.x = std::min(box.x, x), box.y = std::min(box.y, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
            }
        }
        if (count > 0) {
            ++differing;
            std::fprintf(stderr, "redraw check: frame %d: %d pixels differ, by up to %d, in %d,%d %dx%d\n", frame,
                         count, most, box.x, box.y, right - box.x + 1, bottom - box.y + 1);
        }
        ++frame;
    }
};

Display::Display(bool window, const std::string& title) {
    if (const char* check = std::getenv("VORLEK_CHECK_REDRAW"); check && *check)
        m_redrawCheck = std::make_unique<RedrawCheck>();
    if (!window) {
        m_services = DeviceServices::StandIn();
        return;
    }
    Fonts::Get().Require(Typeface::Main);
    m_window = std::make_unique<Window>(title);
    // This follows the window, whose constructor starts the SDL video that the clipboard calls
    // need.
    m_services = DeviceServices::Desktop();
}

// Defined here because unique_ptr can delete Window, Surface and RedrawCheck only where they are
// complete types.
Display::~Display() = default;

const Bitmap& Display::Capture() {
    // The first call makes the surface, and later calls draw on it again. The bitmap gets its size
    // first, since the surface is built on it.
    if (!m_pictureSurface) {
        m_picture = Bitmap(Screen::kWidth, Screen::kHeight);
        m_pictureSurface = std::make_unique<Surface>(m_picture);
    }
    // A screenshot is one picture, so it is drawn again until it has every picture that a frame with too many new ones
    // deferred. Each frame makes at least one, so this ends; the bound only keeps it from going on for long.
    const DrawList list = DrawList::Gather();
    for (int frame = 0; frame < kMostFramesForAPicture; ++frame) {
        list.Draw(*m_pictureSurface);
        if (!m_pictureSurface->Deferred()) break;
    }
    // The renderer treats the target as opaque and leaves the alpha bytes to chance.
    for (std::uint32_t& pixel : m_picture.pixels)
        pixel |= 0xFF000000;
    return m_picture;
}

bool Display::PollEvents(InputRouter& input) {
    m_services->Poll();
    return !m_window || m_window->PollEvents(input);
}

void Display::Present() {
    if (m_redrawCheck) m_redrawCheck->Run();
    if (m_window) m_window->Present();
}

bool Display::WaitsForRefresh() const {
    return m_window && m_window->WaitsForRefresh();
}

void Display::SetTyping(bool typing) {
    if (m_window) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The swap leaves the former set in the parameter, which goes to the caller. The new set must not
// be null, as PollEvents calls it each time.
std::unique_ptr<DeviceServices> Display::UseServices(std::unique_ptr<DeviceServices> services) {
    std::swap(services, m_services);
    return services;
}

} // namespace engine

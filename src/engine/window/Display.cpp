#include "engine/window/Display.h"

#include "engine/render/DrawList.h"
#include "engine/render/Surface.h"
#include "engine/text/Fonts.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

#include <SDL.h>

namespace engine {

Display::Display(bool window, const std::string& title) {
    if (!window) return;
    Fonts::Get().Require(Typeface::Main);
    m_window = std::make_unique<Window>(title);
}

Display::~Display() = default;

const Bitmap& Display::Capture() {
    if (!m_pictureSurface) {
        m_picture = Bitmap(Screen::kWidth, Screen::kHeight);
        m_pictureSurface = std::make_unique<Surface>(m_picture);
    }
    DrawList::Gather().Draw(*m_pictureSurface);
    // The renderer treats the target as opaque and leaves the alpha bytes to chance.
    for (std::uint32_t& pixel : m_picture.pixels)
        pixel |= 0xFF000000;
    return m_picture;
}

bool Display::PollEvents(InputRouter& input) {
    return !m_window || m_window->PollEvents(input);
}

void Display::Present() {
    if (m_window) m_window->Present();
}

bool Display::WaitsForRefresh() const {
    return m_window && m_window->WaitsForRefresh();
}

void Display::SetTyping(bool typing) {
    if (m_window) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Display::Clipboard() const {
    if (!m_window) return m_clipboard;
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void Display::SetClipboard(const std::string& text) {
    m_clipboard = text;
    if (m_window) SDL_SetClipboardText(text.c_str());
}

} // namespace engine

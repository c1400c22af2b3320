/*
 * Opens an SDL window with a renderer, draws the scene into a letterboxed part of it and turns SDL
 * events into calls on the InputRouter. The constructor tries a GPU if one seems to be there and
 * otherwise, or if that attempt proves slow or fails, opens the window again for the software
 * renderer. Present fits the viewport before each drawing, and the event methods use the surface's
 * resulting transform backwards to find screen points. The mouse is pointer 0 and fingers count
 * from 1.
 */
#include "engine/window/Window.h"

#include "base/Log.h"
#include "engine/input/InputRouter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Surface.h"
#include "engine/window/Screen.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

Key KeyOf(SDL_Keycode code) {
    // SDL's letter codes run in sequence, and Key must keep its letters in the same order from A:
    // SDLK_c is 2 past SDLK_a and gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End}};
    for (const auto& [known, key] : kKeys)
        if (known == code) return key;
    return Key::None;
}

// The side buttons of a mouse come out as Middle too.
PointerButton ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Left;
    return button == SDL_BUTTON_RIGHT ? PointerButton::Right : PointerButton::Middle;
}

// Merely loading OpenGL on the CPU costs a tenth of a second and tens of megabytes, so look for a device first.
bool MayHaveGpu() {
    // With an error code, exists reports a path that it cannot examine as absent instead of
    // throwing.
    std::error_code ignored;
    return std::ranges::any_of(std::initializer_list<const char*>{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// OpenGL on the CPU is several times slower than the software renderer.
bool IsRealGpu(SDL_Renderer* renderer) {
    if (!renderer) return false;
    // The function is looked up through SDL at run time, so the program need not link to OpenGL
    // itself.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    // A renderer that gives no OpenGL name is not known to be slow, so it is kept.
    if (!name) return true;
    return std::ranges::none_of(
        std::initializer_list<const char*>{"llvmpipe", "softpipe", "Software"},
        [&](const char* slow) { return SDL_strstr(reinterpret_cast<const char*>(name), slow); });
}

void StartVideo() {
    // SDL would otherwise also report each touch as a mouse event, and a finger would press twice:
    // once here as the mouse and once through RouteFinger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself SDL falls back on a driver that shows nothing. The environment still overrides this. Without a
    // runtime folder there can be no compositor, and Wayland would only print a complaint above the one that counts.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    // An unset variable gives a null pointer, which the message shows as empty text.
    const auto variable = [](const char* name) { return SDL_getenv(name) ? SDL_getenv(name) : ""; };
    throw std::runtime_error(fmt::format("No display: looked at DISPLAY=\"{}\" and WAYLAND_DISPLAY=\"{}\" ({})",
                                         variable("DISPLAY"), variable("WAYLAND_DISPLAY"), SDL_GetError()));
}

} // namespace

Window::Window(const std::string& title) {
    StartVideo();
    // SDL's own variable picks a renderer by hand, whatever it runs on.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A renderer chosen by hand is accepted if it can be made at all; IsRealGpu judges only one
    // that was picked automatically.
    bool gpu = chosen ? std::string_view(chosen) != "software" : MayHaveGpu();
    if (gpu) {
        Open(title, true);
        gpu = chosen ? m_renderer != nullptr : IsRealGpu(m_renderer);
    }
    if (!gpu) Open(title, false);
    if (!m_renderer) {
        // The reason is copied first, because the calls that follow may change SDL's error text.
        // The destructor does not run for a constructor that throws, so the clean-up is done here.
        const std::string reason = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: " + reason);
    }

    SDL_RendererInfo info;
    SDL_GetRendererInfo(m_renderer, &info);
    base::Log(base::LogLevel::Info, "Drawing with the {} renderer", info.name);
    // Only a GPU renderer that really got vertical sync paces the frames; the software renderer
    // never does.
    m_waitsForRefresh = gpu && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // The software renderer draws straight into the window's pixels, which stay as they are until drawn again. What
    // a GPU shows after presenting is undefined, so there each frame is drawn whole.
    m_keepsPixels = !gpu;
    // MakeSurface reads m_keepsPixels, so that is set before it, and FitViewport needs the surface
    // that it makes.
    MakeSurface();
    // SDL may begin with text input on. Display::SetTyping turns it on when it is wanted.
    SDL_StopTextInput();
    // Open creates its windows hidden, so a GPU attempt that was given up is never seen.
    SDL_ShowWindow(m_window);
    FitViewport();
}

Window::~Window() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Replaces whatever was open. Failure shows as a null m_renderer, which the constructor tests; a
// window may still be left then, for Close to destroy.
void Window::Open(const std::string& title, bool gpu) {
    Close();
    // The screen's own size stands in if SDL cannot tell the usable area. With 1920 x 1040 usable,
    // the height decides: 0.92 * 1040 / 1334 is about 0.717, which makes a window of 538 x 957.
    SDL_Rect room{0, 0, Screen::kWidth, Screen::kHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    // Leaves room for the title bar.
    const float scale = 0.92f * std::min(1.0f * room.w / Screen::kWidth, 1.0f * room.h / Screen::kHeight);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                base::RoundToInt(Screen::kWidth * scale), base::RoundToInt(Screen::kHeight * scale),
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (gpu ? SDL_WINDOW_OPENGL : 0));
    if (!m_window) return;
    SDL_SetWindowMinimumSize(m_window, Screen::kWidth / 5, Screen::kHeight / 5);
    m_renderer = SDL_CreateRenderer(m_window, -1,
                                    gpu ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE);
}

void Window::Close() {
    // The surface was built on the renderer and the renderer on the window, so they go in the
    // reverse order. The pointers are cleared, so closing twice does no harm.
    m_surface.reset();
    if (m_renderer) SDL_DestroyRenderer(std::exchange(m_renderer, nullptr));
    if (m_window) SDL_DestroyWindow(std::exchange(m_window, nullptr));
}

// A new surface has no viewport yet, so both callers go on to FitViewport.
void Window::MakeSurface() {
    m_surface = std::make_unique<Surface>(m_renderer);
    m_surface->SetKeepsPixels(m_keepsPixels);
}

// Works in real pixels, which on a dense display outnumber the window's units. The smaller ratio
// makes the whole screen fit: an output of 1500 x 1334 has ratios 2 and 1, so the picture is 750 x
// 1334 with bars of 375 at the left and right.
void Window::FitViewport() {
    SDL_GetRendererOutputSize(m_renderer, &m_pixelSize.x, &m_pixelSize.y);
    const base::Vec2 ratio = base::Vec2(m_pixelSize) / Screen::Size();
    const base::Vec2 fitted = Screen::Size() * std::min(ratio.x, ratio.y);
    const int width = base::RoundToInt(fitted.x);
    const int height = base::RoundToInt(fitted.y);
    m_surface->SetViewport({(m_pixelSize.x - width) / 2, (m_pixelSize.y - height) / 2, width, height});
}

void Window::Present() {
    // Nothing is drawn while minimized, and the sleep stands in for the wait that presenting may
    // bring.
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return SDL_Delay(30);
    // Done every frame, so a new window size needs no event of its own to take effect.
    FitViewport();
    DrawList::Gather().Draw(*m_surface);
    const std::vector<PixelRect>& changed = m_surface->Changed();
    // With no changed places the window already shows this frame.
    if (changed.empty()) return;
    if (!m_keepsPixels) return SDL_RenderPresent(m_renderer);
    // The software renderer's own presenting sends the whole window to the display.
    std::vector<SDL_Rect> rects;
    for (const PixelRect& place : changed)
        rects.push_back({place.x, place.y, place.width, place.height});
    SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
}

// Goes from fractions to pixels and back through the viewport. In an output of 1500 x 1334, the
// left edge gives x = 0 - 375 = -375: a point on the bars lies outside the screen and is not
// clamped.
base::Vec2 Window::ScreenPoint(base::Vec2 fraction) const {
    return m_surface->ScreenToDevice().Inverse().Point(fraction * base::Vec2(m_pixelSize));
}

// SDL gives mouse positions in window units, not pixels. In a window 400 units and 800 pixels
// wide, x = 100 is the fraction 0.25, hence pixel 200.
base::Vec2 Window::MousePoint(int x, int y) const {
    base::Vec2i size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return ScreenPoint(base::Vec2(x, y) / base::Vec2(size));
}

bool Window::PollEvents(InputRouter& input) {
    for (SDL_Event event, next; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // A fast mouse reports many times a frame, and every report costs a hit test: only the last of a run counts.
        if (event.type == SDL_MOUSEMOTION &&
            SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION)
            continue;
        Route(event, input);
    }
    return true;
}

void Window::Route(const SDL_Event& event, InputRouter& input) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return input.Move(MousePoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        return input.Press(MousePoint(event.button.x, event.button.y), 0, ButtonOf(event.button.button));
    case SDL_MOUSEBUTTONUP:
        return input.Release(MousePoint(event.button.x, event.button.y), 0, ButtonOf(event.button.button));
    case SDL_MOUSEWHEEL: return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return RouteFinger(event, input);
    case SDL_KEYDOWN:
        // Control and the GUI key count as the same modifier here.
        return input.KeyDown({KeyOf(event.key.keysym.sym), (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                              (event.key.keysym.mod & KMOD_SHIFT) != 0});
    case SDL_KEYUP: return input.KeyUp(KeyOf(event.key.keysym.sym));
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.Leave();
        // Whatever the window showed may be gone.
        if (event.window.event != SDL_WINDOWEVENT_MOVED && event.window.event != SDL_WINDOWEVENT_ENTER &&
            event.window.event != SDL_WINDOWEVENT_LEAVE)
            m_surface->RedrawAll();
        return;
    // Only the contents of render targets are lost here, so the surface is kept and drawn anew.
    // After a device reset the textures are gone as well, which takes a new surface.
    case SDL_RENDER_TARGETS_RESET: return m_surface->RedrawAll();
    case SDL_RENDER_DEVICE_RESET: MakeSurface(); return FitViewport();
    }
}

void Window::RouteFinger(const SDL_Event& event, InputRouter& input) {
    // Touchpads report places on the pad and not on the window, so only touch screens count.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // A finger keeps its place until it lifts, and a new one takes the first free place before the
    // list grows. With two fingers down as pointers 1 and 2, lifting the first frees 1 for the
    // next finger, while the other stays 2.
    auto place = std::ranges::find(m_fingers, event.tfinger.fingerId);
    if (place == m_fingers.end()) place = std::ranges::find(m_fingers, -1);
    if (place == m_fingers.end()) place = m_fingers.emplace(place);
    *place = event.type == SDL_FINGERUP ? -1 : event.tfinger.fingerId;

    // Adding one keeps 0 for the mouse.
    const int pointerId = static_cast<int>(place - m_fingers.begin()) + 1;
    // SDL already gives finger positions as fractions of the window, so no division by its size is
    // needed.
    const base::Vec2 point = ScreenPoint({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) return input.Press(point, pointerId);
    if (event.type == SDL_FINGERMOTION) return input.Move(point, pointerId);
    // The release comes first, while the pointer is still at its point. A lifted finger hovers
    // over nothing, so the pointer then leaves.
    input.Release(point, pointerId);
    input.Leave(pointerId);
}

} // namespace engine

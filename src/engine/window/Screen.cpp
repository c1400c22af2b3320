#include "engine/window/Screen.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/window/Display.h"

#include <SDL.h>

namespace engine {

Affine Screen::TransformOf(const Node* node) {
    const Canvas* canvas = Canvas::RootOf(node);
    const bool onScreenCanvas = canvas && canvas->renderMode == RenderMode::Screen;
    return (onScreenCanvas ? Screen::UiView() : Camera::MainView()) * node->LocalToWorld();
}

Affine Screen::UiView() {
    return Affine::From(Size() / 2.0f, 0, base::Vec2(kPixelsPerUiUnit));
}

base::Vec3 Screen::ToUiWorld(base::Vec2 screenPoint) {
    return {(screenPoint - Size() / 2.0f) / kPixelsPerUiUnit, 0};
}

base::Vec2 Screen::FromUiWorld(base::Vec3 uiPoint) {
    return UiView().Point(uiPoint);
}

base::Vec2 Screen::PointOf(const Node* node) {
    return TransformOf(node).origin;
}

base::Rect Screen::RectOf(const Node* node) {
    return TransformOf(node).Bounds(node->LocalRect());
}

base::Vec2 Screen::ToLocal(const Node* node, base::Vec2 screenPoint) {
    return TransformOf(node).Inverse().Point(screenPoint);
}

bool Screen::Contains(const Node* node, base::Vec2 screenPoint) {
    return node->LocalToWorld().Determinant() != 0 && node->LocalRect().Contains(ToLocal(node, screenPoint));
}

std::string Device::OperatingSystem() {
    return SDL_GetPlatform();
}

std::string Device::Clipboard() {
    return Engine::Get().GetDisplay().Clipboard();
}

void Device::SetClipboard(const std::string& text) {
    Engine::Get().GetDisplay().SetClipboard(text);
}

void Device::OpenUrl(const std::string& url) {
    if (Engine::Get().Options().window && (url.starts_with("https://") || url.starts_with("http://")))
        SDL_OpenURL(url.c_str());
}

} // namespace engine

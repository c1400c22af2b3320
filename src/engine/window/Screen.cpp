/*
 * Converts between screen points, the interface's world and a node's own space, and forwards
 * device requests to the services that the Display holds. The node methods all rest on
 * TransformOf, which picks the view, so a hit test and a drawn position agree on it. The Device
 * calls go through Engine::Get at each call, so a replaced set of services takes effect at once.
 */
#include "engine/window/Screen.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/window/Display.h"

#include <SDL.h>

namespace engine {

// The rightmost factor applies first: local to world, then world to screen. A node under no canvas
// is seen through the main camera.
Affine Screen::TransformOf(const Node* node) {
    const Canvas* canvas = Canvas::RootOf(node);
    const bool onScreenCanvas = canvas && canvas->renderMode == RenderMode::Screen;
    return (onScreenCanvas ? Screen::UiView() : Camera::MainView()) * node->LocalToWorld();
}

// The world's origin lands at 375,667, and the point 1,0 at 475,667.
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

// The point is taken into the node's space, so a turned node is tested by its own outline. A node
// scaled to nothing has no inverse, hence the determinant is tested before ToLocal runs.
bool Screen::Contains(const Node* node, base::Vec2 screenPoint) {
    return node->LocalToWorld().Determinant() != 0 && node->LocalRect().Contains(ToLocal(node, screenPoint));
}

std::string Device::OperatingSystem() {
    return SDL_GetPlatform();
}

std::string Device::Clipboard() {
    return Engine::Get().GetDisplay().Services().Clipboard();
}

bool Device::SetClipboard(const std::string& text) {
    return Engine::Get().GetDisplay().Services().SetClipboard(text);
}

void Device::OpenUrl(const std::string& url, base::Action<> failed) {
    // The prefix must match from the first character, in lower case. Anything else fails at once
    // and never reaches the services.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return failed();
    Engine::Get().GetDisplay().Services().OpenUrl(url, std::move(failed));
}

std::unique_ptr<DeviceServices> Device::UseServices(std::unique_ptr<DeviceServices> services) {
    return Engine::Get().GetDisplay().UseServices(std::move(services));
}

} // namespace engine

// The screen as the game sees it, whatever the window's real size, and what it may ask of the device.
//
// A screen point is in pixels from the bottom left. The interface has a world of its own, centred on the screen,
// in which one unit is 100 pixels: Position() of a node on a screen canvas is a point of that world.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "engine/scene/Affine.h"

#include <memory>
#include <string>

namespace engine {

class DeviceServices;
class Node;

class Screen {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;
    static constexpr float kPixelsPerUiUnit = 100;

    static base::Vec2 Size() { return {kWidth, kHeight}; }
    // From the interface's world to screen points.
    static Affine UiView();
    static base::Vec3 ToUiWorld(base::Vec2 screenPoint);
    static base::Vec2 FromUiWorld(base::Vec3 uiPoint);

    // These take a node of either world: one on a screen canvas, or one that the main camera sees.
    static Affine TransformOf(const Node* node);
    static base::Vec2 PointOf(const Node* node);
    static base::Rect RectOf(const Node* node);
    static base::Vec2 ToLocal(const Node* node, base::Vec2 screenPoint);
    static bool Contains(const Node* node, base::Vec2 screenPoint);
};

class Device {
public:
    // "Linux", say.
    static std::string OperatingSystem();
    // Without a window the clipboard is private to the engine.
    static std::string Clipboard();
    // False when the text did not reach the clipboard.
    static bool SetClipboard(const std::string& text);
    // In the system's browser; none opens without a window. Only web addresses are opened. `failed` is called, at once
    // or in a later frame, when nothing opened the address.
    static void OpenUrl(const std::string& url, base::Action<> failed = {});
    // Puts another clipboard and browser in place, and gives back those that were there.
    static std::unique_ptr<DeviceServices> UseServices(std::unique_ptr<DeviceServices> services);
};

} // namespace engine

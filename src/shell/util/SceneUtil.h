// Operations on nodes and their rectangles that screens and entities share.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Task.h"

#include <string>

namespace engine {
class Graphic;
class Node;
class SpriteRenderer;
struct TextStyle;
} // namespace engine

namespace shell {

namespace UtilsExtension {

void SetActive(engine::Node* transform, bool active);
void HideAllChildren(engine::Node* transform);
// Shows exactly `count` children, reusing those there are before copying `original`. The rest are hidden, not
// destroyed.
void SpawnChildren(engine::Node* parent, const engine::Node* original, int count,
                   const base::Action<int, engine::Node*>& callback = {});
// A child or grandchild by name, or what a path leads to from here or from a child. Logs an error if there is none.
engine::Node* FindInChildren(const engine::Node* transform, std::string_view name);
// Where a node of the battle appears on the interface, and the reverse.
base::Vec3 MainCameraConvertUIWorldPos(const engine::Node* transform);
base::Vec3 UIConvertMainCameraWorldPos(const engine::Node* transform);
// Hides a label without the cost of deactivating it.
void SetTMPActiveByAlpha(engine::Graphic* label, bool visible);

} // namespace UtilsExtension

namespace Util {

// Lets the platform fit the node to the device's safe area.
void AdapterScreen(engine::Node* node, bool isFixedTop = false, bool isCached = false);
// Mirrors the node to face the sign of x.
void FlipX(engine::Node* transform, float x);
base::Rect GetWorldRect(const engine::Node* rect);
// Rectangles that only touch do not overlap.
bool Overlaps(const engine::Node* a, const engine::Node* b);
base::Task<> DelayExecuteWithFrame(int frameCount, base::Action<> callback);
// Shown for a moment, and only while the game runs on loose development resources.
void DebugDrawCircle(base::Vec3 position, float radius, int segments, base::Color color = base::kClear);
engine::Node* Create3dText(const engine::TextStyle& font, const std::string& text, base::Vec3 position, float size,
                           base::Color color);
// No item row is a piece of equipment; those have a table of their own.
constexpr bool CheckIsEquipment(int /*itemId*/) {
    return false;
}

} // namespace Util

namespace ExtensionSpriteRenderer {

// The sprite's size in world units: at scale 1, and at the renderer's own scale (its parents' is not applied).
base::Vec2 GetWorldRawSize(const engine::SpriteRenderer* renderer);
base::Vec2 GetWorldRealSize(const engine::SpriteRenderer* renderer);

} // namespace ExtensionSpriteRenderer

namespace ExtensionTransform {

// Turns the node's x axis along the direction, and then by `offset` degrees.
void SetEulerByDirection(engine::Node* transform, base::Vec2 direction, float offset = 0);

} // namespace ExtensionTransform
} // namespace shell

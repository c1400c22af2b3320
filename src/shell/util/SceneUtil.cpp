/*
 * Helpers that show, find, place and measure nodes, plus a few that build small objects for
 * debugging and labels. Most are single steps on the node passed in and keep no state between
 * calls. Positions pass between the battle and the interface through the main camera's view and
 * the screen conversions, and the overlap test rests on the world rectangles computed here.
 */
#include "shell/util/SceneUtil.h"

#include "engine/animation/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "framework/BaseComponent.h"
#include "platform/sdk/SDKManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

#include <cmath>

namespace shell {

using base::Deref;
using engine::Node;

void UtilsExtension::SetActive(Node* transform, bool active) {
    Deref(transform).SetActive(active);
}

void UtilsExtension::HideAllChildren(Node* transform) {
    for (Node* child : Deref(transform).Children())
        child->SetActive(false);
}

// With three children and a count of 5, indices 0 to 2 are reused and 3 and 4 are copied; with a
// count of 2 the third child stays hidden. A reused child keeps whatever its last use left on it,
// so the callback should set everything that varies.
void UtilsExtension::SpawnChildren(Node* parent, const Node* original, int count,
                                   const base::Action<int, Node*>& callback) {
    HideAllChildren(parent);
    const int existing = parent->ChildCount();
    for (int index = 0; index < count; ++index) {
        // `original` is dereferenced only when a copy is needed, not while the existing children
        // suffice.
        Node* child = index < existing ? parent->Child(index) : engine::Instantiate(&Deref(original), parent);
        child->SetActive(true);
        callback(index, child);
    }
}

Node* UtilsExtension::FindInChildren(const Node* transform, std::string_view name) {
    // The node's own match wins over one found through a child; among the children, the first in
    // order wins.
    if (Node* found = Deref(transform).Find(name)) return found;
    for (const Node* child : transform->Children())
        if (Node* found = child->Find(name)) return found;
    startup::Logger::Error(fmt::format("Can't find {} in {}", name, transform->Name()));
    return nullptr;
}

base::Vec3 UtilsExtension::MainCameraConvertUIWorldPos(const Node* transform) {
    return engine::Screen::ToUiWorld(engine::Camera::MainView().Point(Deref(transform).Position()));
}

base::Vec3 UtilsExtension::UIConvertMainCameraWorldPos(const Node* transform) {
    // The steps of MainCameraConvertUIWorldPos undone in reverse order. The result lies at z 0,
    // whatever the depth of the node.
    return {engine::Camera::MainView().Inverse().Point(engine::Screen::FromUiWorld(Deref(transform).Position())), 0};
}

void UtilsExtension::SetTMPActiveByAlpha(engine::Graphic* label, bool visible) {
    // Overwrites the alpha, so a label that was half transparent comes back fully opaque.
    Deref(label).SetAlpha(visible ? 1 : 0);
}

void Util::AdapterScreen(Node* node, bool /*isFixedTop*/, bool /*isCached*/) {
    const platform::SDKManager* manager = CustomGameEntry::SDKManager();
    if (node && manager) manager->SDK()->SetSafeAreaOfRectTransform(node);
}

void Util::FlipX(Node* transform, float x) {
    const base::Vec3 scale = Deref(transform).LocalScale();
    // The product is negative only when the signs differ. A scale of 2 with x = -0.5 gives -1 and
    // becomes -2; a second call gives +1 and changes nothing. An x of 0 keeps the present facing.
    if (x * scale.x < 0) transform->SetLocalScale({-scale.x, scale.y, scale.z});
}

base::Rect Util::GetWorldRect(const Node* rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = Deref(rect).WorldCorners();
    // A mirrored node has its left and right corners swapped: with bottomLeft.x at 3 and
    // bottomRight.x at 1, this still gives a left edge of 1 and a width of 2. The sides are taken
    // to run along the axes.
    return {std::min(bottomLeft.x, bottomRight.x), std::min(bottomLeft.y, topLeft.y),
            std::abs(bottomRight.x - bottomLeft.x), std::abs(topLeft.y - bottomLeft.y)};
}

bool Util::Overlaps(const Node* a, const Node* b) {
    return GetWorldRect(a).Overlaps(GetWorldRect(b));
}

base::Task<> Util::DelayExecuteWithFrame(int frameCount, base::Action<> callback) {
    co_await engine::Time::DelayFrames(frameCount);
    callback();
}

void Util::DebugDrawCircle(base::Vec3 position, float radius, int segments, base::Color color) {
    // Also keeps the division by `segments` below from meeting zero.
    if (segments <= 0 || !startup::GameEntry::Base()->EditorResourceMode()) return;
    Node* node = Node::Create("DebugCircle");
    auto* line = node->AddComponent<engine::LineRenderer>();
    line->color = color == base::kClear ? base::Color{1, 0, 0, 1} : color;
    line->startWidth = line->endWidth = 0.02f;
    line->core = 0;
    line->sortingOrder = std::numeric_limits<short>::max();
    // Runs one past the last segment so that the line closes: 4 segments give 5 points, at 0, -90,
    // -180, -270 and -360 degrees.
    for (int corner = 0; corner <= segments; ++corner) {
        const float degrees = -360.0f * static_cast<float>(corner) / static_cast<float>(segments);
        line->points.push_back(position + base::Vec3(base::Rotated({0, radius}, degrees), 0));
    }
    // Not awaited: the caller goes on at once, and the circle is destroyed two frames later.
    DelayExecuteWithFrame(2, {node, [node] { engine::Destroy(node); }});
}

// The size is applied as the node's scale and leaves the style as given. The node is not destroyed
// here, unlike the debug circle; the caller receives it.
Node* Util::Create3dText(const engine::TextStyle& font, const std::string& text, base::Vec3 position, float size,
                         base::Color color) {
    Node* node = Node::Create("text_" + text);
    auto* label = node->AddComponent<engine::Label>();
    label->style = font;
    label->color = color;
    label->SetText(text);
    node->SetLocalScale(size);
    node->SetPosition(position);
    return node;
}

base::Vec2 ExtensionSpriteRenderer::GetWorldRawSize(const engine::SpriteRenderer* renderer) {
    return Deref(Deref(renderer).sprite).WorldSize();
}

base::Vec2 ExtensionSpriteRenderer::GetWorldRealSize(const engine::SpriteRenderer* renderer) {
    // The sign of the scale is kept, so a sprite of 2 by 3 at scale (-1, 2) measures (-2, 6).
    return GetWorldRawSize(renderer) * base::Vec2(renderer->GetNode()->LocalScale());
}

void ExtensionTransform::SetEulerByDirection(Node* transform, base::Vec2 direction, float offset) {
    // Only the direction's angle counts, not its length. (0, 1) gives 90 degrees, and an offset of
    // -90 brings that to 0; a zero vector leaves the offset alone.
    Deref(transform).SetRotation(std::atan2(direction.y, direction.x) * base::kRadToDeg + offset);
}

} // namespace shell

/*
 * Walks from a node up through its parents to find what governs it, and fits an outermost screen
 * canvas to the screen when enabled.
 */
#include "engine/render/Canvas.h"

#include "engine/window/Screen.h"

namespace engine {

Canvas* Canvas::RootOf(const Node* node) {
    Canvas* outermost = nullptr;
    // Each canvas found higher up replaces the last, disabled ones included.
    for (; node; node = node->Parent())
        for (Component* component : node->Components())
            if (component->Role() == DrawRole::Canvas) outermost = static_cast<Canvas*>(component);
    return outermost;
}

void Canvas::OnEnable() {
    Node* node = GetNode();
    if (renderMode != RenderMode::Screen || RootOf(node) != this) return;
    node->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node->SetPivot({0.5f, 0.5f});
    node->SetSizeDelta(Screen::Size());
    // The size is in pixels; this scale makes the height twice Camera::kUiSize.
    node->SetLocalScale(1 / Screen::kPixelsPerUiUnit);
    node->SetPosition({0, 0, 0});
}

// One enabled group that is not interactable refuses, whatever groups nearer the node say.
bool CanvasGroup::AllowsInteraction(const Node* node) {
    for (; node; node = node->Parent())
        for (const Component* component : node->Components())
            if (component->Role() == DrawRole::CanvasGroup && component->Enabled() &&
                !static_cast<const CanvasGroup*>(component)->interactable)
                return false;
    return true;
}

} // namespace engine

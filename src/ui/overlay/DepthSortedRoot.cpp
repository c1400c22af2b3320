/*
 * Orders its nodes each frame by how far the world point behind each lies from the camera.
 */
#include "ui/overlay/DepthSortedRoot.h"

#include "engine/render/Camera.h"

namespace ui {

engine::Camera* DepthSortedRoot::CurBaseCamera() {
    return engine::Camera::Main();
}

engine::Node* DepthSortedRoot::CurBaseCameraTrans() {
    return CurBaseCamera() ? CurBaseCamera()->GetNode() : nullptr;
}

base::Vec3 DepthSortedRoot::WorldPos(base::Vec3 uiPoint) {
    return base::Deref(CurBaseCamera()).ScreenToWorldPoint(engine::Screen::FromUiWorld(uiPoint));
}

bool DepthSortedRoot::DistanceCompare(const engine::Node* a, const engine::Node* b) {
    const base::Vec3 eye = base::Deref(CurBaseCameraTrans()).Position();
    return glm::distance(eye, WorldPos(a->Position())) < glm::distance(eye, WorldPos(b->Position()));
}

void DepthSortedRoot::Update() {
    // Erases references that have become null, which DistanceCompare would otherwise dereference.
    Remove(nullptr);
    if (m_nodes.empty() || !CurBaseCamera()) return;
    std::stable_sort(m_nodes.begin(), m_nodes.end(), &DistanceCompare);
    // Each node goes in front of the siblings before it, so nearest-first a, b, c ends as c, b, a.
    for (engine::Node* node : m_nodes)
        node->SetAsFirstSibling();
}

} // namespace ui

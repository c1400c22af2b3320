// A node's geometry: its transform and its anchored rectangle.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

using base::Vec2;
using base::Vec3;

namespace {

// Under a mirrored parent, turning a child anticlockwise turns it clockwise on the screen.
float Handedness(const Node* parent) {
    // The determinant covers the whole chain of parents, so two mirrorings cancel out: scales of
    // -1 and 1 give -1, and a second such parent brings it back to 1.
    return parent && parent->LocalToWorld().Determinant() < 0 ? -1.0f : 1.0f;
}

} // namespace

void Node::Invalidate() {
    // Resolving a node resolves its parents first, so nothing fresh lies below a stale node and
    // the descent can stop. The count therefore rises once per resolve, not once per change.
    if (m_stale) return;
    m_stale = true;
    ++m_changes;
    for (Node* child : m_children)
        child->Invalidate();
}

void Node::RectChanged() {
    Invalidate();
    Tell(&Component::OnRectChanged);
    // Only a child whose anchors lie apart takes size from its parent. The others merely move,
    // which Invalidate has covered.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_anchorMin != m_children[i]->m_anchorMax) m_children[i]->RectChanged();
}

void Node::Resolve() const {
    if (!m_stale) return;
    Vec2 scale = m_scale;
    // Tipping about y narrows the width and about x the height: 60 degrees halves it.
    if (m_angles.x != 0 || m_angles.y != 0)
        scale *= Vec2{std::cos(m_angles.y * base::kDegToRad), std::cos(m_angles.x * base::kDegToRad)};
    m_toWorld = Affine::From(AnchorPoint() + m_anchoredPosition, m_angles.z, scale);
    m_worldZ = m_z;
    m_size = m_sizeDelta;
    if (m_parent) {
        // LocalToWorld brings the parent up to date, so this must precede the direct reads of its
        // m_worldZ and m_size.
        m_toWorld = m_parent->LocalToWorld() * m_toWorld;
        m_worldZ += m_parent->m_worldZ;
        // Under a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180.
        m_size += m_parent->m_size * (m_anchorMax - m_anchorMin);
    }
    m_stale = false;
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return {0, 0};
    // The parent's pivot is subtracted because it is the origin of the parent's space. With a
    // parent 200 wide and pivoted at 0.5, anchors 0 and 1 and an own pivot of 0.25 give 200 *
    // (0.25 - 0.5) = -50.
    return m_parent->Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + m_anchoredPosition, m_z};
}

void Node::SetLocalPosition(Vec3 position) {
    m_anchoredPosition = Vec2(position) - AnchorPoint();
    m_z = position.z;
    Invalidate();
}

Vec3 Node::Position() const {
    Resolve();
    return {m_toWorld.origin, m_worldZ};
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Node::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    Invalidate();
}

void Node::SetLocalScale(float uniform) {
    SetLocalScale(Vec3(uniform));
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void Node::SetLocalRotation(float degrees) {
    SetLocalEulerAngles({m_angles.x, m_angles.y, degrees});
}

float Node::Rotation() const {
    // Under a mirrored parent at 30 degrees, a local 10 reads as 20. The sum is not wrapped to a
    // full turn.
    return m_parent ? m_parent->Rotation() + Handedness(m_parent) * m_angles.z : m_angles.z;
}

void Node::SetRotation(float degrees) {
    // Handedness is its own inverse: for a world 20 under that mirrored 30, (20 - 30) * -1 gives
    // back 10.
    SetLocalRotation(m_parent ? (degrees - m_parent->Rotation()) * Handedness(m_parent) : degrees);
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
    m_angles = degrees;
    Invalidate();
}

const Affine& Node::LocalToWorld() const {
    Resolve();
    return m_toWorld;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    Resolve();
    return {m_toWorld.Point(local), m_worldZ + local.z};
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    Resolve();
    return {m_toWorld.Inverse().Vector(Vec2(world) - m_toWorld.origin), world.z - m_worldZ};
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    // An unchanged value must not reach RectChanged, or a hook that sets the same anchors again
    // would recurse without end.
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    RectChanged();
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot == m_pivot) return;
    m_pivot = pivot;
    RectChanged();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == m_anchoredPosition) return;
    m_anchoredPosition = position;
    // Moving leaves every size as it was, so no OnRectChanged is sent.
    Invalidate();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (delta == m_sizeDelta) return;
    m_sizeDelta = delta;
    RectChanged();
}

Vec2 Node::Size() const {
    Resolve();
    return m_size;
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(m_parent ? size - m_parent->Size() * (m_anchorMax - m_anchorMin) : size);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -30 with a pivot of 0.5 give a position of -10 and a size delta of -40.
    // The position goes first, so hooks run by SetSizeDelta see both.
    SetAnchoredPosition(min + (max - min) * m_pivot);
    SetSizeDelta(max - min);
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

base::Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const base::Rect rect = LocalRect();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

base::Rect Node::WorldRect() const {
    return LocalToWorld().Bounds(LocalRect());
}

} // namespace engine

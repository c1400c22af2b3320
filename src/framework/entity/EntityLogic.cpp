/*
 * Default hooks of an entity's logic: a show activates the node, a hide deactivates it, and
 * attaching moves it under another until detaching brings it back.
 */
#include "framework/entity/EntityLogic.h"

#include "base/Log.h"

namespace framework {

void EntityLogic::SetVisible(bool visible) {
    if (!m_available) return base::Log(base::LogLevel::Warning, "Entity '{}' is not available.", GetNode()->Name());
    if (std::exchange(m_visible, visible) != visible) InternalSetVisible(visible);
}

void EntityLogic::OnInit(const base::Any&) {
    // Runs before any attachment, so this is the group's root.
    m_originalParent = GetNode()->Parent();
}

void EntityLogic::OnShow(const base::Any&) {
    // Must come first, as SetVisible refuses while unavailable.
    m_available = true;
    SetVisible(true);
}

void EntityLogic::OnHide(bool, const base::Any&) {
    m_visible = false;
    InternalSetVisible(false);
    m_available = false;
}

void EntityLogic::OnAttachTo(EntityLogic*, engine::Node* parentTransform, const base::Any&) {
    GetNode()->SetParent(parentTransform, true);
}

void EntityLogic::OnDetachFrom(EntityLogic*, const base::Any&) {
    GetNode()->SetParent(m_originalParent, true);
}

void EntityLogic::InternalSetVisible(bool visible) {
    GetNode()->SetActive(visible);
}

} // namespace framework

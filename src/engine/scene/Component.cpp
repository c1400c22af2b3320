/*
 * Drives a component's life cycle from its flags. Enabling and retiring set a flag and leave
 * SyncRunning to compare the wanted state with the current one, so OnEnable and OnDisable run only
 * on a change. Hooks go through one guarded call.
 */
#include "engine/scene/Component.h"

#include "base/Guard.h"
#include "engine/scene/Scene.h"

#include <typeinfo>

namespace engine {

void Component::FetchAhead(Pass pass, int /*hop*/) const {
    m_fetchlessPasses |= 1u << pass;
}

void Component::SleepIn(Pass pass) {
    if (m_passSlots[pass] < 0 || (m_sleepingPasses >> pass & 1)) return;
    m_sleepingPasses |= 1u << pass;
    Scene::Current().m_passes[pass][static_cast<std::size_t>(m_passSlots[pass])].SetAsleep(true);
}

// Does not check the slot: WakeIn comes here only with the sleep bit set, and SleepIn sets that
// only for a component with a slot.
void Component::Rouse(Pass pass) {
    m_sleepingPasses &= ~(1u << pass);
    Scene::Current().m_passes[pass][static_cast<std::size_t>(m_passSlots[pass])].SetAsleep(false);
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncRunning();
}

void Component::EnsureCreated() {
    if (m_created || m_destroying || !m_node->ActiveInHierarchy()) return;
    m_created = true;
    Call(&Component::OnCreate);
}

void Component::SyncRunning() {
    const bool wanted = m_created && m_enabled && !m_destroying && m_node->ActiveInHierarchy();
    if (wanted == m_running) return;
    // Set before the hook, so that an OnEnable that calls SetEnabled(false) sees itself running
    // and gets its OnDisable.
    m_running = wanted;
    if (wanted)
        Scene::Current().Enlist(*this);
    else
        Scene::Current().Delist(*this);
    Call(wanted ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    base::Guard(typeid(*this).name(), [&] { (this->*hook)(); });
}

void Component::Retire() {
    if (m_destroying) return;
    m_destroying = true;
    SyncRunning();
    if (m_created) Call(&Component::OnDestroy);
}

void Component::Bury() {
    if (!IsAlive()) return;
    m_destroying = true;
    Scene::Current().m_destroyed.emplace_back(this);
    EndLife();
}

void Destroy(Component* component) {
    if (!component || component->m_destroying) return;
    // Comes before the erase, so the last hooks still find the component on its node.
    component->Retire();
    std::erase(component->m_node->m_components, component);
    component->Bury();
}

} // namespace engine

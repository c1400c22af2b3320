/*
 * Runs through the pools in list order to update, empty or shut them down. The pools are held by
 * pointer, so sorting or growing the list leaves the addresses that callers hold valid.
 */
#include "framework/pool/ObjectPoolComponent.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace framework {

ObjectPoolBase* ObjectPoolComponent::GetObjectPool(const std::string& name) const {
    const auto found = std::ranges::find(m_pools, name, &ObjectPoolBase::Name);
    return found == m_pools.end() ? nullptr : found->get();
}

void ObjectPoolComponent::ReleaseAllUnused() {
    // The new order stays in force for later updates and lookups; pools of equal priority keep
    // their relative order.
    std::ranges::stable_sort(m_pools, {}, [](const auto& pool) { return pool->settings.priority; });
    for (size_t i = 0; i < m_pools.size(); ++i)
        m_pools[i]->ReleaseAllUnused();
}

// By index, here and above: what a release runs may create pools.
void ObjectPoolComponent::Update() {
    for (size_t i = 0; i < m_pools.size(); ++i)
        m_pools[i]->Update(engine::Time::UnscaledDelta());
}

void ObjectPoolComponent::OnShutdown() {
    for (size_t i = 0; i < m_pools.size(); ++i)
        m_pools[i]->Shutdown();
}

} // namespace framework

#include "framework/pool/ObjectPool.h"

#include "base/Guard.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace framework {

ObjectPoolBase::ObjectPoolBase(std::string name, bool allowMultiSpawn, PoolSettings settings)
    : settings(settings), m_name(std::move(name)), m_allowMultiSpawn(allowMultiSpawn) {}

int ObjectPoolBase::SpawnCount(const std::string& name) const {
    int count = 0;
    for (const auto& object : m_objects)
        if (object->m_name == name) count += object->m_spawnCount;
    return count;
}

ObjectBase* ObjectPoolBase::Add(std::unique_ptr<ObjectBase> object, bool spawned) {
    // Room is made first, so that the newcomer is still there for whoever registered it.
    if (Count() >= settings.capacity) ReleaseDownTo(settings.capacity - 1);
    object->m_spawnCount = spawned ? 1 : 0;
    object->m_lastUseTime = engine::Time::Realtime();
    return m_objects.emplace_back(std::move(object)).get();
}

ObjectBase* ObjectPoolBase::FindSpawnable(const std::string& name) const {
    for (const auto& object : m_objects)
        if ((m_allowMultiSpawn || object->m_spawnCount == 0) && object->m_name == name) return object.get();
    return nullptr;
}

ObjectBase* ObjectPoolBase::Take(const std::string& name) {
    ObjectBase* object = FindSpawnable(name);
    if (object) ++object->m_spawnCount;
    return object;
}

void ObjectPoolBase::Unspawn(const void* target) {
    // From the back: the address of a target that was destroyed may since have gone to a newer one.
    const auto found = std::find_if(m_objects.rbegin(), m_objects.rend(), [&](const auto& object) {
        return object->m_target == target && object->m_spawnCount > 0;
    });
    if (found == m_objects.rend()) throw std::logic_error(fmt::format("Pool '{}' has not handed that out.", m_name));
    --(*found)->m_spawnCount;
    (*found)->m_lastUseTime = engine::Time::Realtime();
    if (Count() > settings.capacity) Release();
}

void ObjectPoolBase::Release() {
    m_sinceRelease = 0;
    ReleaseDownTo(settings.capacity);
}

void ObjectPoolBase::ReleaseAllUnused() {
    ReleaseDownTo(0);
}

void ObjectPoolBase::ReleaseDownTo(int capacity) {
    const double expiredBefore = engine::Time::Realtime() - settings.expireTime;
    // One at a time, because releasing runs the game's code, which may use this pool.
    for (;;) {
        const auto idlest = std::ranges::min_element(m_objects, {}, [](const auto& object) {
            return std::pair(object->m_spawnCount > 0, object->m_lastUseTime);
        });
        if (idlest == m_objects.end() || (*idlest)->m_spawnCount > 0) return;
        if (Count() <= capacity && (*idlest)->m_lastUseTime > expiredBefore) return;
        const std::unique_ptr<ObjectBase> object = std::move(*idlest);
        m_objects.erase(idlest);
        base::Guard("releasing a pooled object", [&] { object->Release(false); });
    }
}

void ObjectPoolBase::Update(float realElapseSeconds) {
    m_sinceRelease += realElapseSeconds;
    if (m_sinceRelease >= settings.autoReleaseInterval) Release();
}

void ObjectPoolBase::Shutdown() {
    for (const auto& object : std::exchange(m_objects, {}))
        base::Guard("releasing a pooled object", [&] { object->Release(true); });
}

} // namespace framework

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

int ObjectPoolBase::Load() const {
    return settings.capacityOfIdle ? static_cast<int>(m_idle.size()) : Count();
}

ObjectBase* ObjectPoolBase::Add(std::unique_ptr<ObjectBase> object, bool spawned) {
    // Room is made first, so that the newcomer is still there for whoever registered it.
    if (Load() >= settings.capacity) ReleaseDownTo(settings.capacity - 1);
    object->m_spawnCount = spawned ? 1 : 0;
    object->m_lastUseTime = engine::Time::Realtime();
    if (!spawned) m_idle.push_back(object.get());
    m_byTarget[object->m_target].push_back(object.get());
    return m_objects.emplace_back(std::move(object)).get();
}

ObjectBase* ObjectPoolBase::FindSpawnable(const std::string& name) const {
    const auto idle =
        std::find_if(m_idle.rbegin(), m_idle.rend(), [&](auto* object) { return object->m_name == name; });
    if (idle != m_idle.rend()) return *idle;
    if (m_allowMultiSpawn)
        for (const auto& object : m_objects)
            if (object->m_name == name) return object.get();
    return nullptr;
}

ObjectBase* ObjectPoolBase::Take(const std::string& name) {
    ObjectBase* object = FindSpawnable(name);
    if (object && object->m_spawnCount++ == 0)
        m_idle.erase(std::next(std::find(m_idle.rbegin(), m_idle.rend(), object)).base());
    return object;
}

void ObjectPoolBase::Unspawn(const void* target) {
    ObjectBase* object = nullptr;
    if (const auto found = m_byTarget.find(target); found != m_byTarget.end())
        for (ObjectBase* each : found->second)
            if (each->m_spawnCount > 0) object = each;
    if (!object) throw std::logic_error(fmt::format("Pool '{}' has not handed that out.", m_name));
    if (--object->m_spawnCount == 0) m_idle.push_back(object);
    object->m_lastUseTime = engine::Time::Realtime();
    if (Load() > settings.capacity) Release();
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
    while (!m_idle.empty() && (Load() > capacity || m_idle.front()->m_lastUseTime <= expiredBefore)) {
        const auto idlest = std::ranges::find(m_objects, m_idle.front(), &std::unique_ptr<ObjectBase>::get);
        const std::unique_ptr<ObjectBase> object = std::move(*idlest);
        m_objects.erase(idlest);
        m_idle.erase(m_idle.begin());
        std::erase(m_byTarget[object->m_target], object.get());
        if (m_byTarget[object->m_target].empty()) m_byTarget.erase(object->m_target);
        base::Guard("releasing a pooled object", [&] { object->Release(false); });
    }
}

void ObjectPoolBase::Update(float realElapseSeconds) {
    m_sinceRelease += realElapseSeconds;
    if (m_sinceRelease >= settings.autoReleaseInterval) Release();
}

void ObjectPoolBase::Shutdown() {
    m_idle.clear();
    m_byTarget.clear();
    for (const auto& object : std::exchange(m_objects, {}))
        base::Guard("releasing a pooled object", [&] { object->Release(true); });
}

} // namespace framework

/*
 * Tracks each object in a slot list, by name and by target, and keeps the idle ones in two linked
 * lists, one for the whole pool and one per name. Take removes an object from the idle lists on
 * its first use, and Unspawn puts it back at their end after its last. The front of the pool's
 * list is therefore the longest idle, and ReleaseDownTo needs to look only there.
 */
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
        if (object && object->m_name == name) count += object->m_spawnCount;
    return count;
}

// What is measured against the capacity: with 16 in use and 3 idle it is 3 if only the idle count,
// otherwise 19.
int ObjectPoolBase::Load() const {
    return settings.capacityOfIdle ? m_idleCount : Count();
}

ObjectBase* ObjectPoolBase::Add(std::unique_ptr<ObjectBase> object, bool spawned) {
    // Room is made first, so that the newcomer is still there for whoever registered it.
    if (Load() >= settings.capacity) ReleaseDownTo(settings.capacity - 1);
    ObjectBase& added = *object;
    added.m_spawnCount = spawned ? 1 : 0;
    added.m_lastUseTime = engine::Time::Realtime();
    added.m_slot = m_objects.size();
    // Elements of an unordered_map keep their address when it grows, so this pointer holds until
    // Remove erases the name with its last object.
    added.m_named = &m_byName[added.m_name];
    ++added.m_named->objects;
    m_byTarget[added.m_target].push_back(&added);
    m_objects.push_back(std::move(object));
    if (!spawned) GoIdle(added);
    return &added;
}

// The idle object of that name that was used last.
ObjectBase* ObjectPoolBase::FindSpawnable(const std::string& name) const {
    const auto named = m_byName.find(name);
    if (named == m_byName.end()) return nullptr;
    if (named->second.idle.last) return named->second.idle.last;
    // With none idle, a multi-spawn pool shares the earliest registered object of that name,
    // though it is in use already.
    if (m_allowMultiSpawn)
        for (const auto& object : m_objects)
            if (object && object->m_name == name) return object.get();
    return nullptr;
}

ObjectBase* ObjectPoolBase::Take(const std::string& name) {
    ObjectBase* object = FindSpawnable(name);
    // Only the first user takes it off the idle lists; later sharers just raise the count.
    if (object && object->m_spawnCount++ == 0) LeaveIdle(*object);
    return object;
}

void ObjectPoolBase::Unspawn(const void* target) {
    ObjectBase* object = nullptr;
    // Objects may share a target, so the search passes over idle ones and settles on the latest
    // registered that is handed out.
    if (const auto found = m_byTarget.find(target); found != m_byTarget.end())
        for (ObjectBase* each : found->second)
            if (each->m_spawnCount > 0) object = each;
    if (!object) throw std::logic_error(fmt::format("Pool '{}' has not handed that out.", m_name));
    if (--object->m_spawnCount == 0) GoIdle(*object);
    // Must be set before the release below, or an object that was in use for longer than
    // expireTime would count as expired the moment it came back.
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

// Releases from the front while the load is too high or the front has expired. With a capacity of
// 16, 18 objects and 5 idle, none expired, two go. Objects in use are never released here, so the
// load may stay above the capacity once no idle ones are left.
void ObjectPoolBase::ReleaseDownTo(int capacity) {
    const double expiredBefore = engine::Time::Realtime() - settings.expireTime;
    // One at a time, because releasing runs the game's code, which may use this pool.
    while (m_idle.first && (Load() > capacity || m_idle.first->m_lastUseTime <= expiredBefore)) {
        // The object is out of every list before its Release runs, so code called from there
        // cannot be handed it again.
        const std::unique_ptr<ObjectBase> object = Remove(*m_idle.first);
        base::Guard("releasing a pooled object", [&] { object->Release(false); });
    }
}

void ObjectPoolBase::Update(float realElapseSeconds) {
    m_sinceRelease += realElapseSeconds;
    if (m_sinceRelease >= settings.autoReleaseInterval) Release();
}

void ObjectPoolBase::Shutdown() {
    m_idle = {};
    m_idleCount = 0;
    m_byName.clear();
    m_byTarget.clear();
    m_released = 0;
    // Releases objects in use as well. The list is emptied first, so a Release that calls back
    // into the pool finds nothing in it.
    for (const auto& object : std::exchange(m_objects, {}))
        if (object) base::Guard("releasing a pooled object", [&] { object->Release(true); });
}

void ObjectPoolBase::GoIdle(ObjectBase& object) {
    Append(m_idle, object, &ObjectBase::m_idle);
    Append(object.m_named->idle, object, &ObjectBase::m_idleByName);
    ++m_idleCount;
}

void ObjectPoolBase::LeaveIdle(ObjectBase& object) {
    Unlink(m_idle, object, &ObjectBase::m_idle);
    Unlink(object.m_named->idle, object, &ObjectBase::m_idleByName);
    --m_idleCount;
}

std::unique_ptr<ObjectBase> ObjectPoolBase::Remove(ObjectBase& object) {
    // Comes first because it needs the name's entry, which may be erased below.
    LeaveIdle(object);
    const auto sharers = m_byTarget.find(object.m_target);
    std::erase(sharers->second, &object);
    if (sharers->second.empty()) m_byTarget.erase(sharers);
    if (--object.m_named->objects == 0) m_byName.erase(object.m_name);

    std::unique_ptr<ObjectBase> removed = std::move(m_objects[object.m_slot]);
    // Squeezing only when more than half the slots are null spreads the cost of renumbering: of 10
    // slots, the fifth release leaves them alone (10 > 10 fails) and the sixth leaves 4, numbered
    // 0 to 3.
    if (++m_released * 2 > static_cast<int>(m_objects.size())) {
        std::erase(m_objects, nullptr);
        for (std::size_t slot = 0; slot < m_objects.size(); ++slot)
            m_objects[slot]->m_slot = slot;
        m_released = 0;
    }
    return removed;
}

// `links` picks which of an object's two pairs of neighbours to use, so the same code serves the
// pool's list and a name's list.
void ObjectPoolBase::Append(IdleList& list, ObjectBase& object, ObjectBase::Links ObjectBase::* links) {
    object.*links = {list.last, nullptr};
    (list.last ? (list.last->*links).next : list.first) = &object;
    list.last = &object;
}

// A missing neighbour means that the object was at that end, so the list's own end is moved
// instead.
void ObjectPoolBase::Unlink(IdleList& list, ObjectBase& object, ObjectBase::Links ObjectBase::* links) {
    const auto [previous, next] = object.*links;
    (previous ? (previous->*links).next : list.first) = next;
    (next ? (next->*links).previous : list.last) = previous;
    object.*links = {};
}

} // namespace framework

// Pools of costly things (instances, textures, collections) that are kept for a while after use. A pool owns its
// objects and lets go of an idle one once it has expired, or when it holds more than its capacity, the
// longest idle first. ObjectPoolComponent owns the pools. Times are unscaled seconds.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace framework {

class ObjectBase {
public:
    virtual ~ObjectBase() = default;

    // What Spawn finds it by. Several objects may share one.
    const std::string& Name() const { return m_name; }
    int SpawnCount() const { return m_spawnCount; }

protected:
    // `target` is the thing that users are given, and give back. The pool only compares the address.
    ObjectBase(std::string name, const void* target) : m_name(std::move(name)), m_target(target) {}

    // The pool is letting go of it.
    virtual void Release(bool isShutdown) = 0;

private:
    friend class ObjectPoolBase;

    // The neighbours of an idle object in a list of the pool's idle objects, the longest idle first.
    struct Links {
        ObjectBase* previous = nullptr;
        ObjectBase* next = nullptr;
    };
    // The ends of such a list.
    struct IdleList {
        ObjectBase* first = nullptr;
        ObjectBase* last = nullptr;
    };
    // What the pool keeps for each name, which its objects of that name point to.
    struct Named {
        IdleList idle;
        int objects = 0;
    };

    std::string m_name;
    const void* m_target;
    int m_spawnCount = 0;
    double m_lastUseTime = 0;
    std::size_t m_slot = 0; // Its place in the pool's list of objects.
    Links m_idle;           // Among all the idle objects,
    Links m_idleByName;     // and among those of its name.
    Named* m_named = nullptr;
};

struct PoolSettings {
    float autoReleaseInterval = 60; // How often the pool looks for what to let go.
    int capacity = 16;
    float expireTime = 60;
    int priority = 0; // Pools are emptied from the lowest up.
    // The capacity counts only idle objects. Otherwise a crowd larger than it would be made and destroyed one by one.
    bool capacityOfIdle = false;
};

class ObjectPoolBase {
public:
    ObjectPoolBase(std::string name, bool allowMultiSpawn, PoolSettings settings);
    virtual ~ObjectPoolBase() = default;

    PoolSettings settings;

    const std::string& Name() const { return m_name; }
    int Count() const { return static_cast<int>(m_objects.size()) - m_released; }
    // How many times objects of that name are handed out now.
    int SpawnCount(const std::string& name) const;
    // Throws unless the target is one that is handed out.
    void Unspawn(const void* target);

    void Release();
    void ReleaseAllUnused();

protected:
    ObjectBase* Add(std::unique_ptr<ObjectBase> object, bool spawned);
    ObjectBase* Take(const std::string& name);

private:
    friend class ObjectPoolComponent;

    using IdleList = ObjectBase::IdleList;

    ObjectBase* FindSpawnable(const std::string& name) const;
    int Load() const;
    void ReleaseDownTo(int capacity);
    void Update(float realElapseSeconds);
    void Shutdown();

    void GoIdle(ObjectBase& object);
    void LeaveIdle(ObjectBase& object);
    // Takes an idle object out of the pool.
    std::unique_ptr<ObjectBase> Remove(ObjectBase& object);
    static void Append(IdleList& list, ObjectBase& object, ObjectBase::Links ObjectBase::* links);
    static void Unlink(IdleList& list, ObjectBase& object, ObjectBase::Links ObjectBase::* links);

    std::string m_name;
    bool m_allowMultiSpawn;
    float m_sinceRelease = 0;
    // In the order they came. A released object leaves a null, and the nulls are squeezed out once they are half.
    std::vector<std::unique_ptr<ObjectBase>> m_objects;
    int m_released = 0;
    // In a crowd a pool holds hundreds of objects, and every frame some go idle and others are taken: so the idle are
    // kept in lists that neither a spawn nor a release has to search.
    IdleList m_idle;
    int m_idleCount = 0;
    std::unordered_map<std::string, ObjectBase::Named> m_byName;
    // The address of a target that was destroyed may since have gone to a newer one, which then comes last.
    std::unordered_map<const void*, std::vector<ObjectBase*>> m_byTarget;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;

    T* Register(std::unique_ptr<T> object, bool spawned) { return static_cast<T*>(Add(std::move(object), spawned)); }
    // Null if no object of that name is free; in a multi-spawn pool they all are.
    T* Spawn(const std::string& name) { return static_cast<T*>(Take(name)); }
};

} // namespace framework

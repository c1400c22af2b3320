// Owns the object pools for the life of the client and gives each its turn to let go of idle objects.
#pragma once

#include "framework/FrameworkComponent.h"
#include "framework/pool/ObjectPool.h"

namespace framework {

class ObjectPoolComponent : public FrameworkComponent {
public:
    // Each object has one user at a time.
    template <class T>
    ObjectPool<T>* CreateSingleSpawnObjectPool(std::string name, PoolSettings settings = {}) {
        return Create<T>(std::move(name), false, settings);
    }
    // Each object is shared, and its users are counted.
    template <class T>
    ObjectPool<T>* CreateMultiSpawnObjectPool(std::string name, PoolSettings settings = {}) {
        return Create<T>(std::move(name), true, settings);
    }

    ObjectPoolBase* GetObjectPool(const std::string& name) const;
    void ReleaseAllUnused();

protected:
    void Update() override;
    void OnShutdown() override;

private:
    template <class T>
    ObjectPool<T>* Create(std::string name, bool allowMultiSpawn, PoolSettings settings) {
        m_pools.push_back(std::make_unique<ObjectPool<T>>(std::move(name), allowMultiSpawn, settings));
        return static_cast<ObjectPool<T>*>(m_pools.back().get());
    }

    std::vector<std::unique_ptr<ObjectPoolBase>> m_pools;
};

} // namespace framework

// What the asset object pool and the remote bundles have in common: clones of assets, lent out under a number and kept
// for reuse when they come back.
#pragma once

#include "base/Ref.h"
#include "base/Task.h"
#include "engine/asset/Assets.h"
#include "engine/layout/Reflect.h"
#include "engine/render/Sprite.h"
#include "framework/FrameworkComponent.h"
#include "framework/pool/ObjectPool.h"

#include <map>

namespace startup {

// A clone of a template or of a picture; neither, where a load has failed.
struct AssetObject {
    base::Ref<engine::Node> node = {};
    engine::SpritePtr texture = {};

    // Throws if the asset is of neither kind.
    static AssetObject CloneOf(const engine::Asset& asset);
};

class AssetInstanceObject : public framework::ObjectBase {
public:
    // Throws if there is no asset.
    AssetInstanceObject(std::string name, engine::Asset asset, AssetObject clone);

    const AssetObject& Target() const { return m_target; }

protected:
    // Destroys the clone and unloads the asset.
    void Release(bool isShutdown) override;

private:
    engine::Asset m_AssetObject;
    AssetObject m_target;
};

// One whose asset came from a bundle file, and so is not the resource component's to unload.
class AssetBundleInstanceObject : public AssetInstanceObject {
public:
    using AssetInstanceObject::AssetInstanceObject;

private:
    void Release(bool) override { engine::Destroy(Target().node.Get()); }
};

// A bundle file is an archive; this is its entry that is named like the file, extensions apart. Fails if there is none.
base::Task<engine::Asset> LoadBundleAsset(std::string bundlePath);

class InstancePoolComponent : public framework::FrameworkComponent {
    VORLEK_COMPONENT(InstancePoolComponent, framework::FrameworkComponent);

public:
    float& InstanceAutoReleaseInterval() { return m_InstancePool->settings.autoReleaseInterval; }
    int& InstanceCapacity() { return m_InstancePool->settings.capacity; }
    float& InstanceExpireTime() { return m_InstancePool->settings.expireTime; }
    int& InstancePriority() { return m_InstancePool->settings.priority; }

protected:
    void CreatePool(std::string name);

    // Each answers a clone that is now in use; the first null if none of that name is idle.
    const AssetInstanceObject* SpawnIdle(const std::string& name);
    template <class Instance>
    const AssetInstanceObject* SpawnNew(const std::string& name, const engine::Asset& asset) {
        return m_InstancePool->Register(std::make_unique<Instance>(name, asset, AssetObject::CloneOf(asset)), true);
    }

    // Deactivates the clone lent under that number, if there is one, and puts it back in the pool.
    void TakeBack(int id);

    std::map<int, const AssetInstanceObject*> m_AssetObjectToLoad;

private:
    void OnShutdown() override { m_AssetObjectToLoad.clear(); }

    // What the pool starts with.
    float m_InstanceAutoReleaseInterval = 5;
    int m_InstanceCapacity = 16;
    float m_InstanceExpireTime = 60;
    int m_InstancePriority = 0;
    VORLEK_PROPERTIES(m_InstanceAutoReleaseInterval, m_InstanceCapacity, m_InstanceExpireTime, m_InstancePriority);

    framework::ObjectPool<AssetInstanceObject>* m_InstancePool = nullptr;
};

} // namespace startup

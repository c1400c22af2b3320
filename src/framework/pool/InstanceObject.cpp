/*
 * Ties a pooled object to a node and the asset it was made from, so that both go together when the
 * pool releases it.
 */
#include "framework/pool/InstanceObject.h"

#include "engine/layout/Prefab.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {

InstanceObject::InstanceObject(std::string assetName, engine::Asset asset, engine::Node* instance)
    : ObjectBase(std::move(assetName), instance), m_asset(std::move(asset)), m_instance(instance) {}

engine::Node* InstanceObject::Instance() const {
    return m_instance;
}

engine::Node* InstanceObject::SpawnFrom(ObjectPool<InstanceObject>& pool, const std::string& assetName) {
    // Spawn marks what it returns as in use, so in a single-spawn pool each turn that meets a
    // destroyed node moves on to another object.
    while (const InstanceObject* object = pool.Spawn(assetName))
        if (object->Instance()) return object->Instance();
    return nullptr;
}

void InstanceObject::Release(bool) {
    Registry::Get<ResourceComponent>().UnloadAsset(m_asset);
    engine::Destroy(Instance());
}

engine::Node* InstantiateAsset(const engine::Asset& asset, engine::Node* parent) {
    const auto prefab = asset.As<const engine::Prefab>();
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

} // namespace framework

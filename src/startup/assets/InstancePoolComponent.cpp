/*
 * Makes the clones that a pool lends out and takes them back. An asset is cloned into an
 * AssetObject, a picture or a node, which an AssetInstanceObject keeps together with the asset
 * itself. Derived components enter each loan in m_AssetObjectToLoad, and TakeBack uses that entry
 * to return the instance. CreatePool has to run before the other pool methods.
 */
#include "startup/assets/InstancePoolComponent.h"

#include "engine/net/Http.h"
#include "engine/render/Bitmap.h"
#include "framework/pool/InstanceObject.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/Archive.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntry.h"

#include <filesystem>

namespace startup {

AssetObject AssetObject::CloneOf(const engine::Asset& asset) {
    // Pictures are tried first. The copy gets its pixels from the original through the callback.
    if (const auto texture = asset.As<engine::Sprite>())
        return {.texture =
                    std::make_shared<engine::Sprite>(texture->Info(), [texture] { return texture->LoadPixels(); })};
    if (engine::Node* node = framework::InstantiateAsset(asset)) return {node};
    throw std::invalid_argument("Asset is invalid.");
}

// The pool knows it by its own address, which stays unique even if somebody destroys the clone.
AssetInstanceObject::AssetInstanceObject(std::string name, engine::Asset asset, AssetObject clone)
    : ObjectBase(std::move(name), this), m_AssetObject(std::move(asset)), m_target(std::move(clone)) {
    if (!m_AssetObject) throw std::invalid_argument("Asset is invalid.");
}

void AssetInstanceObject::Release(bool) {
    GameEntry::Resource()->UnloadAsset(m_AssetObject);
    engine::Destroy(m_target.node.Get());
}

// The path is a copy that lives as long as the coroutine. Names match without folder and
// extension: "/data/hero.bundle" finds "art/hero.png". The first match wins.
base::Task<engine::Asset> LoadBundleAsset(std::string bundlePath) {
    const auto file = co_await engine::Http::Send({.url = "file://" + bundlePath, .allowLocalFile = true});
    if (!file.Ok()) throw std::runtime_error(file.error);
    for (auto& [name, bytes] : framework::ReadArchive(file.body))
        if (std::filesystem::path(name).stem() == std::filesystem::path(bundlePath).stem())
            co_return engine::Assets::Make(name, std::move(bytes));
    throw std::runtime_error("The bundle holds no asset of its own name.");
}

void InstancePoolComponent::CreatePool(std::string name) {
    m_InstancePool = GameEntry::ObjectPool()->CreateSingleSpawnObjectPool<AssetInstanceObject>(
        std::move(name), {m_InstanceAutoReleaseInterval, m_InstanceCapacity, m_InstanceExpireTime, m_InstancePriority});
}

// A picture clone has no node, so testing the node alone would pass over it. Null tells the caller
// to load.
const AssetInstanceObject* InstancePoolComponent::SpawnIdle(const std::string& name) {
    // A clone dies with the parent that its last user gave it.
    while (const AssetInstanceObject* instance = m_InstancePool->Spawn(name))
        if (instance->Target().node || instance->Target().texture) return instance;
    return nullptr;
}

void InstancePoolComponent::TakeBack(int id) {
    // Finds and removes the loan in one step, so a second call with the same id, or one with the
    // failure id 0, does nothing.
    const auto lent = m_AssetObjectToLoad.extract(id);
    if (!lent) return;
    // Switched off while the instance is still lent, since Unspawn may release it.
    if (engine::Node* node = lent.mapped()->Target().node) node->SetActive(false);
    m_InstancePool->Unspawn(lent.mapped());
}

} // namespace startup

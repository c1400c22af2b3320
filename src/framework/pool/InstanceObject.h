// A pooled instance of an asset: a form, an entity or any other node, named after the asset's path. Releasing it
// destroys the node and unloads the asset.
#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/asset/Assets.h"
#include "framework/pool/ObjectPool.h"

namespace engine {
class Node;
}

namespace framework {

class InstanceObject : public ObjectBase {
public:
    InstanceObject(std::string assetName, engine::Asset asset, engine::Node* instance);

    // Null if somebody else has destroyed it.
    engine::Node* Instance() const;
    // An idle instance of that asset which still exists, or null.
    static engine::Node* SpawnFrom(ObjectPool<InstanceObject>& pool, const std::string& assetName);

protected:
    void Release(bool isShutdown) override;

    engine::Asset m_asset;

private:
    base::Ref<engine::Node> m_instance;
};

// A new instance of a layout or template under `parent`. Null if the asset is neither.
engine::Node* InstantiateAsset(const engine::Asset& asset, engine::Node* parent = nullptr);

} // namespace framework

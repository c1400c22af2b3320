/*
 * Answers each request for a clone from the idle ones in the pool, or loads the asset first,
 * through the resource component or from a bundle file. The request travels as one AssetObjectInfo
 * through whichever path it takes. A loaded asset passes OnLoaded, which makes the pool object,
 * and then Lend, which books the loan and calls back; failures end in OnFailed. An id is thus in
 * the loading list until its load ends, and in the loan list from Lend until it is taken back.
 */
#include "startup/assets/AssetObjectComponent.h"

#include "base/Log.h"
#include "engine/layout/Prefab.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntry.h"

namespace startup {
namespace {

constexpr int kLoadPriority = 80;
// The status logged for failures that carry no LoadResourceStatus: a bundle that cannot be read,
// or an asset of the wrong type.
constexpr char kAssetError[] = "AssetError";

} // namespace

// SpawnIdle uses this pool, so requests may come only after this has run.
void AssetObjectComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    CreatePool("Asset Object Pool");
}

int AssetObjectComponent::LoadAssetAsync(const std::string& strPath, std::string_view, const std::type_info& assetType,
                                         LoadAssetObjectComplete loadAssetObjectComplete) {
    // Counted up before use, so the first id is 1 and 0 stays free to mean failure.
    return Request({++s_SerialId, strPath, false, &assetType, std::move(loadAssetObjectComplete)});
}

int AssetObjectComponent::LoadAssetAsyncWithOtherBundle(const std::string& strPath, std::string_view,
                                                        const std::type_info& assetType,
                                                        LoadAssetObjectComplete loadAssetObjectComplete) {
    return Request({++s_SerialId, strPath, true, &assetType, std::move(loadAssetObjectComplete)});
}

int AssetObjectComponent::Request(AssetObjectInfo info) {
    if (const AssetInstanceObject* idle = SpawnIdle(info.AssetObjectName)) {
        Lend(info, idle);
        return info.SerialId;
    }

    // Entered before the load starts: if the load ended within the call, its erase would otherwise
    // come first and the entry would stay. Two requests for one path have an entry each, and each
    // loads for itself.
    m_AssetObjectBeingLoaded[info.SerialId] = info.AssetObjectName;
    // Both callbacks copy the request, as the parameter is gone once this function returns.
    const auto onSuccess = [this, info](auto&, const engine::Asset& asset, float, auto&) { OnLoaded(info, asset); };
    const auto onFailure = [this, info](auto&, framework::LoadResourceStatus status, const std::string& why, auto&) {
        OnFailed(info, base::EnumName(status), why);
    };
    if (info.IsLoadOtherBundle)
        LoadFromBundle(info);
    else
        GameEntry::Resource()->LoadAsset(info.AssetObjectName, {{this, onSuccess}, {this, onFailure}}, {},
                                         kLoadPriority);
    return info.SerialId;
}

// Takes the request by value, because the coroutine still needs it after Request has returned.
base::Task<> AssetObjectComponent::LoadFromBundle(AssetObjectInfo info) {
    engine::Asset asset;
    try {
        asset = co_await LoadBundleAsset(info.AssetObjectName);
    } catch (const std::exception& error) {
        co_return OnFailed(info, kAssetError, error.what());
    }
    // Outside the try, so that an exception from the user's callback is not taken for a failed
    // load.
    OnLoaded(info, asset);
}

void AssetObjectComponent::OnLoaded(const AssetObjectInfo& info, const engine::Asset& asset) {
    // The types must be identical; a derived type is refused as well.
    if (asset.Type() != *info.assetType)
        return OnFailed(info, kAssetError, "The asset is no " + base::TypeName(*info.assetType) + ".");
    // Done before Lend, so inside the callback the id no longer counts as loading.
    m_AssetObjectBeingLoaded.erase(info.SerialId);
    Lend(info, info.IsLoadOtherBundle ? SpawnNew<AssetBundleInstanceObject>(info.AssetObjectName, asset)
                                      : SpawnNew<AssetInstanceObject>(info.AssetObjectName, asset));
}

void AssetObjectComponent::OnFailed(const AssetObjectInfo& info, std::string_view status,
                                    const std::string& errorMessage) {
    m_AssetObjectBeingLoaded.erase(info.SerialId);
    info.onComplete(false, {}, 0);
    base::Log(base::LogLevel::Error, "Load assetObject failure, asset name '{}', status '{}' , error message '{}'.",
              info.AssetObjectName, status, errorMessage);
}

void AssetObjectComponent::Lend(const AssetObjectInfo& info, const AssetInstanceObject* instance) {
    // Booked before the callback, which may already give the clone back by this id.
    m_AssetObjectToLoad[info.SerialId] = instance;
    // A copy: the callback may recycle it, and a full pool would then let it go.
    info.onComplete(true, AssetObject(instance->Target()), info.SerialId);
}

// The list is keyed by id, so finding a name means going through the loads. Clones already lent do
// not count.
bool AssetObjectComponent::IsLoadingAssetObject(const std::string& assetObjectName) const {
    return std::ranges::any_of(m_AssetObjectBeingLoaded,
                               [&](const auto& load) { return load.second == assetObjectName; });
}

namespace AssetObjectComponentExtension {

int LoadGameObject(const std::string& strPath, std::string_view strShowName, LoadAssetObjectComplete onComplete) {
    return GameEntry::AssetObject()->LoadAssetAsync(strPath, strShowName, typeid(engine::Prefab),
                                                    std::move(onComplete));
}

// The caller finds the picture in the clone's `texture`; its `node` stays empty.
int LoadTexture2D(const std::string& strPath, std::string_view strShowName, LoadAssetObjectComplete onComplete) {
    return GameEntry::AssetObject()->LoadAssetAsync(strPath, strShowName, typeid(engine::Sprite),
                                                    std::move(onComplete));
}

void LoadAnimatorControllerCollection(int, const std::string&, std::string_view, const LoadAssetObjectComplete&) {}

} // namespace AssetObjectComponentExtension
} // namespace startup

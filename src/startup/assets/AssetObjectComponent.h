// Lends out clones of templates and pictures by serial id. A reused clone arrives as its last user left it, switched
// off, and the caller activates and places it. There is one for the life of the client: GameEntry::AssetObject().
#pragma once

#include "base/Delegate.h"
#include "startup/assets/InstancePoolComponent.h"

namespace startup {

// Success, the clone, and the serial id, which is 0 on failure.
using LoadAssetObjectComplete = base::Action<bool, const AssetObject&, int>;

class AssetObjectComponent : public InstancePoolComponent {
    VORLEK_COMPONENT(AssetObjectComponent, InstancePoolComponent);

public:
    // Answers the serial id, from 1 up. With an idle clone at hand the callback runs before this returns. Nothing
    // depends on the show name.
    int LoadAssetAsync(const std::string& strPath, std::string_view strShowName, const std::type_info& assetType,
                       LoadAssetObjectComplete loadAssetObjectComplete);
    // The same, but `strPath` is a bundle file on the device.
    int LoadAssetAsyncWithOtherBundle(const std::string& strPath, std::string_view strShowName,
                                      const std::type_info& assetType, LoadAssetObjectComplete loadAssetObjectComplete);

    void RecycleAsset(int serialId) { TakeBack(serialId); }
    void HideObject(int serialId) { TakeBack(serialId); }

    bool IsLoadingAssetObjectById(int serialId) const { return m_AssetObjectBeingLoaded.contains(serialId); }
    bool IsLoadingAssetObject(const std::string& assetObjectName) const;

protected:
    void OnCreate() override;

private:
    struct AssetObjectInfo {
        int SerialId;
        std::string AssetObjectName;
        bool IsLoadOtherBundle;
        const std::type_info* assetType;
        LoadAssetObjectComplete onComplete;
    };

    int Request(AssetObjectInfo info);
    base::Task<> LoadFromBundle(AssetObjectInfo info);
    void OnLoaded(const AssetObjectInfo& info, const engine::Asset& asset);
    void OnFailed(const AssetObjectInfo& info, std::string_view status, const std::string& errorMessage);
    void Lend(const AssetObjectInfo& info, const AssetInstanceObject* instance);

    int s_SerialId = 0;
    std::map<int, std::string> m_AssetObjectBeingLoaded;
};

namespace AssetObjectComponentExtension {

int LoadGameObject(const std::string& strPath, std::string_view strShowName, LoadAssetObjectComplete onComplete);
int LoadTexture2D(const std::string& strPath, std::string_view strShowName, LoadAssetObjectComplete onComplete);
// Controllers are not pooled: this neither loads nor calls back.
void LoadAnimatorControllerCollection(int nLoadSerial, const std::string& strPath, std::string_view strShowName,
                                      const LoadAssetObjectComplete& onComplete);

} // namespace AssetObjectComponentExtension
} // namespace startup

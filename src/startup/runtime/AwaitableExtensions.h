// The framework's operations as tasks. All but the asset loads are completed by framework events, so SubscribeEvent
// must have run. A wait has no time-out, and one whose operation is cancelled never ends.
#pragma once

#include "base/Any.h"
#include "base/Pool.h"
#include "base/Task.h"
#include "engine/asset/Assets.h"
#include "engine/net/HttpMessage.h"
#include "framework/entity/EntityLogic.h"

namespace framework {
class UIForm;
}

namespace ui {
enum class EUIFormId;
struct UIFormData;
} // namespace ui

namespace startup {

class EntityData;

// The two results are cleared once no awaited request of their kind is outstanding: read them before the next wait.
struct DownLoadResult : base::Poolable {
    bool IsError = false;
    std::string ErrorMessage;
    base::Any UserData;

    static std::shared_ptr<DownLoadResult> Create(bool isError, std::string errorMessage, base::Any userData);
    void Clear() override;
};

struct WebResult : base::Poolable {
    std::optional<std::string> Bytes;
    bool IsError = false;
    std::string ErrorMessage;
    base::Any UserData;

    static std::shared_ptr<WebResult> Create(std::optional<std::string> bytes, bool isError, std::string errorMessage,
                                             base::Any userData);
    WebResult& Init(std::optional<std::string> bytes, bool isError, std::string errorMessage, base::Any userData);
    void Clear() override { Init({}, false, {}, {}); }
};

namespace AwaitableExtensions {

// Its handlers also hide the loading spinner whenever a form opens or fails to, awaited or not.
void SubscribeEvent();

// Null, at once, if nothing was opened. The failure of these three is an exception with the framework's message.
base::Task<framework::UIForm*> OpenUIFormAsync(ui::EUIFormId uiFormId, std::shared_ptr<ui::UIFormData> userData = {});
// Creates the group on first use. Throws at once if that id is awaited already.
base::Task<framework::Entity*> ShowEntityAsync(framework::EntityLogicType logicType, const std::string& entityGroup,
                                               const std::shared_ptr<EntityData>& data, int priority = 1);
// Succeeds only if `userData` is an EntityData with the same id.
base::Task<framework::Entity*> ShowEntityAsync(int entityId, framework::EntityLogicType entityLogicType,
                                               const std::string& entityAssetName, const std::string& entityGroupName,
                                               int priority, base::Any userData);
base::Task<bool> LoadSceneAsync(const std::string& sceneAssetName);

// Fails if the asset is missing or is no `type`.
base::Task<engine::Asset> LoadAssetAsync(const std::string& assetName, const std::type_info& type);

template <class T>
base::Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName) {
    co_return (co_await LoadAssetAsync(assetName, typeid(T))).template As<T>();
}

// Waits for all of them, then fails as the first that failed.
template <class T>
base::Task<std::optional<std::vector<std::shared_ptr<T>>>>
LoadAssetsAsync(std::optional<std::vector<std::string>> assetName) {
    if (!assetName) co_return std::nullopt;
    std::vector<base::Task<std::shared_ptr<T>>> loads;
    for (const std::string& name : *assetName)
        loads.push_back(LoadAssetAsync<T>(name));
    co_return co_await base::WhenAll(std::move(loads));
}

// These three do not fail: the result says how it went.
base::Task<std::shared_ptr<WebResult>> AddWebRequestAsync(const std::string& webRequestUri,
                                                          std::optional<engine::HttpFields> wwwForm = std::nullopt,
                                                          base::Any userdata = {});
base::Task<std::shared_ptr<WebResult>> AddWebRequestAsync(const std::string& webRequestUri, std::string postData,
                                                          base::Any userdata = {});
base::Task<std::shared_ptr<DownLoadResult>> AddDownloadAsync(const std::string& downloadPath,
                                                             const std::string& downloadUri, base::Any userdata = {});

} // namespace AwaitableExtensions
} // namespace startup

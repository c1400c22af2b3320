#include "startup/runtime/AwaitableExtensions.h"

#include "base/Context.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityEvents.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "framework/net/WebRequestComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/ui/UIEvents.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/EntityData.h"
#include "ui/UIExtension.h"
#include "ui/form/UIRoot.h"

#include <fmt/format.h>

namespace startup {

std::shared_ptr<DownLoadResult> DownLoadResult::Create(bool isError, std::string errorMessage, base::Any userData) {
    auto result = base::Acquire<DownLoadResult>();
    result->IsError = isError;
    result->ErrorMessage = std::move(errorMessage);
    result->UserData = std::move(userData);
    return result;
}

void DownLoadResult::Clear() {
    IsError = false;
    ErrorMessage.clear();
    UserData = {};
}

std::shared_ptr<WebResult> WebResult::Create(std::optional<std::string> bytes, bool isError, std::string errorMessage,
                                             base::Any userData) {
    auto result = base::Acquire<WebResult>();
    result->Init(std::move(bytes), isError, std::move(errorMessage), std::move(userData));
    return result;
}

WebResult& WebResult::Init(std::optional<std::string> bytes, bool isError, std::string errorMessage,
                           base::Any userData) {
    Bytes = std::move(bytes);
    IsError = isError;
    ErrorMessage = std::move(errorMessage);
    UserData = std::move(userData);
    return *this;
}

namespace AwaitableExtensions {
namespace {

using namespace framework;

// Waits by the key that their event carries.
template <class Key, class Result>
class Waits {
public:
    // `start` begins the operation, unless that key is awaited already.
    base::Task<Result> Add(const Key& key, const std::function<void()>& start = [] {}) {
        if (m_waits.contains(key))
            throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
        start();
        return m_waits[key].GetTask();
    }
    void Complete(const Key& key, Result result) {
        if (const auto wait = m_waits.extract(key)) wait.mapped().SetResult(result);
    }
    void Fail(const Key& key, const std::string& message) {
        if (const auto wait = m_waits.extract(key)) wait.mapped().SetException(std::runtime_error(message));
    }

private:
    std::map<Key, base::Completion<Result>> m_waits;
};

// Travels as a request's user data, and brings back the caller's own and the wait.
template <class T>
struct AwaitDataWrap {
    base::Any UserData;
    base::Completion<std::shared_ptr<T>> Source = {};
};

// The awaited requests of one kind, and the results handed out since there last were none.
template <class T>
class Requests {
public:
    // `start` is given the request's user data, and answers its serial id.
    base::Task<std::shared_ptr<T>> Add(base::Any userData, const std::function<int(base::Any)>& start) {
        const AwaitDataWrap<T> wrap{std::move(userData)};
        m_serialIds.insert(start(wrap));
        return wrap.Source.GetTask();
    }

    template <class... Outcome>
    void Finish(int serialId, const base::Any& userData, const Outcome&... outcome) {
        if (!m_serialIds.contains(serialId)) return;
        if (const auto wrap = userData.TryAs<AwaitDataWrap<T>>()) {
            m_delayRelease.push_back(T::Create(outcome..., wrap->UserData));
            wrap->Source.SetResult(m_delayRelease.back());
        }
        m_serialIds.erase(serialId);
        if (!m_serialIds.empty()) return;
        for (const auto& result : std::exchange(m_delayRelease, {}))
            base::Release(result);
    }

private:
    std::set<int> m_serialIds;
    std::vector<std::shared_ptr<T>> m_delayRelease;
};

void HideSpinner() {
    if (UIInitRootForm* root = ui::UIExtension::TolvUIInitRootForm()) root->CloseLoadingUI();
}

struct State : base::Object {
    Waits<int, UIForm*> s_UIFormTcs;
    Waits<int, Entity*> s_EntityTcs;
    Waits<std::string, bool> s_SceneTcs;
    Requests<WebResult> webRequests;
    Requests<DownLoadResult> downloads;

    void On(const OpenUIFormSuccessEventArgs& e) {
        s_UIFormTcs.Complete(e.SerialId, e.UIForm);
        // These never showed the spinner, so whatever shows it now is another form's.
        const auto data = e.UserData.Shared<ui::UIFormData>();
        if (data &&
            (data->IsPreloadOpen || std::ranges::count(ui::UIExtension::NotShowUILoadingFormIds, data->EUIFormId)))
            return;
        HideSpinner();
    }
    void On(const OpenUIFormFailureEventArgs& e) {
        s_UIFormTcs.Fail(e.SerialId, e.ErrorMessage);
        HideSpinner();
    }
    void On(const ShowEntitySuccessEventArgs& e) {
        // An entity that hid itself at once has released its data, id and all.
        if (const auto data = e.UserData.Shared<EntityData>())
            s_EntityTcs.Complete(data->IsAlive() ? data->Id() : e.EntityId, e.Entity);
    }
    void On(const ShowEntityFailureEventArgs& e) { s_EntityTcs.Fail(e.EntityId, e.ErrorMessage); }
    void On(const LoadSceneSuccessEventArgs& e) { s_SceneTcs.Complete(e.SceneAssetName, true); }
    void On(const LoadSceneFailureEventArgs& e) { s_SceneTcs.Fail(e.SceneAssetName, e.ErrorMessage); }
    void On(const WebRequestSuccessEventArgs& e) {
        webRequests.Finish(e.SerialId, e.UserData, e.WebResponseBytes, false, "");
    }
    void On(const WebRequestFailureEventArgs& e) {
        webRequests.Finish(e.SerialId, e.UserData, std::nullopt, true, e.ErrorMessage);
    }
    void On(const DownloadSuccessEventArgs& e) { downloads.Finish(e.SerialId, e.UserData, false, ""); }
    void On(const DownloadFailureEventArgs& e) { downloads.Finish(e.SerialId, e.UserData, true, e.ErrorMessage); }

    template <class... Event>
    void Subscribe() {
        (GameEntry::Event()->Subscribe<Event>({this, static_cast<void (State::*)(const Event&)>(&State::On)}), ...);
    }
};

State& Pending() {
    return base::Static<State>();
}

base::Task<std::shared_ptr<WebResult>> Send(WebRequest request, base::Any userData) {
    return Pending().webRequests.Add(std::move(userData), [&](base::Any wrap) {
        request.userData = std::move(wrap);
        return GameEntry::WebRequest()->AddWebRequest(std::move(request));
    });
}

} // namespace

void SubscribeEvent() {
    Pending()
        .Subscribe<OpenUIFormSuccessEventArgs, OpenUIFormFailureEventArgs, ShowEntitySuccessEventArgs,
                   ShowEntityFailureEventArgs, LoadSceneSuccessEventArgs, LoadSceneFailureEventArgs,
                   WebRequestSuccessEventArgs, WebRequestFailureEventArgs, DownloadSuccessEventArgs,
                   DownloadFailureEventArgs>();
}

base::Task<UIForm*> OpenUIFormAsync(ui::EUIFormId uiFormId, ui::UIFormDataPtr userData) {
    const int serialId = ui::UIExtension::OpenUI(uiFormId, std::move(userData));
    return serialId == 0 ? base::FromResult<UIForm*>(nullptr) : Pending().s_UIFormTcs.Add(serialId);
}

base::Task<Entity*> ShowEntityAsync(EntityLogicType logicType, const std::string& entityGroup,
                                    const EntityDataPtr& data, int priority) {
    return Pending().s_EntityTcs.Add(
        base::Deref(data).Id(), [&] { EntityComponentExtension::ShowEntity(logicType, entityGroup, priority, data); });
}

base::Task<Entity*> ShowEntityAsync(int entityId, EntityLogicType entityLogicType, const std::string& entityAssetName,
                                    const std::string& entityGroupName, int priority, base::Any userData) {
    EntityComponentExtension::EnsureEntityGroup(entityGroupName);
    return Pending().s_EntityTcs.Add(entityId, [&] {
        GameEntry::Entity()->ShowEntity(entityId, entityLogicType, entityAssetName, entityGroupName, priority,
                                        userData);
    });
}

base::Task<bool> LoadSceneAsync(const std::string& sceneAssetName) {
    return Pending().s_SceneTcs.Add(sceneAssetName, [&] { GameEntry::Scene()->LoadScene(sceneAssetName); });
}

base::Task<engine::Asset> LoadAssetAsync(const std::string& assetName, const std::type_info& type) {
    const base::Completion<engine::Asset> source;
    const auto onSuccess = [source, &type](const std::string&, const engine::Asset& asset, float, const base::Any&) {
        if (asset.Type() == type) return source.SetResult(asset);
        GameEntry::Resource()->UnloadAsset(asset);
        source.SetException(std::runtime_error(fmt::format("Load asset failure load type is {} but asset type is {}.",
                                                           base::TypeName(asset.Type()), base::TypeName(type))));
    };
    const auto onFailure = [source](const std::string&, LoadResourceStatus, const std::string& why, const base::Any&) {
        source.SetException(std::runtime_error(why));
    };
    GameEntry::Resource()->LoadAsset(assetName, {onSuccess, onFailure});
    return source.GetTask();
}

base::Task<std::shared_ptr<WebResult>>
AddWebRequestAsync(const std::string& webRequestUri, std::optional<engine::HttpFields> wwwForm, base::Any userdata) {
    return Send({.uri = webRequestUri, .form = std::move(wwwForm)}, std::move(userdata));
}

base::Task<std::shared_ptr<WebResult>> AddWebRequestAsync(const std::string& webRequestUri, std::string postData,
                                                          base::Any userdata) {
    return Send({.uri = webRequestUri, .postData = std::move(postData)}, std::move(userdata));
}

base::Task<std::shared_ptr<DownLoadResult>> AddDownloadAsync(const std::string& downloadPath,
                                                             const std::string& downloadUri, base::Any userdata) {
    return Pending().downloads.Add(std::move(userdata), [&](base::Any wrap) {
        return GameEntry::Download()->AddDownload(downloadPath, downloadUri, std::move(wrap));
    });
}

} // namespace AwaitableExtensions
} // namespace startup

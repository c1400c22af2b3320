// Shows objects that come from bundles on a content server. A bundle is downloaded unless the device's copy has the
// MD5 that the server's list gives, is opened once, and is cloned for each request. The busy form is up meanwhile.
#pragma once

#include "base/Delegate.h"
#include "engine/layout/Reflect.h"
#include "startup/assets/InstancePoolComponent.h"
#include "startup/runtime/EntityData.h"

#include <deque>

namespace framework {
struct DownloadFailureEventArgs;
struct DownloadSuccessEventArgs;
} // namespace framework

namespace startup {

class RemoteLoadBundleComponent : public InstancePoolComponent {
    VORLEK_COMPONENT(RemoteLoadBundleComponent, InstancePoolComponent);

public:
    using SuccessAction = base::Action<engine::Node*, const EntityDataPtr&>;
    using FailureAction = base::Action<const std::string&>;

    // Lines of "<file name>:<MD5>".
    static constexpr char BundleVersionList[] = "BundleVersionList.dat";

    // Both are required. Shown objects go under the first.
    base::Ref<engine::Node> m_BundleInstanceRoot;
    base::Ref<engine::Node> m_BundleGroupInstanceRoot;
    VORLEK_PROPERTIES(m_BundleInstanceRoot, m_BundleGroupInstanceRoot);

    engine::Node* BundleInstanceRoot() const { return m_BundleInstanceRoot; }
    engine::Node* BundleGroupInstanceRoot() const { return m_BundleGroupInstanceRoot; }

    // Fetches the version list. `url` is that of the bundles' folder, and ends in "/".
    void InitDownloadAssetInfo(const std::string& url);
    // One request starts each frame. The object is known by the id of `userData`.
    void ShowAsset(const std::string& url, EntityDataPtr userData, SuccessAction successAction = {},
                   FailureAction failureAction = {});
    void HideAsset(int nLoadSerial) { TakeBack(nLoadSerial); }
    // Requests are not tracked by id.
    bool IsLoadingAsset(int /*nLoadSerial*/) const { return false; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    struct BundleDownInfo {
        std::string downUrl;
        std::string localUrl;
        EntityDataPtr userData;
        SuccessAction successAction;
        FailureAction failureAction;
    };
    // The user data of a download: the bundle's local path, or the version list's name.
    struct DownloadInfo {
        std::string name;
    };
    // The requests for one bundle that is on its way, the one that fetches it first.
    struct Fetch {
        std::vector<BundleDownInfo> requests;
        bool downloading = false;
    };

    void Start(const BundleDownInfo& request);
    bool IsCurrent(const BundleDownInfo& request) const;
    base::Task<> Open(std::string localUrl);
    void Finish(const std::string& localUrl);
    void Show(const BundleDownInfo& request);
    void ReadVersionList(const std::string& path);
    void OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event);
    void OnDownloadFailure(const framework::DownloadFailureEventArgs& event);

    std::deque<BundleDownInfo> taskDownInfos;
    int m_requestsUnderWay = 0;
    std::map<std::string, Fetch> m_fetches;          // By local path.
    std::map<std::string, engine::Asset> dicLoadeds; // By local path.
    std::map<std::string, std::string> m_DicServerVersion;
};

} // namespace startup

/*
 * Requests wait in taskDownInfos until Update passes the front one to Start, which joins a fetch
 * that is under way, serves a bundle already opened, opens the file on disk or downloads it. The
 * last three create an entry in m_fetches under the local path and lead to Finish, which removes
 * the entry and answers those who wait in it. Finish takes a path's presence in dicLoadeds as
 * success and its absence as failure. m_requestsUnderWay counts requests started but not yet
 * answered, and the busy form closes when it reaches zero.
 */
#include "startup/assets/RemoteLoadBundleComponent.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/Prefab.h"
#include "engine/time/Time.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/update/FileUtils.h"
#include "ui/UIExtension.h"

namespace startup {
namespace {

using base::LogLevel;

constexpr char kEmptyAddress[] = "下载地址为空";
// Finish gives this for a bundle that arrived but could not be opened, too.
constexpr char kDownloadFailed[] = "下载资源失败";

// Empty for an address whose file name would leave the bundle folder.
std::string LocalPathOf(const std::string& url) {
    // The result is the key in m_fetches, dicLoadeds and the pool, so doubled slashes are folded
    // lest one file go by two keys.
    return base::Replace(FileUtils::GetAssetBundleLocalPathByUrl(url).value_or(""), "//", "/");
}

void LogTimed(std::string_view what, std::string_view label, const std::string& url) {
    base::Log(LogLevel::Info, "{} {} {} {}", what, base::ToText(engine::Time::Now()), label, url);
}

} // namespace

void RemoteLoadBundleComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    CreatePool("Asset Bundle Pool");
}

void RemoteLoadBundleComponent::OnStart() {
    // Both roots are checked before subscribing: with either unset, the component hears of no
    // download.
    if (!m_BundleInstanceRoot) return base::LogLine(LogLevel::Error, "You must set Bundle instance root first.");
    if (!m_BundleGroupInstanceRoot)
        return base::LogLine(LogLevel::Error, "You must set Bundle Group instance root first.");
    using Self = RemoteLoadBundleComponent;
    GameEntry::Event()->Subscribe<framework::DownloadSuccessEventArgs>({this, &Self::OnDownloadSuccess});
    GameEntry::Event()->Subscribe<framework::DownloadFailureEventArgs>({this, &Self::OnDownloadFailure});
}

void RemoteLoadBundleComponent::InitDownloadAssetInfo(const std::string& url) {
    // A version list, and small: held to a small answer's bound and deadline, as the launch's version files are.
    const std::string address = url + BundleVersionList;
    // The handlers tell the list from a bundle by the name in this user data.
    GameEntry::Download()->AddUnlistedDownloadWithDeadline(LocalPathOf(address), address,
                                                           DownloadInfo{BundleVersionList});
}

// Only queues the request, except that an address without a local path is refused before this
// returns.
void RemoteLoadBundleComponent::ShowAsset(const std::string& url, EntityDataPtr userData, SuccessAction successAction,
                                          FailureAction failureAction) {
    const std::string localUrl = LocalPathOf(url);
    if (localUrl.empty()) {
        const std::string message = url.empty() ? kEmptyAddress : kDownloadFailed;
        base::LogLine(LogLevel::Error, message);
        return failureAction(message);
    }
    taskDownInfos.push_back({url, localUrl, std::move(userData), std::move(successAction), std::move(failureAction)});
}

void RemoteLoadBundleComponent::Update() {
    if (taskDownInfos.empty()) return;
    // Taken off the queue before Start, whose callbacks may themselves call ShowAsset.
    const BundleDownInfo request = std::move(taskDownInfos.front());
    taskDownInfos.pop_front();
    Start(request);
}

void RemoteLoadBundleComponent::Start(const BundleDownInfo& request) {
    // Counted first, since a bundle already opened is finished within this very call, and Finish
    // counts it off again.
    ++m_requestsUnderWay;
    if (const auto found = m_fetches.find(request.localUrl); found != m_fetches.end()) {
        Fetch& fetch = found->second;
        base::LogLine(LogLevel::Info, fetch.downloading ? "资源正在下载 Url:" + request.downUrl
                                                        : "资源正在加载 Url:" + request.localUrl);
        // One fetch serves all who ask meanwhile: of three requests for a bundle, the first makes
        // the entry, two are added here, and Finish answers three.
        return fetch.requests.push_back(request);
    }

    ui::UIExtension::OpenUILoadingOneForm(10);
    // The entry must exist before Open or Finish runs, as both look it up.
    Fetch& fetch = m_fetches[request.localUrl] = {{request}};
    // A bundle once opened is not compared with the version list again.
    if (dicLoadeds.contains(request.localUrl)) return Finish(request.localUrl);

    const bool exists = FileUtils::ExistsFile(request.localUrl);
    if (exists && IsCurrent(request)) {
        Open(request.localUrl);
        // Open may already have gone through Finish and erased the entry, so `fetch` must not be
        // used after it.
        return;
    }
    LogTimed("资源开始下载", exists ? "资源下载地址 " : "资源远端地址 ", request.downUrl);
    // Only chooses the log text for requests that join later.
    fetch.downloading = true;
    GameEntry::Download()->AddDownload(request.localUrl, request.downUrl, DownloadInfo{request.localUrl});
}

// A bundle that the list does not name is not current, and so everything counts as outdated until
// the list has been read.
bool RemoteLoadBundleComponent::IsCurrent(const BundleDownInfo& request) const {
    const auto listed = m_DicServerVersion.find(FileUtils::GetAssetBundleNameByUrl(request.downUrl).value());
    return listed != m_DicServerVersion.end() && listed->second == FileUtils::Md5ByPathName(request.localUrl);
}

// Takes the path by value, because the coroutine outlives the caller's string.
base::Task<> RemoteLoadBundleComponent::Open(std::string localUrl) {
    m_fetches.at(localUrl).downloading = false;
    try {
        const engine::Asset asset = co_await LoadBundleAsset(localUrl);
        // CloneOf would take a picture as well, but Show needs the node that only a template's
        // clone has.
        if (!asset.As<engine::Prefab>()) throw std::runtime_error("Its asset is no template.");
        dicLoadeds[localUrl] = asset;
    } catch (const std::exception& error) {
        base::Log(LogLevel::Error, "Cannot open the bundle '{}': {}", localUrl, error.what());
    }
    // Reached after a failure too, so that the waiting requests are answered and a later one can
    // try again.
    Finish(localUrl);
}

// Everyone who waits for the bundle is shown a clone of it, or is told that it has not come.
void RemoteLoadBundleComponent::Finish(const std::string& localUrl) {
    // Extracted before the callbacks run, so the list cannot change under the loop, and the path's
    // next request starts afresh.
    const auto fetch = m_fetches.extract(localUrl);
    for (const BundleDownInfo& request : fetch.mapped().requests) {
        base::Guard("bundle request",
                    [&] { dicLoadeds.contains(localUrl) ? Show(request) : request.failureAction(kDownloadFailed); });
        // Requests for other bundles keep the form up: with two for one bundle and one for
        // another, finishing the first leaves 1, and the second brings 0.
        if (--m_requestsUnderWay == 0) ui::UIExtension::CloseUILoadingOneForm();
    }
}

void RemoteLoadBundleComponent::Show(const BundleDownInfo& request) {
    const int id = base::Deref(request.userData).Id();
    // The new clone is obtained before the old one is taken back, so if cloning throws, the id
    // keeps what it shows.
    const AssetInstanceObject* instance = SpawnIdle(request.localUrl);
    if (!instance) instance = SpawnNew<AssetBundleInstanceObject>(request.localUrl, dicLoadeds.at(request.localUrl));
    TakeBack(id); // An id shows one object at a time.
    // Must follow TakeBack, which would otherwise return the new clone to the pool.
    m_AssetObjectToLoad[id] = instance;

    engine::Node* node = instance->Target().node;
    // TakeBack deactivated the clone if it was used before.
    node->SetActive(true);
    node->SetParent(m_BundleInstanceRoot);
    request.successAction(node, request.userData);
}

void RemoteLoadBundleComponent::ReadVersionList(const std::string& path) {
    // Cleared first, so an unreadable file leaves an empty list, not the previous one.
    m_DicServerVersion.clear();
    for (const std::string& line : base::Tokens(base::ReadFile(path).value_or(""), "\r\n")) {
        const std::vector<std::string> parts = base::Split(line, ':');
        // Lines without a colon are skipped. A repeated name keeps its first MD5 and ends the
        // reading there.
        if (parts.size() >= 2 && !m_DicServerVersion.emplace(parts[0], parts[1]).second)
            return base::Log(LogLevel::Error, "{} names '{}' twice.", BundleVersionList, parts[0]);
    }
}

void RemoteLoadBundleComponent::OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event) {
    const auto info = event.UserData.TryAs<DownloadInfo>();
    if (!info) return;
    if (info->name == BundleVersionList) return ReadVersionList(event.DownloadPath);
    LogTimed("资源下载成功", "资源下载地址", event.DownloadUri);
    Open(info->name);
}

void RemoteLoadBundleComponent::OnDownloadFailure(const framework::DownloadFailureEventArgs& event) {
    const auto info = event.UserData.TryAs<DownloadInfo>();
    // No request waits for the version list, so its failure needs no answer.
    if (!info || info->name == BundleVersionList) return;
    LogTimed("资源下载失败", "资源下载地址", event.DownloadUri);
    // Nothing was put in dicLoadeds for this path, so Finish calls the failure actions.
    Finish(info->name);
}

} // namespace startup

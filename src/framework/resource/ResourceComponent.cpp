#include "framework/resource/ResourceComponent.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "framework/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/resource/ResourceList.h"
#include "framework/resource/ResourceUpdater.h"

namespace framework {
namespace {

base::Task<> NextFrame(base::Action<> action) {
    co_await engine::Time::NextFrame();
    action();
}

} // namespace

ResourceComponent::ResourceComponent(ResourceMode mode) : m_mode(mode) {}

ResourceComponent::~ResourceComponent() {
    engine::Assets::OnReplaced({});
    engine::Sprite::OnUndecodable({});
}

void ResourceComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine& engine = engine::Engine::Get();
    const std::filesystem::path& content = engine.Options().contentDirectory;
    m_readOnlyPath = content / "package";
    m_readWritePath = engine.Options().homeDirectory / "content";
    m_dataPath = content / "editor" / "Assets";
    if (Registry::Get<BaseComponent>().EditorResourceMode())
        engine::Assets::SetSource(engine::Assets::Folder(content / "editor"));
    else
        m_updater = std::make_unique<ResourceUpdater>(m_readOnlyPath, m_readWritePath);
    // An asset of a pack that fails in use sets its pack aside a frame later, away from the load under way; the shipped
    // copy, where there is one, serves at once. So does a picture that fails only when it is drawn.
    const auto setAside = [this](const std::string& path, const std::string& why) { SetAsideLater(path, why); };
    engine::Assets::OnReplaced(setAside);
    engine::Sprite::OnUndecodable(setAside);
    engine.On(engine::Phase::Network).Add({this, &ResourceComponent::CompleteLoads});
}

bool ResourceComponent::HasAsset(const std::string& assetName) const {
    return engine::Assets::Has(assetName);
}

void ResourceComponent::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, base::Any userData,
                                  int priority) {
    m_loads.push_back({assetName, std::move(callbacks), std::move(userData), priority, engine::Time::FrameCount(),
                       engine::Time::Realtime()});
}

void ResourceComponent::CompleteLoads() {
    std::vector<Load> due;
    for (Load& load : std::exchange(m_loads, {}))
        (load.startFrame < engine::Time::FrameCount() ? due : m_loads).push_back(std::move(load));
    std::ranges::stable_sort(due, std::greater(), &Load::priority);
    for (const Load& load : due)
        base::Guard("asset callback", [&] { Complete(load); });
}

void ResourceComponent::Complete(const Load& load) {
    if (load.assetName.empty()) return Fail(load, LoadResourceStatus::NotExist, "Asset name is invalid.");
    engine::Asset asset;
    try {
        asset = engine::Assets::Load(load.assetName);
    } catch (const std::exception& error) {
        // The pack of an installed update that holds it is set aside in the next frame, and the last good copy mounted
        // in its place: the asset is asked for once more after that, so that its caller has that copy at once, as
        // whoever holds a picture that could not be read draws it, rather than going without, as a music would for as
        // long as it is meant to play.
        if (!load.again && m_updater && m_updater->PackOf(load.assetName)) {
            Load again = load;
            again.again = true;
            again.startFrame = engine::Time::FrameCount() + 1;
            m_loads.push_back(std::move(again));
            return;
        }
        return Fail(load, LoadResourceStatus::AssetError,
                    fmt::format("Can not load asset '{}': {}", load.assetName, error.what()));
    }
    if (!asset)
        return Fail(load, LoadResourceStatus::NotExist, fmt::format("Can not find asset '{}'.", load.assetName));
    if (!load.callbacks.success) return;

    Hold& hold = m_holds[load.assetName];
    hold.asset = asset;
    ++hold.count;
    load.callbacks.success(load.assetName, asset, static_cast<float>(engine::Time::Realtime() - load.startTime),
                           load.userData);
}

void ResourceComponent::Fail(const Load& load, LoadResourceStatus status, const std::string& message) {
    if (load.callbacks.failure)
        load.callbacks.failure(load.assetName, status, message, load.userData);
    else
        base::LogLine(base::LogLevel::Warning, message);
}

void ResourceComponent::UnloadAsset(const engine::Asset& asset) {
    const auto held = std::ranges::find(m_holds, asset, [](const auto& entry) -> auto& { return entry.second.asset; });
    if (held == m_holds.end() || --held->second.count > 0) return;
    m_holds.erase(held);
    engine::Assets::Unload(asset);
}

void ResourceComponent::ForceUnloadUnusedAssets() {
    engine::Assets::UnloadUnused();
}

ResourceUpdater& ResourceComponent::Updater() const {
    if (!m_updater) throw std::logic_error("Loose files have no versions.");
    return *m_updater;
}

// The package has been mounted since creation, for the boot views' sake.
void ResourceComponent::InitResources(base::Action<> onComplete) {
    NextFrame(std::move(onComplete));
}

void ResourceComponent::SetUpdatePrefixUri(std::string uri) {
    Updater().SetPrefixUri(std::move(uri));
}

CheckVersionListResult ResourceComponent::CheckVersionList(int latestInternalResourceVersion) {
    return Updater().CheckVersionList(latestInternalResourceVersion);
}

void ResourceComponent::UpdateVersionList(int length, int hashCode, int zipLength, int zipHashCode,
                                          UpdateVersionListCallbacks callbacks) {
    Updater().UpdateVersionList({{}, {}, length, hashCode, zipLength, zipHashCode}, std::move(callbacks));
}

void ResourceComponent::CheckResources(CheckResourcesCompleteCallback onComplete) {
    NextFrame({this, [this, onComplete] { Updater().CheckResources(onComplete); }});
}

const ResourceGroup* ResourceComponent::GetResourceGroup(const std::string& name) const {
    return Updater().GetGroup(name);
}

void ResourceComponent::UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete) {
    Updater().UpdateResources(groupName, std::move(onComplete));
}

const std::vector<std::string>& ResourceComponent::RefusedPacks() const {
    return Updater().Refusals();
}

void ResourceComponent::EndTrial() {
    if (m_updater) m_updater->EndTrial();
}

bool ResourceComponent::SetAside(const std::string& assetName, const std::string& why) {
    const std::optional<std::string> pack = m_updater ? m_updater->SetAside(assetName, why) : std::nullopt;
    if (pack) Registry::Get<EventComponent>().Fire(ResourceSetAsideEventArgs{*pack});
    return pack.has_value();
}

// The pack is the one mounted now: by the next frame, the failure of another of its assets may have put the last good
// copy in its place, which has not failed.
void ResourceComponent::SetAsideLater(const std::string& assetName, const std::string& why) {
    const std::optional<PackInfo> pack = m_updater ? m_updater->PackOf(assetName) : std::nullopt;
    if (!pack) return;
    NextFrame({this, [this, pack = *pack, assetName, why] {
                   if (const std::optional<std::string> name = m_updater->SetAside(pack, assetName, why))
                       Registry::Get<EventComponent>().Fire(ResourceSetAsideEventArgs{*name});
               }});
}

void ResourceComponent::SetTableAside(const std::string& name, const std::string& hashCode, const std::string& why) {
    if (m_updater) m_updater->SetTableAside(name, hashCode, why);
}

bool ResourceComponent::SetTableAsideInUse(const std::string& name, const std::string& hashCode,
                                           const std::string& why) {
    return m_updater && m_updater->TableFailedInUse(name, hashCode, why);
}

bool ResourceComponent::TableSetAside(const std::string& name, const std::string& hashCode) const {
    return m_updater && m_updater->TableSetAside(name, hashCode);
}

bool ResourceComponent::FetchedTable(const std::string& name, const std::string& hashCode) {
    return !m_updater || m_updater->FetchedTable(name, hashCode);
}

void ResourceComponent::TryTables() {
    if (m_updater) m_updater->TryTables();
}

std::vector<std::string> ResourceComponent::TakeSetAside() {
    return m_updater ? m_updater->TakeSetAside() : std::vector<std::string>();
}

} // namespace framework

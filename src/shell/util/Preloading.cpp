/*
 * Turns the loader's success and failure callbacks into awaitable tasks and builds the preloading
 * on top of them. Load settles its task on failure too, so a missing asset never stops the queue
 * that WorkThrough walks. Run resets the counters and starts that walk, which lowers Count after
 * each entry, moves the loading form's bar and ends by setting IsPreloadDone. Entities are warmed
 * differently: Preload shows instances whose logic hides them again at once.
 */
#include "shell/util/Preloading.h"

#include "base/Log.h"
#include "engine/layout/Prefab.h"
#include "framework/entity/EntityComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/constants/AssetNames.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/forms/LoadingForms.h"

namespace shell {
namespace {

using framework::ResourceComponent;
using startup::GameEntry;
using startup::Logger;

enum class OnFailure { Log, Ignore };

// Ends with no asset when the load fails.
base::Task<engine::Asset> Load(const std::string& name, OnFailure onFailure = OnFailure::Log) {
    // Both callbacks keep their own copy of this, because Load returns before a later answer
    // arrives.
    const base::Completion<engine::Asset> done;
    GameEntry::Resource()->LoadAsset(name,
                                     {.success = [done](const std::string&, const engine::Asset& asset, float,
                                                        const base::Any&) { done.SetResult(asset); },
                                      .failure =
                                          [done, onFailure](const std::string&, framework::LoadResourceStatus,
                                                            const std::string& message, const base::Any&) {
                                              if (onFailure == OnFailure::Log)
                                                  Logger::Error<ResourceComponent>("Load  Resource Error: " + message);
                                              // An empty asset stands for failure. Without this
                                              // call the awaiting coroutine would never resume.
                                              done.SetResult(engine::Asset());
                                          }});
    return done.GetTask();
}

} // namespace

base::Task<engine::Node*> ResourceComponentExtension::LoadAssetAsync(std::string resourceName, engine::Node* parent) {
    // The raw pointer cannot tell whether the node was destroyed during the load; this reference
    // can.
    const base::Ref<engine::Node> watchedParent = parent;
    const engine::Asset asset = co_await Load(resourceName);
    // A null `parent` from the caller is allowed and goes on to Instantiate. Only a parent that
    // was given and has since gone ends the task here.
    if (!asset || (parent && !watchedParent)) co_return nullptr;
    if (const auto prefab = asset.As<engine::Prefab>()) co_return prefab->Instantiate(parent);
    Logger::Error<ResourceComponent>("Prefab is null");
    co_return nullptr;
}

base::Task<> ResourceComponentExtension::LoadAssetAndUnloadAsync(std::string resourceName) {
    if (const engine::Asset asset = co_await Load(resourceName)) GameEntry::Resource()->UnloadAsset(asset);
}

base::Task<> ResourceComponentExtension::LoadAssetNotUnloadAsync(std::string resourceName) {
    co_await Load(resourceName);
}

base::Task<> ResourceComponentExtension::PreloadUIForm(ui::EUIFormId uiFormId) {
    const ui::UIFormInfo* info = ui::ConstantUI::GetUIFormInfo(uiFormId);
    // The task still completes, so a queue with an unknown form id moves on to its next entry.
    if (!info) co_return base::LogLine(base::LogLevel::Error, "Can not load UI from data table.");
    Logger::Info("当前预加载 UI Form: " + info->AssetName);
    co_await LoadAssetNotUnloadAsync(ui::UIExtension::GetAssetNameByUiFormInfo(*info));
}

void UiPreloaderUtil::Run(std::deque<TaskData> uiFormIdQueue) {
    // Comes before the counters are set, so that the earlier run cannot lower the new Count.
    m_run.Restart();
    IsPreloadDone = false;
    // The size has to be read before the queue is moved from on the next line.
    Max = Count = static_cast<int>(uiFormIdQueue.size());
    WorkThrough(m_run, std::move(uiFormIdQueue));
}

// The queue is taken by value because the coroutine outlives the call that started it, and `entry`
// refers into it across each wait. An empty queue goes straight to Finish.
base::Task<> UiPreloaderUtil::WorkThrough(base::Owner /*run*/, std::deque<TaskData> queue) {
    for (const TaskData& entry : queue) {
        if (entry.IsAssets)
            co_await Load(entry.AssetsName, OnFailure::Ignore);
        else
            co_await ResourceComponentExtension::PreloadUIForm(entry.Id);
        // Counts entries dealt with, whether loaded or failed, so the bar always reaches its end.
        --Count;
        UpdateLoadingProgressBar();
    }
    Finish();
}

void UiPreloaderUtil::UpdateLoadingProgressBar() const {
    auto* form = ui::UIExtension::GetUI<ui::UILoadingForm>(ui::EUIFormId::UILoadingForm);
    // With four entries, Count is 3 after the first, giving 1 - 3/4 = 0.25. The test on Max avoids
    // dividing by zero when nothing was queued.
    if (form && Max != 0) form->UpdatePreloadUiState(1 - static_cast<float>(Count) / static_cast<float>(Max));
}

void AutoHideEntityLogic::OnShow(const base::Any& userData) {
    EntityLogic::OnShow(userData);
    GameEntry::Entity()->HideEntity(GetEntity());
}

void EntityUtil::Preload(const std::string& assetName, int preloadCount, const std::string& entityGroup) {
    framework::EntityComponent& entities = *GameEntry::Entity();
    // A group that already exists keeps its own settings; these apply only to one made here.
    if (!entities.HasEntityGroup(entityGroup)) entities.AddEntityGroup(entityGroup, 60, 60, 60, 60);
    const std::string asset =
        startup::AssetUtility::Entity::GetEntityAsset(BusinessConstants::AssetGroup::BusinessAssets, assetName);
    for (int i = 0; i < preloadCount; ++i)
        entities.ShowEntity(startup::EntityComponentExtension::GenEntityId(),
                            framework::EntityLogicType::Of<AutoHideEntityLogic>(), asset, entityGroup);
}

} // namespace shell

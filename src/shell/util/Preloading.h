// Awaitable asset loads, and the two ways to warm the caches before a screen or a run needs them. A missing asset is
// logged and never fails any of these.
#pragma once

#include "base/Ref.h"
#include "base/Task.h"
#include "framework/entity/EntityLogic.h"
#include "ui/catalogue/EUIFormId.h"

#include <deque>
#include <string>

namespace shell {

namespace ResourceComponentExtension {

// A new instance of the template under `parent`; null if it cannot be had, or if the parent went meanwhile.
base::Task<engine::Node*> LoadAssetAsync(std::string resourceName, engine::Node* parent);
base::Task<> LoadAssetAndUnloadAsync(std::string resourceName);
// These two leave the asset in the loader's cache.
base::Task<> LoadAssetNotUnloadAsync(std::string resourceName);
base::Task<> PreloadUIForm(ui::EUIFormId uiFormId);

} // namespace ResourceComponentExtension

// Loads a queue of forms and assets one after another and moves the loading form's bar. A loading procedure keeps one,
// starts it and watches IsPreloadDone.
class UiPreloaderUtil : public base::Object {
public:
    struct TaskData {
        TaskData(ui::EUIFormId id) : Id(id) {}
        TaskData(std::string assetsName) : IsAssets(true), AssetsName(std::move(assetsName)) {}

        ui::EUIFormId Id{};
        bool IsAssets = false;
        std::string AssetsName;
    };

    // Gives up the run before, if that is still going.
    void Run(std::deque<TaskData> uiFormIdQueue);
    void UpdateLoadingProgressBar() const;
    void Finish() { IsPreloadDone = true; }

    // How many entries the run began with, and how many are left.
    int Max = 0;
    int Count = 0;
    bool IsPreloadDone = false;

private:
    base::Task<> WorkThrough(base::Owner run, std::deque<TaskData> queue);

    base::Scope m_run;
};

// Hides its entity as soon as it is shown, which leaves the instance in its group's pool.
class AutoHideEntityLogic : public framework::EntityLogic {
protected:
    void OnShow(const base::Any& userData) override;
};

namespace EntityUtil {

// Fills the group's pool with that many instances; `assetName` is as in BusinessConstants::EntityAsset.
void Preload(const std::string& assetName, int preloadCount, const std::string& entityGroup);

} // namespace EntityUtil
} // namespace shell

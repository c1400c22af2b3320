/*
 * Works out from the feature table which features are open, and compares the result with the last
 * stored state to find those that have just opened. CaculateFunctionShow drives this: it refreshes
 * the stored states and the preview's red dot, then sends an event for each new opening and, where
 * the row asks for it, queues a banner. While a banner is queued, ShownStatus reports the earlier
 * look, until Announced removes the entry. InitLock must come before the first calculation if
 * features are to be announced, because a first calculation over an empty map only records states.
 */
#include "server/reddot/FunctionShowManager.h"

#include "config/global/FunctionTables.h"
#include "playerdata/progress/TaskServerData.h"
#include "server/routing/BlockSupport.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/EventName.h"
#include "ui/UIExtension.h"
#include "ui/widgets/FunctionShowButton.h"

namespace server {

namespace {

constexpr int kDisplayHide = 1;
constexpr int kDisplayGray = 2;

// How the feature of the row looks while it is shut.
EFunctionShowStatus ShutLook(const config::FunctionShowConfig& row) {
    using enum EFunctionShowStatus;
    // Any value other than 1 and 2 gives Lock, so a row with Display 0 is shown locked.
    return row.Display == kDisplayHide ? Hide : row.Display == kDisplayGray ? Gray : Lock;
}

} // namespace

bool FunctionShowManager::IsForceUnlockAllFunctions() {
    return shell::CustomGameEntry::GameConfig()->IsForceUnlockAllFunctions;
}

bool FunctionShowManager::CheckIsReachCondition(const config::FunctionShowConfig& row) {
    if (IsForceUnlockAllFunctions()) return true;
    // The parent is checked by the same rules, which climbs the chain until a row without a
    // parent. The table must therefore hold no cycle. A shut parent keeps the child shut even when
    // the child's own level or chapter is reached.
    if (!row.ParentFunc.empty() && CheckFunctionShow(row.ParentFunc) != EFunctionShowStatus::Unlock) return false;
    const auto type = base::EnumFromDescription<EFunctionShowUnlockType>(row.UnlockType);
    if (type == EFunctionShowUnlockType::Level) return Player().level >= row.UnlockValue;
    if (type == EFunctionShowUnlockType::Chapter) return Player().chapter >= row.UnlockValue;
    if (type == EFunctionShowUnlockType::Achievement) return Player().achievement >= row.UnlockValue;
    // Reached when the unlock type is none of the three above; such a row has no condition of its
    // own beyond its parent.
    return true;
}

EFunctionShowStatus FunctionShowManager::CheckFunctionShow(std::string_view name) {
    using enum EFunctionShowStatus;
    // The name "none" is answered before the table is searched, so it does not cause the warning
    // below.
    if (IsForceUnlockAllFunctions() || name == "none") return Unlock;
    const auto* row = Tb().TbFunctionShow->GetOrDefault(name);
    if (!row) Logger::Warning<FunctionShowManager>(base::Format("function show name not found :{0}.", name));
    if (!row || CheckIsReachCondition(*row)) return Unlock;
    return ShutLook(*row);
}

EFunctionShowStatus FunctionShowManager::CheckFunctionShow(EFunctionShowFunc func) {
    return CheckFunctionShow(base::EnumDescription(func));
}

std::vector<const config::FunctionShowConfig*> FunctionShowManager::GetFunctionShowForeList() {
    auto rows = Tb().TbFunctionShow->GetForeFunctionShowList();
    // The partition is stable, so each group keeps the order it had: shut A, open B, open C
    // becomes B, C, A.
    std::ranges::stable_partition(rows, [](const auto* row) { return CheckIsReachCondition(*row); });
    return rows;
}

bool FunctionShowManager::ChangeStatus(const std::string& name, EFunctionShowStatus status) {
    using enum EFunctionShowStatus;
    // A name seen for the first time is inserted as None, and None to Unlock does not count as an
    // opening. Lock, Hide or Gray to Unlock returns true; Unlock to Unlock returns false.
    const EFunctionShowStatus before = std::exchange(_functionShowStatusDic[name], status);
    return status == Unlock && before != Unlock && before != None;
}

void FunctionShowManager::CaculateFunctionShow() {
    // The preview's rewards are filed as rows of the sign-in task.
    const auto claims = Block<playerdata::TaskServerData>().GetTaskByTaskType(playerdata::ETaskType::SignIn);
    bool rewardWaits = false;
    // Openings are collected first and announced after the loop, so that all states and the red
    // dot are up to date before the first event goes out.
    std::vector<std::pair<const config::FunctionShowConfig*, EFunctionShowStatus>> opened;
    for (const auto* row : Tb().TbFunctionShow->DataList()) {
        const EFunctionShowStatus status = CheckFunctionShow(row->Func);
        // Without a sign-in record nothing counts as claimed, and the null test also guards the
        // access to total_done.
        if (status == EFunctionShowStatus::Unlock && row->Foreshow == 1)
            rewardWaits |= !claims || !Contains(claims->total_done, row->TaskId);
        // Must be read before ChangeStatus overwrites it, since this is the look that the buttons
        // keep while the banner waits.
        const EFunctionShowStatus before = base::ValueOr(_functionShowStatusDic, row->Func);
        if (ChangeStatus(row->Func, status)) opened.emplace_back(row, before);
    }
    SetRedDot(ERedDotSingleType::FunctionPreview, rewardWaits);

    for (const auto& [row, before] : opened) {
        SendGameEvent(startup::ATolvEventName::EVENT_NEW_FUNCTION_UNLOCK, row->Func);
        // A feature without a reminder gets no waiting entry, so its buttons open at once.
        if (row->Remind != 1) continue;
        // The banner waits for the hall; the feature's buttons wait for the banner.
        _unannounced.insert_or_assign(row->Func, before);
        ui::UIExtension::OpenUI(ui::EUIFormId::UIFunctionUnlockForm, ui::FormData(row->Func), true,
                                ui::EUIFormId::UIMainBattleForm);
    }
}

void FunctionShowManager::InitLock() {
    if (std::exchange(_isInit, true)) return;
    // With everything forced open, Unlock is stored from the start, so the next calculation finds
    // no change and announces nothing.
    const auto status = IsForceUnlockAllFunctions() ? EFunctionShowStatus::Unlock : EFunctionShowStatus::Lock;
    for (const auto* row : Tb().TbFunctionShow->DataList())
        ChangeStatus(row->Func, status);
}

EFunctionShowStatus FunctionShowManager::ShownStatus(std::string_view name) const {
    const EFunctionShowStatus status = CheckFunctionShow(name);
    if (status != EFunctionShowStatus::Unlock) return status;
    if (const auto waiting = _unannounced.find(name); waiting != _unannounced.end()) return waiting->second;
    // A feature within one whose banner is still to come, such as the elf's lottery, stays shut with it.
    const auto* row = Tb().TbFunctionShow->GetOrDefault(name);
    // The recursion covers grandparents too. The child takes the shut look of its own row, not its
    // parent's: under a waiting gray parent, a child with Display 1 is hidden.
    if (row && !row->ParentFunc.empty() && ShownStatus(row->ParentFunc) != EFunctionShowStatus::Unlock)
        return ShutLook(*row);
    return status;
}

EFunctionShowStatus FunctionShowManager::ShownStatus(EFunctionShowFunc func) const {
    return ShownStatus(base::EnumDescription(func));
}

void FunctionShowManager::Announced(std::string_view name) {
    if (const auto waiting = _unannounced.find(name); waiting != _unannounced.end()) _unannounced.erase(waiting);
}

void FunctionShowManager::AddFunctionShowBtn(ui::FunctionShowButton* button) {
    if (!button) return Logger::Error<FunctionShowManager>("添加的FunctionShowButton没有FunctionShowButton组件");
    // One button is kept per feature, so a later registration replaces the earlier one.
    _functionShowFuncToBtnDic[base::EnumDescription(button->m_FunctionShowFunc)] = button;
}

base::Vec3 FunctionShowManager::GetFunctionShowBtnPos(std::string_view name, ui::FunctionShowButton** button) const {
    ui::FunctionShowButton* found = base::ValueOr(_functionShowFuncToBtnDic, std::string(name));
    if (button) *button = found;
    return found ? found->GetNode()->Position() : base::Vec3(0);
}

base::Vec3 FunctionShowManager::GetFunctionShowBtnPos(EFunctionShowFunc func, ui::FunctionShowButton** button) const {
    return GetFunctionShowBtnPos(base::EnumDescription(func), button);
}

} // namespace server

/*
 * Runs one offer in two modes, a revive or doubled rewards, chosen by the user data at opening.
 * Submitting plays an ad, and a watched ad applies the reward and closes the form with
 * _closeWithoutAction set. A close without that flag, whether from the cancel button or an
 * unfinished ad, makes OnClose settle the run itself. The flag is thus what keeps a run from being
 * ended after a revive, or twice after a doubling.
 */
#include "battle/ui/forms/UIRebirthForm.h"

#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/WeaponManager.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "framework/BaseComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "platform/sdk/SDKManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "ui/Controls.h"

namespace battle {
namespace {

constexpr int kAdId = 99;

BattleLogicManager& Battle() {
    return *shell::CustomGameEntry::Get<BattleLogicManager>();
}

} // namespace

void UIRebirthForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto data = UserData<UIRebirthFormData>();
    if (!data) return;
    _closeWithoutAction = false;
    _isRebirth = data->IsRebirth;
    RefreshUI(*data);
}

void UIRebirthForm::RefreshUI(const UIRebirthFormData& data) {
    const bool revive = data.IsRebirth;
    ui::SetShown(m_Img_win, !revive);
    for (const engine::Component* part : std::initializer_list<const engine::Component*>{
             m_Img_rebirth, m_Txtm_progress, m_Img_fillBg, m_Img_fill, m_Txtm_times})
        ui::SetShown(part, revive);

    m_Txtm_desc->SetText(revive ? "Defeat Enemies With Great Momentum After Reviving" : "Watch Ad to Double Rewards");
    m_Txtm_submit->SetText(revive ? "Revive" : "Double");
    m_Txtm_cancel->SetText(revive ? "Give Up Revive" : "Give Up Doubling");
    // "0", not "#": a hero who falls at the start reads 0%, not a bare percent sign.
    m_Txtm_progress->SetText(base::Format("Current Progress: {0:0}%", data.Progress * 100));
    m_Txtm_times->SetText(framework::JoinWords("Remaining Attempts", base::Format("x{0}", data.LeftTimes)));
    // The share itself is the x scale: a Progress of 0.4 reads 40% above and draws the fill at 0.4
    // of its width.
    m_Img_fill->GetNode()->SetLocalScale({data.Progress, 1, 1});
}

void UIRebirthForm::Btn_SubmitEvent() {
    const auto giveUp = [this] {
        ui::UIExtension::OpenTips("Ad Not Fully Watched!");
        Close();
    };
    shell::CustomGameEntry::SDKManager()->SDK()->PlayAd(kAdId, {Showing(), this, &UIRebirthForm::OnAdWatched},
                                                        {Showing(), giveUp});
}

void UIRebirthForm::Btn_CancelEvent() {
    Close();
}

void UIRebirthForm::OnAdWatched() {
    if (_isRebirth) {
        Battle().RebirthPlayer();
    } else {
        Battle().DoubleReward();
        Battle().ProcessEnd(true);
    }
    CloseAfterAdHandled();
}

void UIRebirthForm::CloseAfterAdHandled() {
    // Must be set before CloseUI, since OnClose reads it.
    _closeWithoutAction = true;
    ui::UIExtension::CloseUI(ui::EUIFormId::UIRebirthForm);
}

void UIRebirthForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    // Comes before the flag check, so the game resumes after a refused revive as well as an
    // accepted one.
    if (_isRebirth) startup::GameEntry::Base()->ResumeGame();
    // Reading and clearing in one step limits the flag to a single close.
    if (std::exchange(_closeWithoutAction, false)) return;
    // Refusing the revive ends the run through End, with false. Refusing the doubling still ends
    // it with true, just without DoubleReward.
    _isRebirth ? End() : Battle().ProcessEnd(true);
}

void UIRebirthForm::End() {
    Entities().Weapon->ClearAllEquipment();
    ui::UIExtension::CloseUI(ui::EUIFormId::UIBattleForm);
    Battle().ProcessEnd(false);
}

} // namespace battle

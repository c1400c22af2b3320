/*
 * Runs a guided lesson as a state machine whose remaining steps wait in RoleData().GuideStore. The
 * start state holds until the bag and the overlay are both there, and from then on each finished
 * step takes the next type from the queue. Two steps slide the hand from an offer to a cell on a
 * fixed beat, with the rest of the bag frozen; two rest it on a button and wait for the press.
 * Whatever a step shows or freezes, its OnLeave takes back.
 */
#include "battle/rules/tutorial/GuideBagStates.h"

#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/ui/bag/UIBattleStoreBagForm2.h"
#include "battle/ui/bag/UIBattleStoreBagUtil.h"
#include "battle/ui/forms/UIGuideBattleStoreForm.h"
#include "engine/time/Time.h"
#include "framework/fsm/FsmComponent.h"
#include "startup/launch/GameEntry.h"
#include "ui/UIExtension.h"
#include "ui/widgets/UIButtonSuper.h"

namespace battle {
namespace {

using startup::GameEntry;
using UIBattleStoreBagUtil::GetForm2;

constexpr ui::EUIFormId kOverlay = ui::EUIFormId::UIGuideBattleStoreForm;
constexpr float kBeatSeconds = 1.15f;

UIGuideBattleStoreForm* Overlay() {
    return ui::UIExtension::GetUI<UIGuideBattleStoreForm>(kOverlay);
}

// The same pack fills the queue and the machine, so each type queued here has a state to change
// to, and the order of the template arguments is the order of the lesson. The start state goes
// into the machine but not into the queue, since StartBagGuide enters it by name.
template <class... Steps>
GuideFsm* CreateGuide(BattleLogicManager& owner) {
    (RoleData().GuideStore.emplace_back(typeid(Steps)), ...);
    return GameEntry::Fsm()->CreateFsm<BattleLogicManager>(
        "BattleStoreGuide", &owner, {base::Acquire<GuideBagStartState>(), base::Acquire<Steps>()...});
}

} // namespace

GuideFsm* StartBagGuide(BattleLogicManager& owner) {
    ui::UIExtension::OpenUI(kOverlay);
    GuideFsm* fsm =
        CreateGuide<GuideBagBuyWeaponState, GuideBagRefreshState, GuideBagUpgradeState, GuideBagEnterFightState>(owner);
    fsm->Start<GuideBagStartState>();
    return fsm;
}

void GuideStateBase::HideAllGuide() {
    if (UIGuideBattleStoreForm* overlay = Overlay()) overlay->HideAllGuide();
}

// With the four steps queued, the first four calls enter the buy, refresh, upgrade and fight steps
// in turn, and the fifth finds the queue empty and destroys the machine.
void GuideStateBase::ChangeToNextGuide(GuideFsm& fsm) {
    auto& steps = RoleData().GuideStore;
    if (steps.empty()) {
        GameEntry::Fsm()->DestroyFsm(&fsm);
        return;
    }
    // Copied out, since pop_front destroys the element that front refers to.
    const std::type_index next = steps.front();
    steps.pop_front();
    fsm.ChangeState(next);
}

bool GuideBagStartState::ChangeStateTrigger() {
    return GetForm2() && Overlay();
}

void GuideBagStartState::OnUpdate(GuideFsm& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (ChangeStateTrigger()) ChangeToNextGuide(fsm);
}

// The overlay lasts as long as the lesson, however the lesson ends: after its last step, with the store left, or with
// the fight left in the middle of a step.
void GuideBagStartState::OnDestroy(GuideFsm& /*fsm*/) {
    ui::UIExtension::CloseUI(kOverlay);
}

void GuideBagStateBase::OnEnter(GuideFsm& /*fsm*/) {
    _storeForm = GetForm2();
    // Counting from the entry holds the first slide back for one beat: entered at 10.0, the step
    // shows nothing before 11.15.
    _lastRefreshTime = engine::Time::Realtime();
    if (!_storeForm) HideAllGuide();
}

void GuideBagStateBase::OnUpdate(GuideFsm& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (!_storeForm || !GetForm2()) return;
    // The hand goes with the last offer, at once: it would point from an empty shelf. The step moves on at the beat.
    if (_hinting && _storeForm->GetStoreLeftCount() == 0) {
        HideAllGuide();
        _hinting = false;
    }
    if (engine::Time::Realtime() - _lastRefreshTime < kBeatSeconds) return;
    // Moved on before the checks below, so a beat without an offer or a cell is tried again 1.15
    // seconds later.
    _lastRefreshTime = engine::Time::Realtime();
    if (_storeForm->GetStoreLeftCount() == 0) return ChangeToNextGuide(fsm);

    const engine::Node* offer = _storeForm->GetFirstStoreItemTrans();
    const Target target = FindTarget(*_storeForm);
    if (!offer || !target.cell) return;
    // Done again at each beat, because a purchase can change both the first offer and the cell
    // that suits it.
    RoleData().FreezeBagExceptThis(target.index, BattleBagFreezeState::None, BattleBagFreezeState::CannotBuy);
    if (UIGuideBattleStoreForm* overlay = Overlay()) {
        overlay->GuideBottomToTopSlide(offer, target.cell);
        _hinting = true;
        _storeForm->SetGuided(true);
    }
}

void GuideBagStateBase::OnLeave(GuideFsm& /*fsm*/, bool /*isShutdown*/) {
    _hinting = false;
    HideAllGuide();
    RoleData().UnfreezeBag();
    // The form is asked for anew, as the step may be left when the store is already gone.
    if (UIBattleStoreBagForm2* bag = GetForm2()) bag->SetGuided(false);
}

GuideBagStateBase::Target GuideBagBuyWeaponState::FindTarget(const UIBattleStoreBagForm2& bag) const {
    const auto [cell, index] = bag.GetEmptyBagItemForFirstStoreItem();
    return {cell, index};
}

GuideBagStateBase::Target GuideBagUpgradeState::FindTarget(const UIBattleStoreBagForm2& bag) const {
    const config::WeaponMergeConfig* weapon = bag.GetFirstStoreWeapon();
    // An empty Target has a null cell, which OnUpdate tests before it uses the index, so the index
    // of 0 means nothing here.
    if (!weapon) return {};
    const auto [cell, index] = bag.GetCanMergeItemForFirstStoreItem(weapon);
    return {cell, index};
}

void GuideBagButtonBase::OnUpdate(GuideFsm& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // The click only sets the flag; the change is made here, in the machine's own update, and not
    // inside the button's event.
    if (_changeStateTrigger) return ChangeToNextGuide(fsm);
    UIBattleStoreBagForm2* bag = GetForm2();
    UIGuideBattleStoreForm* overlay = Overlay();
    if (!bag || !overlay) return;
    if (!_targetButton) {
        _targetButton = GetTargetButton(*bag);
        if (!_targetButton) return;
        _targetButton->onClick.Add({this, &GuideBagButtonBase::OnClickTargetButton});
    }
    // The hand rests on the button only while a tap there reaches it: while new cells are laid the button is not
    // there, and a question may cover it.
    const bool reachable = overlay->CanReach(_targetButton->GetNode());
    if (reachable == _isGuideOn) return;
    if (reachable)
        overlay->GuideButton(_targetButton->GetNode(), _targetButton->GetNode());
    else
        overlay->HideGuideHand();
    _isGuideOn = reachable;
}

void GuideBagButtonBase::OnClickTargetButton() {
    ForgetButton();
    _changeStateTrigger = true;
}

// Both a click and OnLeave come here; the later call finds no button and removes nothing. Remove
// has to name the same pair that was given to Add.
void GuideBagButtonBase::ForgetButton() {
    if (_targetButton) _targetButton->onClick.Remove({this, &GuideBagButtonBase::OnClickTargetButton});
    _targetButton = nullptr;
}

void GuideBagButtonBase::OnLeave(GuideFsm& /*fsm*/, bool /*isShutdown*/) {
    ForgetButton();
    // Left set, the trigger would end the step at its first update if it were entered again.
    _isGuideOn = _changeStateTrigger = false;
    HideAllGuide();
}

engine::Button* GuideBagRefreshState::GetTargetButton(const UIBattleStoreBagForm2& bag) const {
    return bag.GetRefreshButton();
}

engine::Button* GuideBagEnterFightState::GetTargetButton(const UIBattleStoreBagForm2& bag) const {
    return bag.GetEnterFightBtn();
}

} // namespace battle

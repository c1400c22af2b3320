/*
 * Leads through six steps over the elf entry, the weapon lottery and a weapon's level-up. Other
 * screens push it on through the static calls, which act only on a running guide. ShowStep matches
 * the entries of guideNodes to steps by position, and Reached reads the player's draws and weapon
 * levels to pass over finished parts. The form events hide the content while a reward popup is
 * open and bring it back afterwards.
 */
#include "screens/character/guides/UISpriteGuideForm.h"

#include "config/content/MarketTables.h"
#include "config/loading/GameTables.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIForm.h"
#include "playerdata/growth/WeaponServerData.h"
#include "playerdata/shop/LottoServerData.h"
#include "screens/hall/UITopBarForm.h"
#include "ui/UIExtension.h"
#include "ui/forms/AwardForms.h"

namespace screens {
namespace {

using framework::CloseUIFormCompleteEventArgs;
using framework::OpenUIFormSuccessEventArgs;

engine::Node* SpiritEntry() {
    const auto* bar = ui::UIExtension::GetUI<UITopBarForm>(ui::EUIFormId::UITopBarForm);
    return bar ? bar->SpiritTrans.Get() : nullptr;
}

// One draw in any weapon pool is enough; a pool without a record counts as not drawn from.
bool HasDrawnAWeapon() {
    const auto& draws = server::Block<playerdata::LottoServerData>();
    return std::ranges::any_of(config::Tb().TbLotto->GetLottoConfigs(config::LottoType::Weapon), [&](const auto* pool) {
        const auto record = draws.GetLotto(pool->Id);
        return record.IsSome() && record.Value()->total_times > 0;
    });
}

bool HasLevelledAWeapon() {
    return std::ranges::any_of(server::Block<playerdata::WeaponServerData>().ReadData(),
                               [](const auto& entry) { return entry.second->level > 1; });
}

// Null as well while the form is open but not in guide mode, as during its opening.
UISpriteGuideForm* RunningGuide() {
    auto* guide = ui::UIExtension::GetUI<UISpriteGuideForm>(ui::EUIFormId::UISpriteGuideForm);
    return guide && guide->IsGuideMode ? guide : nullptr;
}

} // namespace

void UISpriteGuideForm::CheckToNextStep() {
    if (UISpriteGuideForm* guide = RunningGuide()) guide->Next();
}

void UISpriteGuideForm::HideGuideContent() {
    if (UISpriteGuideForm* guide = RunningGuide()) guide->m_Rect_Content->SetActive(false);
}

void UISpriteGuideForm::OnSelectToSprite() {
    ui::UIExtension::OpenUI(ui::EUIFormId::UIElfForm);
    Next();
}

engine::Node* UISpriteGuideForm::ShowStep() {
    // Undoes HideGuideContent, so hidden content comes back with the next step shown.
    m_Rect_Content->SetActive(true);
    const GuideNode* current = nullptr;
    // Entries count from 1, like _step. Each one with a node is switched on or off; an entry
    // without a node leaves its step with nothing to point at.
    for (int step = 1; const GuideNode& node : guideNodes) {
        if (node.rect) node.rect->SetActive(step == _step);
        if (step++ == _step && node.rect) current = &node;
    }
    if (!current) return nullptr;
    if (current->updatePosition) {
        const engine::Node* entry = SpiritEntry();
        if (!entry) return nullptr;
        current->rect->SetPosition(entry->Position());
    }
    return current->rect;
}

engine::Node* UISpriteGuideForm::StepTarget() const {
    // The size is checked first, as guideNodes may hold fewer entries than there are steps. An
    // entry that follows the bar has the bar's button as its target, matching where ShowStep put
    // the hole.
    const bool followsEntry = _step <= static_cast<int>(guideNodes.size()) && guideNodes[_step - 1].updatePosition;
    return followsEntry ? SpiritEntry() : GuideForm::StepTarget();
}

// The steps to the lottery and back end in a draw, and the steps to a weapon in its level-up. The way to the lottery
// and back is not passed over while the player is still in the lottery.
bool UISpriteGuideForm::Reached(int step) const {
    // A player outside the lottery who has drawn but not levelled a weapon sees step 1, and the
    // next call goes straight to step 5, since 2, 3 and 4 all count as reached. With the lottery
    // still open, step 4 is shown to lead back out.
    const bool inLottery = ui::UIExtension::HasUIForm(ui::EUIFormId::UILottoWeaponForm);
    switch (step) {
    case 1: return HasDrawnAWeapon() && HasLevelledAWeapon();
    case 2:
    case 4: return HasDrawnAWeapon() && !inLottery;
    case 3: return HasDrawnAWeapon();
    default: return HasLevelledAWeapon();
    }
}

void UISpriteGuideForm::OnRegisterEvent() {
    auto& events = framework::Registry::Get<framework::EventComponent>();
    events.Subscribe<OpenUIFormSuccessEventArgs>({this, &UISpriteGuideForm::OnFormOpened});
    events.Subscribe<CloseUIFormCompleteEventArgs>({this, &UISpriteGuideForm::OnFormClosed});
}

// Must name the same event and handler pairs as OnRegisterEvent.
void UISpriteGuideForm::OnUnRegisterEvent() {
    auto& events = framework::Registry::Get<framework::EventComponent>();
    events.Unsubscribe<OpenUIFormSuccessEventArgs>({this, &UISpriteGuideForm::OnFormOpened});
    events.Unsubscribe<CloseUIFormCompleteEventArgs>({this, &UISpriteGuideForm::OnFormClosed});
}

void UISpriteGuideForm::OnFormOpened(const OpenUIFormSuccessEventArgs& event) {
    if (!event.UIForm || !dynamic_cast<ui::UIAwardForm*>(event.UIForm->Logic())) return;
    // Remembered so that only this popup's closing restores the content. If another reward popup
    // opens meanwhile, its id takes over and the first one's closing is ignored.
    _cacheAwardFormSerialId = event.SerialId;
    m_Rect_Content->SetActive(false);
}

void UISpriteGuideForm::OnFormClosed(const CloseUIFormCompleteEventArgs& event) {
    if (event.SerialId != _cacheAwardFormSerialId) return;
    _cacheAwardFormSerialId = 0;
    m_Rect_Content->SetActive(true);
}

} // namespace screens

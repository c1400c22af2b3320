/*
 * Draws one weapon with its next step in levels or in stars, and sends the player's request to
 * take that step. ShowLevelUp and ShowStarUp both start with ShowDefault, which sets TabType on
 * the shared WeaponData and draws what the two tabs have in common; each then fills its own list,
 * material slot and buttons. ShowDefault has to come first, since the later code reads TabType and
 * SetStarLine overrides part of what it showed. The two step buttons only send a request: the
 * redraw comes with the WeaponUpgrade or WeaponBreak event, through OnStepTaken. A change in held
 * amounts takes the shorter path of ShowHeldMarks.
 */
#include "screens/character/elf/UIElfWeaponInfoForm.h"

#include "config/content/CardTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "screens/character/Display.h"
#include "screens/character/guides/UISpriteGuideForm.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "shell/util/SceneUtil.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {
namespace {

// Keys, not texts for the player: each one looks up the attribute's row, completes the icon name
// "weapon_" + key and is matched against the gains of the next step. Their order here is the order
// of the rows on the screen.
constexpr std::array _AttrNames{"target", "colddown", "attack", "range"};

} // namespace

void UIElfWeaponInfoForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    shell::Util::AdapterScreen(m_Rect_SafeArea);
    // User data of another type, or none, gives null here and closes the form. The handlers below
    // test the pointer again, because a form on its way out may still get a click or an event.
    _weaponData = UserData<WeaponDataPtr>().value_or(nullptr);
    if (!_weaponData) return Close();
    SetShown(m_EffectGo, false);
    ShowLevelUp(false);
}

void UIElfWeaponInfoForm::OnRegisterEvent() {
    Listen(server::EFirstType::WeaponUpgrade, {this, [this] { OnStepTaken(ETabType::LevelUp); }});
    Listen(server::EFirstType::WeaponBreak, {this, [this] { OnStepTaken(ETabType::StarUp); }});
}

// The tab follows the step that was taken, so a star gained while the level tab is open switches
// to the star tab. Passing true marks the redraw as the result of a step; the tab buttons pass
// false.
void UIElfWeaponInfoForm::OnStepTaken(ETabType tab) {
    tab == ETabType::LevelUp ? ShowLevelUp(true) : ShowStarUp(true);
    Flash(m_EffectGo, 0.8f);
}

void UIElfWeaponInfoForm::ShowLevelUp(bool isUp) {
    if (!_weaponData) return;
    // Has to be set before the list is shown, because the row callback in SetAttrLine reads the
    // field, not the parameter.
    _isShowLevelUp = isUp;
    Logger::Debug(fmt::format("ShowLevelUp{}", isUp));
    ShowDefault(ETabType::LevelUp);
    if (!_weaponData->Config) return;
    SetCard();
    SetAttrLine();
}

void UIElfWeaponInfoForm::ShowStarUp(bool isUp) {
    if (!_weaponData) return;
    _isStarUp = isUp;
    ShowDefault(ETabType::StarUp);
    if (_weaponData->Config) SetStarLine();
}

// Expects a weapon; both callers have tested for null. It may run without a config row, in which
// case the top left area keeps its content and the callers skip their lists.
void UIElfWeaponInfoForm::ShowDefault(ETabType tab) {
    // Comes before everything else, because ShowStepButtons, ShowHeldMarks and the material slot
    // choose between level and star by this field.
    _weaponData->TabType = tab;
    SetShown(m_selectBgLevelUp, tab == ETabType::LevelUp);
    SetShown(m_Trans_LevelUp, tab == ETabType::LevelUp);
    SetShown(m_selectBgStartUp, tab == ETabType::StarUp);
    SetShown(m_Trans_StarUp, tab == ETabType::StarUp);

    // The copies and the materials of both next steps decide which of the buttons show.
    std::vector<int> held = WeaponItemIds(_weaponData->Id());
    // There is no row after the last step, and then that line adds no material to follow. The list
    // is built again on each draw, since a step taken can change which material comes next.
    if (const auto* level = _weaponData->NextLevel()) held.push_back(level->UpgradeItemCost);
    if (const auto* star = _weaponData->NextStar()) held.push_back(star->UpgradeItemCost);
    FollowAmounts(m_amounts, held, {this, &UIElfWeaponInfoForm::ShowHeldMarks});
    m_WeapSelfItem->Show(_weaponData);
    if (const auto owned = _weaponData->Server()) SetText(m_TxtM_grade, owned->grade);
    const EWeaponStatus status = _weaponData->Status();
    SetShown(m_Trans_Max, status == EWeaponStatus::MaxLevel);
    // Written on each draw, because SetStarLine may have left "Max Stars Reached" in the same
    // label.
    SetText(m_TxtM_MaxText, "Max Level");
    // Holds for the level tab. On the star tab SetStarLine decides again, by whether a star is
    // due.
    SetShown(m_Trans_CostLayout, status != EWeaponStatus::MaxLevel);
    for (const auto& node : m_IsGetGos)
        SetShown(node, status != EWeaponStatus::None);
    ShowTopLeftArea();
    ShowTopRightArea(tab);
}

void UIElfWeaponInfoForm::ShowTopLeftArea() {
    const config::WeaponConfig* row = _weaponData->Config;
    if (!row) return;
    ui::SetSpriteByName(m_Img_weaponIcon, row->Icon);
    ShowQuality(m_QualityFontTmp, row->Quality, row->Name);
    if (const auto* label = Tb().TbWeaponLabel->GetOrDefault(row->Label2)) {
        SetText(m_TxtM_weaponTypeName, label->Name);
        ui::SetSpriteByName(m_Img_weaponType, label->Icon);
    }
    SetText(m_TxtM_weaponLv, shell::Util::LevelText(_weaponData->Level()));
    ui::UtilExtensionsSetSprite::SetSpriteInUISprites(m_Img_topBg, ui::EAtlasCollection::UIElfForm,
                                                      row->GetWeaponQualityTopBg());
}

void UIElfWeaponInfoForm::ShowTopRightArea(ETabType tab) {
    std::vector<WeaponAttrItemData> rows;
    for (const char* name : _AttrNames)
        rows.push_back({name, _weaponData, tab});
    m_ItemList_TopRightLayout->Show(rows);
}

void UIElfWeaponInfoForm::SetCard() {
    // The pointers are kept in a member because the callback below looks them up by index whenever
    // the list fills a card, which can be after this method has returned. ShowHeldMarks passes the
    // same size again, so count and vector have to stay in step.
    _cardConfigs = Tb().TbCard->GetCardConfigListWithBoolOutsIdle(_weaponData->Id(), 1);
    m_CListS_weaponList->Show<WeaponCardItem>(
        static_cast<int>(_cardConfigs.size()), this,
        [this](WeaponCardItem& card, int index) { card.Init(_cardConfigs.at(index), *_weaponData); });
}

// Serves level rows and star rows alike, as both have UpgradeItemCost, the item's id, and
// UpgradeItemAmount. A null step hides the slot. The weapon travels along as custom data, from
// which WeapCostItem learns the tab and the player's state.
template <class Step>
void UIElfWeaponInfoForm::ShowMaterial(const Step* step) {
    SetShown(m_WeapConstItem, step);
    if (step) m_WeapConstItem->Show(step->UpgradeItemCost, step->UpgradeItemAmount, {.Data = _weaponData});
}

void UIElfWeaponInfoForm::SetAttrLine() {
    _weaponAttrLineItemDatas.clear();
    int reached = 0;
    if (const auto* rows = Tb().TbWeaponUpgrade->GetWeaponUpgradeConfigsByLine(_weaponData->Id())) {
        for (const config::WeaponUpgradeConfig* row : *rows) {
            _weaponAttrLineItemDatas.push_back({_weaponData, row});
            // Counts the steps already behind the weapon. At level 3, rows with a CurrentLevel of
            // 1, 2, 3 and 4 give 2, as the step from level 3 is still to be taken. The list then
            // scrolls to the place that FirstMilestoneShown derives from this count.
            reached += row->CurrentLevel < _weaponData->Level();
        }
    }
    m_CListS_weaponAttrList->Show<WeaponAttrLineItem>(
        static_cast<int>(_weaponAttrLineItemDatas.size()), this,
        [this](WeaponAttrLineItem& line, int index) { line.Init(_weaponAttrLineItemDatas.at(index), _isShowLevelUp); });
    m_CListS_weaponAttrList->ScrollTo(FirstMilestoneShown(reached));

    ShowMaterial(_weaponData->NextLevel());
    ShowStepButtons();
}

// Runs on a change of amounts and leaves the lists' length and scroll position alone, unlike a
// full redraw. It needs no null test, since ShowDefault subscribes it only once there is a weapon.
void UIElfWeaponInfoForm::ShowHeldMarks() {
    ShowStepButtons();
    // A card's mark tells that the next star can be taken.
    if (_weaponData->TabType == ETabType::LevelUp && _weaponData->Config)
        m_CListS_weaponList->SetCountInPlace(static_cast<int>(_cardConfigs.size()));
}

void UIElfWeaponInfoForm::ShowStepButtons() {
    const EWeaponStatus status = _weaponData->Status();
    // The star tab has just this one button that depends on the cost; its skip button is set in
    // SetStarLine.
    if (_weaponData->TabType == ETabType::StarUp) return SetShown(m_Btn_StarUp, status == EWeaponStatus::CanBreak);
    SetShown(m_Btn_LevelUp, status == EWeaponStatus::CanLevelUp);
    // Stands in for Level Up in every other state short of the maximum: when a star is due first,
    // when resources are short and when the weapon is not owned. Btn_LevelUpSkipEvent tells these
    // apart.
    SetShown(m_Btn_LevelUpSkip, status != EWeaponStatus::CanLevelUp && status != EWeaponStatus::MaxLevel);
    // A weapon not yet found cannot be levelled at all, so its Level Up is grey and leads to where it is found.
    shell::DataUtil::SetUIGray(m_Btn_LevelUpSkip->GetNode(), status == EWeaponStatus::None);
}

void UIElfWeaponInfoForm::SetStarLine() {
    const int id = _weaponData->Id();
    _starUpAttrLineItemDatas.clear();
    if (const auto* rows = Tb().TbWeaponBreak->GetWeaponBreakConfigsByLine(id))
        for (const config::WeaponBreakConfig* row : *rows)
            _starUpAttrLineItemDatas.push_back({_weaponData, nullptr, row});
    m_CListS_starUpList->Show<WeaponAttrLineItem>(
        static_cast<int>(_starUpAttrLineItemDatas.size()), this,
        [this](WeaponAttrLineItem& line, int index) { line.Init(_starUpAttrLineItemDatas.at(index), _isStarUp); });
    m_CListS_starUpList->ScrollTo(FirstMilestoneShown(_weaponData->Star()));

    ShowMaterial(Tb().TbWeaponBreak->GetNextWeaponBreakConfig(id, _weaponData->Level()));
    const EWeaponStatus status = _weaponData->Status();
    // A star is due whether or not the player can pay for it. The cost shows in both cases, the
    // button only for CanBreak.
    const bool isDue = status == EWeaponStatus::CanBreak || status == EWeaponStatus::CanBreakResShort;
    const bool isLastStar = OwnedWeapons().IsBreakMaxLevel(id);
    // True for a weapon that has stars left but must gain levels first. With CanLevelUp and stars
    // left, for example, the cost is hidden and the tip and the skip button appear; with
    // CanBreakResShort it is the other way round.
    const bool needsLevels = !isLastStar && !isDue && status != EWeaponStatus::MaxLevel;
    ShowStepButtons();
    SetShown(m_Trans_CostLayout, isDue);
    SetShown(m_Btn_StarUpSkip, needsLevels);
    SetShown(m_TxtM_starUpTip, needsLevels);
    SetText(m_TxtM_starUpTip,
            base::Format("Ascend Stars after {0} more levels", OwnedWeapons().GetDiffStarUpLevel(id)));
    // Has to stay after ShowDefault, which shows the maximum for the last level only. Here the
    // last star is enough, even if levels remain.
    if (!isLastStar) return;
    SetShown(m_Trans_Max, true);
    SetText(m_TxtM_MaxText, "Max Stars Reached");
}

void UIElfWeaponInfoForm::Btn_LevelUpEvent() {
    // Only an owned weapon has a server record, so nothing is sent for one not yet found. The
    // guide moves on in either case.
    if (_weaponData && _weaponData->Server()) server::Api().weapon_upgrade(_weaponData->Id(), &ShowAwards);
    UISpriteGuideForm::CheckToNextStep();
}

void UIElfWeaponInfoForm::Btn_LevelUpSkipEvent() {
    UISpriteGuideForm::CheckToNextStep();
    // A due star holds up the levels, so the tap leads to the star tab instead of reporting a
    // shortage.
    if (_weaponData && _weaponData->Status() == EWeaponStatus::CanBreak) return ShowStarUp(false);
    if (_weaponData && _weaponData->Status() == EWeaponStatus::None) {
        // Its first copy unlocks it: the copy's detail says where to get one.
        const std::vector<int> copies = WeaponItemIds(_weaponData->Id());
        if (!copies.empty()) return shell::DataUtil::OpenItemDetail(copies.front());
        return ui::UIExtension::OpenTips("Find this weapon first");
    }
    ui::UIExtension::OpenTips("Insufficient Upgrade Resources");
}

void UIElfWeaponInfoForm::Btn_StarUpEvent() {
    if (_weaponData && _weaponData->Server()) server::Api().weapon_break(_weaponData->Id(), &ShowAwards);
}

void UIElfWeaponInfoForm::Btn_StarUpSkipEvent() {
    // The way back from the star tab: this button shows only while more levels are needed for the
    // next star.
    ShowLevelUp(false);
}

void UIElfWeaponInfoForm::Btn_levelUpTabEvent() {
    ShowLevelUp(false);
}

void UIElfWeaponInfoForm::Btn_starUpTabEvent() {
    ShowStarUp(false);
}

void UIElfWeaponInfoForm::Btn_skinEvent() {
    // The preview closes at once without an int, so 0 is sent where there is no weapon row.
    OpenForm(EUIFormId::UIMergePreviewForm, _weaponData && _weaponData->Config ? _weaponData->Id() : 0);
}

void UIElfWeaponInfoForm::Btn_ExitEvent() {
    Close();
    OpenForm(EUIFormId::UIElfForm);
}

} // namespace screens

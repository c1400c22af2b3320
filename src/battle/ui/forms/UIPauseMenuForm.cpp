/*
 * Fills the pause menu from the run's data and routes its exits. OnOpen builds two lists, the
 * displayable cards and the damage ranking, and keeps them in members that the cell callbacks
 * index. A tap on a card travels from the cell through its OnCardSelected action to the form,
 * which moves one shared bubble there. Going home asks first, and then ends the run.
 */
#include "battle/ui/forms/UIPauseMenuForm.h"

#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/ui/forms/BattleTile.h"
#include "config/content/AvatarTables.h"
#include "config/content/CardTables.h"
#include "config/content/WeaponTables.h"
#include "framework/BaseComponent.h"
#include "server/routing/MainServerData.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "ui/Controls.h"
#include "ui/list/CustomLoopViews.h"

namespace battle {
namespace {

// The blade's key in the damage tally.
constexpr int kBladeId = -1;
constexpr std::size_t kRanksShown = 3;

// Null when the bag has no weapon of this id. Of several it takes the highest level, and the first
// one on a tie: levels 2, 4, 4 give the second entry.
const config::WeaponMergeConfig* BestInBag(const BattleRoleData& run, int weaponId) {
    const config::WeaponMergeConfig* best = nullptr;
    for (const config::WeaponMergeConfig* weapon : run.CurrentMergeList)
        if (weapon->EquipmentId == weaponId && (!best || weapon->Level > best->Level)) best = weapon;
    return best;
}

} // namespace

void PauseMenuCardItem::OnCreate() {
    m_Btn_Card->onClick.Add({this, &PauseMenuCardItem::OnClickCard});
}

void PauseMenuCardItem::SetData(const config::CardConfig* card) {
    // A null card is stored too: a later tap passes it on and the form ignores it, while the tile
    // keeps its old look.
    _cardConfig = card;
    if (card) ShowTile(m_Img_QualityBg, m_Img_CardIcon, card->Quality, card->Icon);
}

void PauseMenuCardItem::OnClickCard() {
    OnCardSelected(_cardConfig, m_Rect_BubblePos->Position());
}

void PauseMenuDamageItem::SetData(const PauseMenuDamageItemData& row) {
    ui::SetText(m_TxtM_Rank, row.Rank);
    ui::SetText(m_TxtM_Damage, row.Damage);
    ShowTile(m_Img_QualityBg, m_Img_WeaponIcon, row.Quality, row.Icon);
}

void UIPauseMenuForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    ui::SetShown(m_Btn_Home, !server::Block<server::MainServerData>().IsGuideUser());
    ShowCard();
    ShowDamage();
}

void UIPauseMenuForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    Btn_HideBubbleEvent();
}

void UIPauseMenuForm::ShowCard() {
    _cardDataList = RoleData().CurrentCard;
    // The filter works on the form's own copy, so the run keeps its hidden cards. It has to come
    // before Show, because cells are counted and indexed by the filtered list.
    std::erase_if(_cardDataList, [](const config::CardConfig* card) { return !card->IsDisplay; });
    ui::SetShown(m_Rect_NoCards, _cardDataList.empty());
    m_CGridS_Card->Show<PauseMenuCardItem>(static_cast<int>(_cardDataList.size()), this,
                                           [this](PauseMenuCardItem& cell, int index) {
                                               cell.SetData(_cardDataList[index]);
                                               cell.OnCardSelected = {this, &UIPauseMenuForm::OnCardSelected};
                                           });
}

void UIPauseMenuForm::ShowDamage() {
    _damageDataList = RankDamage(RoleData());
    ui::SetShown(m_Rect_NoDamage, _damageDataList.empty());
    m_CListS_Damage->Show<PauseMenuDamageItem>(
        static_cast<int>(_damageDataList.size()), this,
        [this](PauseMenuDamageItem& row, int index) { row.SetData(_damageDataList[index]); });
}

std::vector<PauseMenuDamageItemData> UIPauseMenuForm::RankDamage(const BattleRoleData& run) {
    std::vector<std::pair<int, int>> damageAndId;
    // A weapon that has left the bag drops out here, however much damage it dealt.
    for (const auto& [id, damage] : run.WeaponDamageDict)
        if (id == kBladeId || BestInBag(run, id)) damageAndId.emplace_back(damage, id);
    // Pairs compare damage first and id second, both descending: (50, 3), (80, 7), (50, -1) become
    // (80, 7), (50, 3), (50, -1).
    std::ranges::sort(damageAndId, std::greater());
    // The min keeps resize from growing the list, so two entries stay two and no blank row
    // appears.
    damageAndId.resize(std::min(damageAndId.size(), kRanksShown));

    std::vector<PauseMenuDamageItemData> rows;
    for (const auto& [damage, id] : damageAndId) {
        const int rank = static_cast<int>(rows.size()) + 1;
        // A weapon's level goes into the Quality field. After the filter, an id without a bag
        // weapon can only be the blade's, so the two branches below serve the blade, with or
        // without an avatar config.
        if (const config::WeaponMergeConfig* weapon = BestInBag(run, id))
            rows.push_back({rank, damage, weapon->Icon, weapon->Level});
        else if (const config::AvatarConfig* blade = run.BladeAvatarConfig)
            rows.push_back({rank, damage, blade->Icon, blade->Quality});
        else
            rows.push_back({rank, damage, {}, 0});
    }
    return rows;
}

void UIPauseMenuForm::OnCardSelected(const config::CardConfig* card, base::Vec2 position) {
    if (!card) return;
    m_Rect_BubbleRoot->SetActive(true);
    // Only x and y follow the card; the bubble keeps its own depth.
    m_Rect_Bubble->SetPosition({position, m_Rect_Bubble->Position().z});
    m_TxtM_BubbleContent->SetText(card->Name);
}

void UIPauseMenuForm::Btn_HideBubbleEvent() {
    ui::SetShown(m_Rect_BubbleRoot, false);
}

void UIPauseMenuForm::Btn_ResumeEvent() {
    // In the shop the menu just closes, and the pause is left as it is.
    RoleData().IsInShop ? Close() : CloseAndResume();
}

void UIPauseMenuForm::Btn_SettingsEvent() {
    CloseAndResume();
}

void UIPauseMenuForm::CloseAndResume() {
    Close();
    startup::GameEntry::Base()->ResumeGame();
}

void UIPauseMenuForm::Btn_HomeEvent() {
    // Handed to the dialog as its callback, so asking alone neither closes the menu nor ends the
    // run.
    const auto giveUp = [this] {
        Close();
        shell::CustomGameEntry::Get<BattleLogicManager>()->ProcessEnd(false);
    };
    ui::UIExtension::OpenCommonDialog("Exit and Settle?", {Showing(), giveUp});
}

} // namespace battle

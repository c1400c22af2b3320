/*
 * Draws the shop screen and answers its buttons. Opening makes a fresh data manager and fills the
 * shelf and the bag's layers from the run's data; after that a button changes the run's data
 * first, and the redraw reads it back. The coin refresh and the two ad refreshes meet in
 * RefreshStoreDisplay, which builds the shelf anew and can carry over weapons that came out of the
 * bag. Handlers that would change the shop or leave it do nothing while a piece is in the player's
 * hand. The getters at the end work out where on the shelf and in the bag a tutorial hint should
 * point.
 */
#include "battle/ui/bag/UIBattleStoreBagForm2.h"

#include "base/Text.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/rules/generation/StoreDataGenerator.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/DragController.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "config/content/WeaponTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "platform/sdk/SDKManager.h"
#include "server/routing/MainServerData.h"
#include "shell/constants/BasicName.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/Controls.h"
#include "ui/display/SmallDisplays.h"

namespace battle {
namespace {

using ui::UIExtension::OpenTips;

// Null for an offer that names no row, as when the player has no weapon of the level that was drawn.
PieceDataPtr OfferOf(const BattleStoreSaleObject& sale) {
    using Piece = BattleStoreWeaponItemData;
    // A weapon offer is found by its merge row. Any other offer is a cell piece: it has a shape
    // and a null weapon, so code that reads WeaponMergeConfig from a shelf piece must ask
    // IsHasWeapon first.
    if (sale.ObjectType == EBattleStoreSaleObjectType::Weapon) {
        const config::WeaponMergeConfig* weapon = config::Tb().TbWeaponMerge->GetOrDefault(sale.WeaponMergeId);
        return weapon ? std::make_shared<Piece>(weapon, WeaponItemFrom::Store) : nullptr;
    }
    const config::ShapeConfig* shape = config::Tb().Shape->GetOrDefault(sale.ShapeId);
    return shape ? std::make_shared<Piece>(nullptr, WeaponItemFrom::Store, *shape) : nullptr;
}

// Changes the look only, and does nothing for a button without a gray component. Whether the
// button still takes taps is set apart from this.
void SetGray(const ui::UIButtonSuper& button, bool isGray) {
    if (auto* gray = button.GetComponent<ui::UIGrayComp>()) gray->SetGray(isGray);
}

// A click is delivered a frame late, so it may find a piece that another finger has picked up since.
bool IsPieceInHand() {
    return DragController::Get().CanPointUp;
}

// Shows the player a piece on the shelf.
void SpringUp(const BattleStoreWeaponItem& piece) {
    // The scale swings by a quarter and comes back to where it was. Unscaled time lets it play
    // even while the game's own clock is slowed or stopped.
    constexpr float kSpring = 0.25f, kSeconds = 0.6f;
    engine::Tween::PunchScale(piece.GetNode(), base::Vec3(kSpring), kSeconds).SetUnscaled();
}

} // namespace

int UIBattleStoreBagForm2::AdId() {
    return config::Tb().TbBasic->GetIntValue(
        shell::BusinessConstants::BasicName::BATTLE_STORE_REFRESH_ADVERTISEMENT_ID);
}

void UIBattleStoreBagForm2::OnOpen(const base::Any& userData) {
    // Comes before any drawing, because the layers, the shelf text and the button row all read the
    // mode or the bag through this manager. The one from the last opening is let go here, and its
    // state with it.
    BattleStoreBagDataManager = std::make_shared<UIBattleStoreBagDataManager>();
    UIFixBaseForm::OnOpen(userData);
    m_CanvasGroup->blocksRaycasts = true;

    // The last run may have ended in the middle of a drag, or of drag-cell mode.
    DragController::Get() = {};
    m_isGuided = false;
    m_AddCellLayer->Clear();
    m_DragLayer->OnPointUp();

    // Called without keepOwn, so pieces still lying on the shelf from an earlier opening are
    // dropped. RefreshAll does not touch the shelf, which is why both calls are needed. Neither
    // task is awaited, as nothing here depends on the animations.
    RefreshStoreDisplay();
    RefreshAll();
    ui::SetText(m_TxtM_KillCount, RoleData().TotalKillCount());
    // Read once for each opening. The label below and RefreshByAd both use this value, so what the
    // button says and what a tap does agree until the screen closes.
    isGuideUser = server::Block<server::MainServerData>().IsGuideUser();
    m_TxtM_AdRereshButonDes->SetText(isGuideUser ? "Newbie Ad-Free" : "Guaranteed T2 Weapon");
}

void UIBattleStoreBagForm2::OnStartClose() {
    // The run has its weapons by now, and the next touch is meant to steer.
    m_CanvasGroup->blocksRaycasts = false;
}

// --- Drawing

base::Task<> UIBattleStoreBagForm2::RefreshAll() {
    // The layers are drawn in turn, background before cells and cells before weapons, the weapons
    // being redrawn from within RefreshUnlockLayer. The task handed back is that of the
    // decorations alone; a caller who awaits it does not wait for the other layers.
    RefreshResource();
    RefreshBagBgLayer();
    RefreshUnlockLayer();
    RefreshButtonList();
    return RefreshDecorationsLayer();
}

// Redraws the price, the counters, the shelf's text and the shelf itself from the run's data. It
// draws no new offers: whoever wants some must have them generated before calling this.
base::Task<> UIBattleStoreBagForm2::RefreshStoreDisplay(bool keepOwn) {
    const BattleRoleData& run = RoleData();
    CheckButtonInteractable(&run);
    ui::SetText(m_TxtM_RefreshCost, run.StoreRefreshCost());
    // Having exactly the price is enough: 20 coins pay for a refresh that costs 20.
    const bool affordable = run.SilverCoin.Value() >= run.StoreRefreshCost();
    // The button turns gray but stays tappable, so a player who is short of coins still gets the
    // tip from Btn_RefreshEvent.
    SetGray(*m_Btn_Refresh, !affordable);
    ShowShelfText();
    // Both ad labels count what is left, not what was used: with 1 of 3 used, this one shows
    // (2/3), and the grid's label would show (2).
    m_TxtM_AdvanceRefreshWeapon->SetText(framework::JoinWords(
        "Refresh", base::Format("({0}/{1})", run.StoreAdRefreshWeaponMaxTimes - run.StoreAdRefreshWeaponTimes,
                                run.StoreAdRefreshWeaponMaxTimes)));
    m_TxtM_AdvanceRefreshGrid->SetText(
        base::Format("({0})", run.StoreAdRefreshGridMaxTimes - run.StoreAdRefreshGridTimes));

    std::vector<PieceDataPtr> offers;
    // An empty sale slot and an offer whose row is not in the tables are both skipped, so the list
    // passed on holds no null and has no gap.
    for (const auto& sale : BattleStoreBagDataManager->GetRefreshStoreData())
        if (PieceDataPtr offer = sale ? OfferOf(*sale) : nullptr) offers.push_back(std::move(offer));
    // A refresh renews what is for sale, not what the player has made.
    if (keepOwn)
        for (const PieceDataPtr& piece : m_StoreItemList->GetDataList())
            if (piece->WasInBag) offers.push_back(piece);
    // New offers stand first in the list and the player's own weapons after them.
    return m_StoreItemList->ApplyStoreData(std::move(offers));
}

base::Task<> UIBattleStoreBagForm2::RefreshUnlockLayer() {
    // The weapons lie on these cells, so they are laid again whenever the cells are.
    m_UnlockLayer->Refresh();
    return RefreshWeaponLayer();
}

base::Task<> UIBattleStoreBagForm2::RefreshWeaponLayer() {
    return m_WeaponLayer->Refresh();
}

base::Task<> UIBattleStoreBagForm2::RefreshBagBgLayer() {
    return m_BagBgLayer->Refresh();
}

base::Task<> UIBattleStoreBagForm2::RefreshDecorationsLayer() {
    return m_DecorationsLayer->Refresh();
}

void UIBattleStoreBagForm2::RefreshResource() {
    const BattleRoleData& run = RoleData();
    const int meters = run.RunData.CurrentMeters.Value();
    const auto& hero = Entities().Player->PlayerData;
    ui::SetText(m_TxtM_Resource, run.SilverCoin.Value());
    m_TxtM_Distance->SetText(base::Format("{0}/{1}m", meters, run.RunData.MaxMeters));
    // The slider runs from 0 to 1: 300 of 1200 metres sets it to 0.25.
    m_Slider_Distance->SetValue(base::InverseLerp(0, float(run.RunData.MaxMeters), float(meters)));
    // There may be no player data, and then 0 is shown.
    ui::SetText(m_TxtM_HP, hero ? hero->CurHp.Value() : 0);
}

// The usual buttons and Done are never shown together; the mode picks one or the other. The shelf
// text names the buttons in sight, so it is chosen again along with them.
void UIBattleStoreBagForm2::RefreshButtonList() {
    const bool layingCells = BattleStoreBagDataManager->GetIsDrageCellMode();
    ui::SetShown(m_ButtonList, !layingCells);
    ui::SetShown(m_Btn_SubmitDrag, layingCells);
    ShowShelfText();
}

// What an empty shelf says must be something the player can do with the buttons in sight: while new cells are laid,
// Done is the only one, and it keeps only the cells against the bag. While one lies clear of it, the shelf says
// nothing, and the call above the bag to lay cells against it stands.
void UIBattleStoreBagForm2::ShowShelfText() {
    // Sets the words and leaves their visibility alone. Outside cell mode the cheapest way on is
    // offered first: coins, then an ad, then the fight. With 10 coins, a price of 20 and one grid
    // ad left, the player is pointed to the refresh up top.
    const BattleRoleData& run = RoleData();
    const bool affordable = run.SilverCoin.Value() >= run.StoreRefreshCost();
    // One use left of either kind is enough.
    const bool adLeft = run.StoreAdRefreshWeaponTimes < run.StoreAdRefreshWeaponMaxTimes ||
                        run.StoreAdRefreshGridTimes < run.StoreAdRefreshGridMaxTimes;
    if (BattleStoreBagDataManager->GetIsDrageCellMode())
        m_TxtM_SoldOut->SetText(m_AddCellLayer->GetDetachedItems().empty() ? "All laid out! Tap Done to keep them."
                                                                           : "");
    else
        m_TxtM_SoldOut->SetText(affordable ? "All packed! Refresh for more, or fight."
                                : adLeft   ? "All packed! Try a refresh up top, or fight."
                                           : "All packed! Time to fight.");
}

void UIBattleStoreBagForm2::CheckButtonInteractable(const BattleRoleData* battleRoleData) {
    const BattleRoleData& run = battleRoleData ? *battleRoleData : RoleData();
    // Ties the look to the response: an ad button with no uses left is gray and takes no taps,
    // unlike the coin refresh, which is only grayed.
    const auto allow = [](ui::UIButtonSuper& button, bool allowed) {
        button.SetInteractable(allowed);
        SetGray(button, !allowed);
    };
    allow(*m_Btn_AdvanceRefreshGrid, run.StoreAdRefreshGridTimes < run.StoreAdRefreshGridMaxTimes);
    allow(*m_Btn_AdvanceRefreshWeapon, run.StoreAdRefreshWeaponTimes < run.StoreAdRefreshWeaponMaxTimes);
}

// --- The buttons

void UIBattleStoreBagForm2::Btn_PauseEvent() {
    if (!IsPieceInHand()) ui::UIExtension::OpenUI(ui::EUIFormId::UIPauseMenuForm);
}

void UIBattleStoreBagForm2::Btn_RefreshEvent() {
    if (IsPieceInHand()) return;
    BattleRoleData& run = RoleData();
    // The price is read once, before StoreRefreshTimes goes up, so the check and the payment use
    // the same figure. With 30 coins and a price of 20, 10 are left; with a price of 40 the result
    // is -10, and the handler ends before anything has changed.
    const int left = run.SilverCoin.Value() - run.StoreRefreshCost();
    if (left < 0) return OpenTips("Insufficient Coins");
    run.SilverCoin.SetValue(left);
    ++run.StoreRefreshTimes;
    BattleStoreBagDataManager->RefreshStoreData();
    // The data must be renewed and paid for by now, since this redraw reads the offers, the next
    // price and the coins that decide the gray. The coin counter itself is drawn by
    // RefreshResource below.
    RefreshStoreDisplay(true);
    RefreshResource();
}

void UIBattleStoreBagForm2::Btn_AdvanceRefreshGridEvent() {
    RefreshByAd(Guarantee::Grid);
}

void UIBattleStoreBagForm2::Btn_AdvanceRefreshWeaponEvent() {
    RefreshByAd(Guarantee::LevelTwoWeapon);
}

// Both ad buttons come here and differ only in the counter they use up and the offer they promise.
void UIBattleStoreBagForm2::RefreshByAd(Guarantee guarantee) {
    if (IsPieceInHand()) return;
    const bool grid = guarantee == Guarantee::Grid;
    // A pointer to the member, not to the number: the callback may run long after the tap, and it
    // looks the counter up in the run's data at that moment.
    const auto used = grid ? &BattleRoleData::StoreAdRefreshGridTimes : &BattleRoleData::StoreAdRefreshWeaponTimes;
    const int allowed = grid ? RoleData().StoreAdRefreshGridMaxTimes : RoleData().StoreAdRefreshWeaponMaxTimes;
    if (RoleData().*used >= allowed) return OpenTips("Ad refresh attempts used up");

    // The use is counted here and not at the tap, so an ad that fails, and ends in
    // PlayAdFailCallback, costs the player nothing. The count also has to rise before the redraw
    // in ShowGuaranteed, which shows what is left.
    const auto refresh = [this, used, grid, guarantee] {
        ++(RoleData().*used);
        StoreDataGenerator::Refresh({.LevelTwoWeapon = !grid, .Grid = grid});
        ShowGuaranteed(guarantee);
    };
    // These players skip the ad, but the refresh still uses up one of their attempts.
    if (isGuideUser) return refresh();
    shell::CustomGameEntry::SDKManager()->SDK()->PlayAd(AdId(), {Showing(), refresh},
                                                        {this, &UIBattleStoreBagForm2::PlayAdFailCallback});
}

// New offers look much like the old ones, so the one that the player asked for says so and springs up once it is in
// its place.
base::Task<> UIBattleStoreBagForm2::ShowGuaranteed(Guarantee guarantee) {
    const bool grid = guarantee == Guarantee::Grid;
    OpenTips(grid ? "New cells on the shelf" : "A level 2 weapon on the shelf");
    // This keeps the player's own weapons on the shelf too, as the coin refresh does.
    co_await RefreshStoreDisplay(true);
    const auto isGuaranteed = [grid](const BattleStoreWeaponItem* piece) {
        const BattleStoreWeaponItemData& offer = *piece->Data();
        // IsHasWeapon is tested before the level because a cell piece has no merge row to read it
        // from.
        return grid ? !offer.IsHasWeapon() : offer.IsHasWeapon() && offer.WeaponMergeConfig->Level == 2;
    };
    // Asked for only after the wait, so these are the pieces of the new row. One match springs up
    // even if several fit, and with none the tip is all that the player sees.
    const auto pieces = m_StoreItemList->GetAllItems();
    if (const auto found = std::ranges::find_if(pieces, isGuaranteed); found != pieces.end()) SpringUp(**found);
}

void UIBattleStoreBagForm2::PlayAdFailCallback() {
    OpenTips("Ad playback failed");
}

void UIBattleStoreBagForm2::Btn_StartEvent() {
    if (IsPieceInHand()) return;
    const std::vector<const BattleStoreWeaponItem*> own = OwnOnShelf();
    // With nothing of the player's own on the shelf the fight starts at once. Otherwise the dialog
    // decides, and until it is answered the shop stays as it is.
    own.empty() ? Fight() : AskBeforeLeaving(own);
}

void UIBattleStoreBagForm2::Fight() {
    shell::CustomGameEntry::Get<BattleLogicManager>()->LeaveShop();
    Close();
}

std::vector<const BattleStoreWeaponItem*> UIBattleStoreBagForm2::OwnOnShelf() const {
    std::vector<const BattleStoreWeaponItem*> own;
    for (const BattleStoreWeaponItem* piece : m_StoreItemList->GetAllItems())
        if (piece->Data()->WasInBag) own.push_back(piece);
    return own;
}

// Needs at least one piece, which Btn_StartEvent has checked, and each piece must have a merge
// row, since its level goes into the name.
void UIBattleStoreBagForm2::AskBeforeLeaving(const std::vector<const BattleStoreWeaponItem*>& own) {
    std::vector<std::string> names;
    for (const BattleStoreWeaponItem* piece : own) {
        const config::WeaponMergeConfig& merge = *piece->Data()->WeaponMergeConfig;
        // The weapon's own name is preferred; the merge row's name stands in when the weapon table
        // has no such row.
        const config::WeaponConfig* weapon = config::Tb().TbWeapon->GetOrDefault(merge.EquipmentId);
        names.push_back(base::Format("{0} LV.{1}", weapon ? weapon->Name : merge.Name, merge.Level));
    }
    // Three names read "A LV.1, B LV.2 and C LV.1", and two are joined by "and" alone. A single
    // name is taken apart from these, or it would come out with a stray "and" before it.
    const std::string list = names.size() == 1
                                 ? names.front()
                                 : base::Join(std::span(names).first(names.size() - 1), ", ") + " and " + names.back();
    const auto question = std::make_shared<ui::DialogParams>();
    question->Title = names.size() == 1 ? "Leave your weapon behind?" : "Leave your weapons behind?";
    question->Message = base::Format(
        "{0} came out of your bag and {1} on the shelf. Whatever is on the shelf stays here when you fight.", list,
        names.size() == 1 ? "is" : "are");
    question->ConfirmText = "Fight";
    question->CancelText = "Keep Packing";
    question->OnClickConfirm = {Showing(), [this](const base::Any&) { Fight(); }};
    // A tap beside the dialog counts as Keep Packing, so only the confirm button can start the
    // fight.
    question->OnClickCancel = question->OnClickBackground = {Showing(), [this](const base::Any&) { ShowOwnOnShelf(); }};
    question->BgCanCloseView = true;
    ui::UIExtension::OpenCommonDialog(question);
}

// Back in the shop, the weapons that were about to be left behind spring up where they lie.
void UIBattleStoreBagForm2::ShowOwnOnShelf() {
    // Gathered afresh instead of being handed over from the dialog, so no pointer to a shelf piece
    // has to last as long as the question stays open.
    for (const BattleStoreWeaponItem* piece : OwnOnShelf())
        SpringUp(*piece);
}

void UIBattleStoreBagForm2::Btn_SubmitDragEvent() {
    if (IsPieceInHand() || !BattleStoreBagDataManager->GetIsDrageCellMode()) return;
    // Laid clear of the bag, they were not bought: the player is told where they are.
    BattleStoreBagDataManager->SubmitDragCellMode();
    // Known only once the cells have been submitted.
    if (BattleStoreBagDataManager->GetReturnedAtSubmit() > 0)
        OpenTips("Cells not touching the bag went back to the shelf");
    // The shelf is redrawn by itself because RefreshAll leaves it out, and it may just have got
    // cells back. Both redraws come after the submit, as they read its outcome. The layer of loose
    // cells is emptied last, when the bag has been drawn again.
    m_StoreItemList->Refresh();
    RefreshAll();
    m_AddCellLayer->Clear();
}

// --- What the tutorial points at

ui::UIButtonSuper* UIBattleStoreBagForm2::GetRefreshButton() const {
    return m_Btn_Refresh;
}

ui::UIButtonSuper* UIBattleStoreBagForm2::GetEnterFightBtn() const {
    return m_Btn_Start;
}

int UIBattleStoreBagForm2::GetStoreLeftCount() const {
    // Weapons that the player took out of the bag count too, not just offers.
    return m_StoreItemList->GetItemCount();
}

engine::Node* UIBattleStoreBagForm2::GetFirstStoreItemTrans() const {
    const BattleStoreWeaponItem* first = m_StoreItemList->GetPiece(0);
    return first ? first->GetNode() : nullptr;
}

const config::WeaponMergeConfig* UIBattleStoreBagForm2::GetFirstStoreWeapon() const {
    const BattleStoreWeaponItem* first = m_StoreItemList->GetPiece(0);
    return first ? first->Data()->WeaponMergeConfig : nullptr;
}

UIBattleStoreBagForm2::BagCell UIBattleStoreBagForm2::GetEmptyBagItemForFirstStoreItem() const {
    const BattleStoreWeaponItem* first = m_StoreItemList->GetPiece(0);
    if (!first) return {};
    // A hint that led onto another weapon would push that one out, and the tutorial would never end.
    const auto isFree = [this](BagPos pos) {
        return m_UnlockLayer->GetIsUnlock(pos.first, pos.second) &&
               !BattleStoreBagDataManager->GetWeaponItemInWeaponLayer(pos.first, pos.second);
    };
    // Each cell in turn is tried as the shape's anchor. A piece two cells wide tried at (2,3)
    // needs (2,3) and (2,4); if (2,4) is locked or holds a weapon, the search moves on. An empty
    // result means that the first piece fits nowhere without pushing something out.
    for (const BattleStoreCellItem* cell : m_UnlockLayer->GetAllCells()) {
        const auto [row, col] = cell->Data().Pos();
        if (std::ranges::all_of(first->Data()->ShapeConfig.GetMatchRowAndCols(row, col, 0, 0), isFree))
            return {cell->GetNode(), cell->Index()};
    }
    return {};
}

UIBattleStoreBagForm2::BagCell
UIBattleStoreBagForm2::GetCanMergeItemForFirstStoreItem(const config::WeaponMergeConfig* weaponMergeConfig) const {
    for (const BattleStoreCellItem* cell : m_UnlockLayer->GetAllCells()) {
        // GetItem knows a weapon by its anchor alone, so a weapon that covers several cells is met
        // once, and the hint points at its anchor cell.
        const BattleStoreWeaponItem* placed = m_WeaponLayer->GetItem(cell->Data().Row, cell->Data().Col);
        if (placed && placed->Data()->MergesWith(weaponMergeConfig)) return {cell->GetNode(), cell->Index()};
    }
    return {};
}

} // namespace battle

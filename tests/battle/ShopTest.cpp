/*
 * Opens the merge bag and works it as a player would. Offer writes the sale list into the run's
 * data and redraws the form, Put and Carry drag pieces by press and release, and Offers and Grid
 * read the outcome back, the one from the shown pieces, the other from the run's data. Offer, Put
 * and Carry end with Settle, so that the next read finds the layout at rest.
 */
#include "tests/battle/ShopTest.h"

#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/Engine.h"
#include "engine/window/Screen.h"
#include "shell/registry/CustomGameEntry.h"

namespace tests {

using namespace battle;
using namespace battle::UIBattleStoreBagUtil;

namespace {

std::string NameOf(const config::WeaponMergeConfig& weapon) {
    return config::Tb().TbWeapon->Get(weapon.EquipmentId).Name + std::to_string(weapon.Level);
}

} // namespace

void ShopTest::SetUp() {
    ArenaTest::SetUp();
    shell::CustomGameEntry::Get<BattleLogicManager>()->EnterShop(false);
    Play("until form UIBattleStoreBag2Form \n wait 0.3");
}

UIBattleStoreBagForm2& ShopTest::Form() {
    return base::Deref(GetForm2());
}

void ShopTest::Offer(const Lines& offers) {
    auto& sales = RoleData().SaleObjectList;
    sales.clear();
    for (const std::string& offer : offers) {
        if (offer.starts_with('#'))
            sales.emplace_back(std::in_place, EBattleStoreSaleObjectType::Grid, 0, std::stoi(offer.substr(1)));
        // A name that no row matches adds nothing, so a misspelt offer shows only as a shorter
        // list.
        for (const config::WeaponMergeConfig* weapon : config::Tb().TbWeaponMerge->DataList())
            if (NameOf(*weapon) == offer)
                sales.emplace_back(std::in_place, EBattleStoreSaleObjectType::Weapon, weapon->Id, 0);
    }
    Form().RefreshStoreDisplay();
    Settle();
}

ShopTest::Lines ShopTest::Offers() {
    Lines offers;
    for (const Piece* piece : GetStoreItemList2().GetAllItems()) {
        const auto& data = *piece->Data();
        offers.push_back(data.IsHasWeapon() ? NameOf(*data.WeaponMergeConfig)
                                            : "#" + std::to_string(data.ShapeConfig.Id));
    }
    return offers;
}

ShopTest::Piece& ShopTest::OfferAt(int index) {
    return base::Deref(GetStoreItemList2().GetPiece(index));
}

ShopTest::Piece& ShopTest::WeaponAt(int row, int col) {
    return base::Deref(GetWeaponLayer2().GetItem(row, col));
}

ShopTest::Lines ShopTest::Grid() {
    Lines rows;
    for (const auto& row : RoleData().CurrentBagMergeList2) {
        std::string& text = rows.emplace_back();
        for (const BattleStoreCellObjcet& cell : row) {
            if (cell.IsHasWeapon())
                text += NameOf(*cell.WeaponMergeConfig).front() + std::to_string(cell.WeaponMergeConfig->Level);
            else if (cell.Status == BattleStoreCellStatus::Unlock)
                text += " .";
            else
                text += "  ";
        }
        // In a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole text
        // goes. Empty rows at the end are then dropped, while one above an open row stays and
        // keeps the row numbers right.
        text.erase(text.find_last_not_of(' ') + 1);
    }
    while (rows.back().empty())
        rows.pop_back();
    return rows;
}

void ShopTest::Put(const Piece& piece, int row, int col) {
    const bool isWeapon = piece.Data()->IsHasWeapon();
    const base::Vec2 grip = GripOf(piece);
    driver.Press(grip);
    // In the hand the piece has its full size and stands upright.
    const auto* held = GetDragLayer().m_BattleStoreWeaponItem->GetFirstVisibleUnlockCell();
    const auto* cell = isWeapon ? GetUnlockLayer2().GetItem(row, col) : GetBagBgLayer().GetItem(row, col);
    const base::Vec2 slip{23, -31};
    // Moves the pointer by the way from the held cell to the target, plus the slip. With the grip
    // at (100, 100), the held cell at (110, 100) and the target at (310, 400), it lets go at (323,
    // 369); the cell ends 23 and -31 off its mark, and the bag has to snap it into place.
    driver.Release(grip + slip + engine::Screen::PointOf(base::Deref(cell).GetNode()) -
                   engine::Screen::PointOf(held->GetNode()));
    Settle();
}

void ShopTest::Carry(const Piece& piece, base::Vec2 centre) {
    const base::Vec2 grip = GripOf(piece);
    const base::Vec2 drop = grip + centre - engine::Screen::PointOf(piece.GetNode());
    driver.Press(grip);
    driver.Release(drop);
    Settle();
}

base::Vec2 ShopTest::GripOf(const Piece& piece) {
    // A bent or hollow piece may have no cell at its middle, so the grip is the middle of a filled
    // cell instead.
    return engine::Screen::RectOf(piece.GetFirstVisibleUnlockCell()->GetNode()).Center();
}

void ShopTest::Settle() {
    for (int frame = 0; frame < 3; ++frame)
        engine::Engine::Get().Step(0.21f);
}

} // namespace tests

/*
 * Keeps the pieces laid on the background grid, with a map from each piece's data to its resting
 * place. Changes to the list end in ApplyDatas, which binds the rows, puts them at their resting
 * places and then marks the detached ones, before a new piece starts its glide. Questions about
 * cells are answered from where the nodes are on the screen, so the rows must be laid out first.
 * For a submit, CheckDisableWeaponItems has to run before GetEnableAddWeapons, which subtracts
 * what it remembered.
 */
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"

#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/UIBattleStoreBagForm2.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "ui/list/CommonItemList.h"

namespace battle {

using namespace UIBattleStoreBagUtil;

base::Task<> UIBattleStoreBagAddCellLayer::AddToLayer(base::Vec2 position, const BattleStoreWeaponItemData& data) {
    const UIBattleStoreBagDataManager& manager = GetBattleStoreDataManager();
    // Taken before Add, so it is the index the new piece will get: with two pieces in the list, 2.
    _addTempIndex = static_cast<int>(_dataList.size());
    _addTempPosition = position;
    // The resting place is the snapped one, worked out from the piece being dragged; the position
    // parameter is just the start of the glide.
    Add(data, manager.GetCenterPositionByCrossInfo(manager.GetCrossInfo(EBattleStoreCrossRelation::CellToBag)));
    return ApplyDatas(true);
}

void UIBattleStoreBagAddCellLayer::AddUnlockLayer() {
    const UIBattleStoreUnlockLayer2& region = GetUnlockLayer2();
    // A region that is already here is kept, so a repeated call does not add a second one.
    if (!RegionPiece()) Add(*region.Data(), region.Position());
    ApplyDatas(false);
    region.GetNode()->SetActive(false);
}

void UIBattleStoreBagAddCellLayer::Add(const BattleStoreWeaponItemData& data, base::Vec2 restingPlace) {
    // MovedTo makes a new object, and that one is the key of the map. Looking up the data that was
    // passed in would find nothing.
    _dataList.push_back(data.MovedTo(WeaponItemFrom::AddCellLayer));
    _posDic[_dataList.back()] = restingPlace;
}

base::Task<> UIBattleStoreBagAddCellLayer::DeleteItem(int index) {
    // Must come before the base class erases the entry and redraws, because the row at this index
    // may then show another piece.
    if (const BattleStoreWeaponItem* piece = GetPiece(index)) _posDic.erase(piece->Data());
    return PieceHolder::DeleteItem(index);
}

void UIBattleStoreBagAddCellLayer::Clear() {
    _dataList.clear();
    _posDic.clear();
    ApplyDatas(false);
}

base::Task<> UIBattleStoreBagAddCellLayer::ApplyDatas(bool isAddAnimation) {
    // These point at rows, and after the list is shown again a row may stand for a different
    // piece.
    _tempDisableItems.clear();
    m_ItemList->Show(_dataList);
    LayoutItems();
    ShowDetachedItems();
    // Whether the empty shelf may say that all is laid depends on where every piece rests.
    if (UIBattleStoreBagForm2* form = GetForm2()) form->ShowShelfText();
    return isAddAnimation ? DoAddItemAnimation() : base::Task<>();
}

void UIBattleStoreBagAddCellLayer::LayoutItems() {
    // The copy hangs under the row that shows the region. It is removed first and made again
    // below, since another row may show the region now.
    DestoryCopyWeaponLayer();
    for (BattleStoreWeaponItem* piece : GetAllItems()) {
        piece->SetPosition(GetBattleStoreDataManager().GetWeaponPositionFroAddCellLayer(*piece));
        if (piece->Data()->IsUnlockLayer) AddCopyWeaponLayer2(piece->GetNode());
    }
}

base::Task<> UIBattleStoreBagAddCellLayer::DoAddItemAnimation() {
    // The index is used up here, so a later call without a new piece finds no row and moves
    // nothing.
    BattleStoreWeaponItem* added = GetPiece(std::exchange(_addTempIndex, -1));
    return added ? added->Glide(_addTempPosition, GetPosition(added->Data())) : base::Task<>();
}

void UIBattleStoreBagAddCellLayer::AddCopyWeaponLayer2(engine::Node* parent) {
    DestoryCopyWeaponLayer();
    _tempWeaponLayer = GetWeaponLayer2().CopyTo(parent);
}

void UIBattleStoreBagAddCellLayer::DestoryCopyWeaponLayer() {
    if (_tempWeaponLayer) engine::Destroy(_tempWeaponLayer->GetNode());
}

base::Vec2 UIBattleStoreBagAddCellLayer::GetPosition(const PieceDataPtr& data) const {
    const auto found = _posDic.find(data);
    return found == _posDic.end() ? base::Vec2(0) : found->second;
}

BattleStoreWeaponItem* UIBattleStoreBagAddCellLayer::RegionPiece() const {
    for (BattleStoreWeaponItem* piece : GetAllItems())
        if (piece->Data()->IsUnlockLayer) return piece;
    return nullptr;
}

base::Vec2 UIBattleStoreBagAddCellLayer::GetUnlockLayerPosition() const {
    const BattleStoreWeaponItem* region = RegionPiece();
    return region ? region->Position() : base::Vec2(0);
}

bool UIBattleStoreBagAddCellLayer::GetIsUnlock(int row, int col) const {
    const BattleStoreCellItem* bagCell = GetBagBgLayer().GetItem(row, col);
    if (!bagCell) return false;
    return std::ranges::any_of(GetAllItems(), [bagCell](const BattleStoreWeaponItem* piece) {
        // The background cell's place on the screen is looked up in the piece's own block, which
        // gives a row and column within the shape, not on the grid.
        const BagPos own = GetRowAndColByPositionForItemList(piece->m_ItemList, bagCell->Position());
        // A hidden piece is in the player's hand, so it must not block the cells it was lifted
        // from.
        return !piece->Data()->IsHideByAlpha && own != kNoBagPos &&
               piece->Data()->ShapeConfig.GetIsUnlock(own.first, own.second);
    });
}

std::vector<BagPos>
UIBattleStoreBagAddCellLayer::GetUnlockListRowAndColForWeaponItem(const BattleStoreWeaponItem& piece) const {
    std::vector<BagPos> covered;
    for (const BattleStoreCellItem* cell : piece.GetUnlockCells())
        covered.push_back(GetBagPosUnder(*cell));
    return covered;
}

std::optional<BattleStoreBagCrossInfo> UIBattleStoreBagAddCellLayer::CheckCross(EBattleStoreCrossRelation relation) {
    const auto cross = GetBattleStoreDataManager().GetCrossInfo(relation);
    if (cross)
        for (BattleStoreWeaponItem* piece : GetAllItems())
            piece->SetCross(*cross);
    return cross;
}

void UIBattleStoreBagAddCellLayer::ClearCross() {
    for (BattleStoreWeaponItem* piece : GetAllItems())
        piece->SetCross({piece, EBattleStoreBagLayerType::AddCell});
}

bool UIBattleStoreBagAddCellLayer::GetIsTouchRegion(const std::vector<BagPos>& cells) const {
    const BattleStoreWeaponItem* region = RegionPiece();
    if (!region) return false;
    const std::vector<BagPos> regionCells = GetUnlockListRowAndColForWeaponItem(*region);
    return std::ranges::any_of(cells, [&regionCells](BagPos cell) {
        return std::ranges::any_of(regionCells, [cell](BagPos other) {
            // Rows and columns apart must add up to 1: (2,3) and (2,4) share an edge, while the
            // diagonal (2,3) and (3,4) gives 2.
            return std::abs(cell.first - other.first) + std::abs(cell.second - other.second) == 1;
        });
    });
}

std::vector<BattleStoreWeaponItem*> UIBattleStoreBagAddCellLayer::GetDetachedItems() const {
    std::vector<BattleStoreWeaponItem*> detached = GetAllItems();
    std::erase_if(detached, [this](const BattleStoreWeaponItem* piece) {
        // With a region cell at (2,2), a piece at (2,3) stays, but one at (2,4) that touches just
        // that piece is detached.
        return piece->Data()->IsUnlockLayer || GetIsTouchRegion(GetUnlockListRowAndColForWeaponItem(*piece));
    });
    return detached;
}

void UIBattleStoreBagAddCellLayer::ShowDetachedItems() {
    const std::vector<BattleStoreWeaponItem*> detached = GetDetachedItems();
    for (BattleStoreWeaponItem* piece : GetAllItems())
        piece->SetApart(std::ranges::find(detached, piece) != detached.end());
}

std::vector<BattleStoreWeaponItem*> UIBattleStoreBagAddCellLayer::CheckDisableWeaponItems() {
    return _tempDisableItems = GetDetachedItems();
}

std::vector<BattleStoreWeaponItem*> UIBattleStoreBagAddCellLayer::GetEnableAddWeapons() const {
    std::vector<BattleStoreWeaponItem*> pieces = GetAllItems();
    // Rows are compared by pointer, so the list must not be shown again between the check and this
    // call. Without a check, all the pieces are returned.
    for (BattleStoreWeaponItem* disabled : _tempDisableItems)
        std::erase(pieces, disabled);
    return pieces;
}

} // namespace battle

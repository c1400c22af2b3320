/*
 * Turns the place of a dragged piece on the screen into grid cells, and the run's grid into what
 * the layers draw. GetCrossInfo chooses a HandleCross method by the relation; for the unlock layer
 * and the background, Land first projects the piece onto the cells and sets the offset that snaps
 * it into place. The record that comes out then serves for marking cells, for finding a resting
 * place and for writing or merging a weapon. In drag-cell mode the grid is rebuilt in one go from
 * the add-cell layer at SubmitDragCellMode.
 */
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"

#include "base/Format.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"

#include <ranges>

namespace battle {
namespace {

using namespace UIBattleStoreBagUtil;
using Manager = UIBattleStoreBagDataManager;
using Status = BattleStoreCellCrossStatus;

// How much wider and taller the frame is than the cells in it.
constexpr float kFrameMargin = 80;

// Row by row.
auto GridCells() {
    // This is a view of the run's own grid, not a copy, so it should not be kept across a change
    // to the grid.
    return RoleData().CurrentBagMergeList2 | std::views::join;
}

bool Covers(const BattleStoreCellObjcet& anchor, BagPos pos) {
    // A weapon is recorded at its anchor cell alone; the other cells it covers have to be worked
    // out from its shape.
    if (!anchor.IsHasWeapon()) return false;
    const config::ShapeConfig& shape = GetShapeConfigByWeaponMergeConfig(*anchor.WeaponMergeConfig);
    // The anchor is where the shape's first filled cell lies, not the corner of its block. With
    // that cell at (0,1) and the anchor at (3,4), a filled cell at (1,0) covers (4,3).
    const auto [firstRow, firstCol] = shape.GetFirstVisiblePosIndex();
    const std::vector<BagPos> covered = shape.GetMatchRowAndCols(anchor.row, anchor.col, firstRow, firstCol);
    return std::ranges::find(covered, pos) != covered.end();
}

base::Vec2 Traced(base::Vec2 destination) {
    startup::Logger::Debug(base::Format("desPos: {0}", fmt::format("({:.2f}, {:.2f})", destination.x, destination.y)));
    return destination;
}

} // namespace

base::Vec2 Manager::DragInfo::Position() const {
    return BattleStoreWeaponItem ? BattleStoreWeaponItem->Position() : base::Vec2(0);
}

bool Manager::DragInfo::GetIsCross(int row, int col) const {
    const BattleStoreCellItem* under = GetBagBgLayer().GetItem(row, col);
    return under && BattleStoreWeaponItem &&
           std::ranges::any_of(BattleStoreWeaponItem->GetUnlockCells(), [under](const BattleStoreCellItem* cell) {
               // This is a test of overlap, so one cell of a piece that is not aligned to the grid
               // can cross several background cells.
               return IsCross(under->GetNode(), cell->GetNode());
           });
}

// --- Drag-cell mode

void Manager::SubmitDragCellMode() {
    UIBattleStoreBagAddCellLayer& layer = GetAddCellLayer2();
    // A piece that is still gliding counts where it will rest.
    layer.LayoutItems();
    // The detached pieces are picked while the rows are at rest, and remembered by the layer.
    // RefreshBattleRoleDataByAddCell relies on that to leave them out of the grid.
    const std::vector<BattleStoreWeaponItem*> detached = layer.CheckDisableWeaponItems();
    for (const BattleStoreWeaponItem* piece : detached)
        GetStoreItemList2().AddItemByPosition(piece->Position(), piece->Data()->MovedTo(WeaponItemFrom::Store));
    RefreshBattleRoleDataByAddCell();
    _isDrageCellMode = false;
    _returnedAtSubmit = static_cast<int>(detached.size());
}

void Manager::RefreshBattleRoleDataByAddCell() {
    BattleRoleData& run = RoleData();
    const UIBattleStoreBagAddCellLayer& layer = GetAddCellLayer2();
    // The weapons follow their copy, which has travelled with the region.
    GetWeaponLayer2().GetNode()->SetPosition(base::Deref(layer.GetWeaponLayer()).GetNode()->Position());

    // The grid is rebuilt from nothing: the cells of the region and of the attached pieces first,
    // then the weapons that stand on them.
    run.ClearAllMerginData2();
    for (const BattleStoreWeaponItem* piece : layer.GetEnableAddWeapons()) {
        const auto [row, col] = GetBagPosUnder(*piece->GetFirstCell());
        run.AddCurrentMerginBagGrid2(row, col, &piece->Data()->ShapeConfig);
    }
    for (const auto& [anchor, weapon] : GetWeaponLayer2().GetWeaponsForRowAndColDicForDragMode())
        run.AddWeapon2(anchor.first, anchor.second, weapon);
}

// --- The dragged piece

std::optional<Manager::CrossInfo> Manager::GetCrossInfo(Relation relation) const {
    const BattleStoreWeaponItem* piece = _dragInfo.BattleStoreWeaponItem;
    if (!piece) return {};
    // A weapon is checked against the unlock layer whatever the relation. With one other than
    // WeaponToUnlock or CellToUnlock, the record has no marks.
    if (piece->Data()->IsHasWeapon()) return HandleCrossForUnlock(relation);
    switch (relation) {
    case Relation::WeaponToUnlock:
    case Relation::CellToUnlock: return HandleCrossForUnlock(relation);
    case Relation::CellToBag:
    case Relation::UnlockToBag: return HandleCrossForBagBg(relation);
    case Relation::CellToAddCell:
    case Relation::UnlockToAddCell: return HandleCrossForAddCell(relation);
    case Relation::None: break;
    }
    return {};
}

Manager::CrossInfo Manager::HandleCrossForUnlock(Relation relation) const {
    CrossInfo cross(_dragInfo.BattleStoreWeaponItem, EBattleStoreBagLayerType::Unlock);
    const UIBattleStoreUnlockLayer2& layer = GetUnlockLayer2();
    for (const auto& [row, col] : Land(cross, *layer.m_WeaponItemList, "Out of bounds:" + base::EnumName(relation))) {
        // Locked cells get no mark, so a weapon that hangs partly over them has fewer marks than
        // cells.
        if (!layer.GetIsUnlock(row, col)) continue;
        if (relation == Relation::WeaponToUnlock) cross.AddCross(row, col, Status::Success);
        // For new cells the meaning is reversed: an unlocked cell is already taken, so landing on
        // it is an error.
        if (relation == Relation::CellToUnlock) cross.AddCross(row, col, Status::Error);
    }
    // The marks change together, so a weapon that does not fit shows no cell as a success.
    if (relation == Relation::WeaponToUnlock && !cross.Fits()) cross.ChangeAllToStatus(Status::CellNotEnough);
    return cross;
}

Manager::CrossInfo Manager::HandleCrossForBagBg(Relation relation) const {
    CrossInfo cross(_dragInfo.BattleStoreWeaponItem, EBattleStoreBagLayerType::BagBg);
    const UIBattleStoreBagBgLayer& layer = GetBagBgLayer();
    const std::vector<BagPos> landing = Land(cross, *layer.m_ItemList, "Out of bounds");
    if (relation != Relation::CellToBag && relation != Relation::UnlockToBag) return cross;

    // Cells beyond the grid are left out, and a cell that a shown piece already fills is an error.
    // The piece in the hand is hidden in its layer and so does not clash with itself.
    for (const auto& [row, col] : landing)
        if (!layer.GetIsOutOfIndex(row, col))
            cross.AddCross(row, col, GetAddCellLayer2().GetIsUnlock(row, col) ? Status::Error : Status::Success);
    // If a piece of three cells has one beyond the edge, 2 marks are fewer than 3 landing cells
    // and the whole piece is refused. The unlocked region is exempt from this.
    if (relation == Relation::CellToBag && cross.GetAllCrossCount() < std::ssize(landing))
        cross.ChangeAllToStatus(Status::CellNotEnough);
    return cross;
}

// Works the other way round from the two above: it walks the cells of the pieces already laid and
// asks which of them the dragged piece overlaps. Land is not used, so the offset is not set here.
Manager::CrossInfo Manager::HandleCrossForAddCell(Relation) const {
    CrossInfo cross(_dragInfo.BattleStoreWeaponItem, EBattleStoreBagLayerType::AddCell);
    const UIBattleStoreBagAddCellLayer& layer = GetAddCellLayer2();
    for (const BattleStoreWeaponItem* piece : layer.GetAllItems())
        for (const BattleStoreCellItem* cell : piece->GetAllCells()) {
            const auto [row, col] = GetBagPosUnder(*cell);
            // Both tests are needed, because the walk includes the empty cells of a block. An
            // empty corner is no clash unless another piece fills it.
            const bool clashes = _dragInfo.GetIsCross(row, col) && layer.GetIsUnlock(row, col);
            cross.AddCross(row, col, clashes ? Status::Error : Status::None);
        }
    return cross;
}

bool Manager::GetIsOutofBorder(const ui::CommonItemList& itemList, const BattleStoreWeaponItem* piece) const {
    // Having no piece counts as being outside, and so does a list without cells. Otherwise one
    // overlap with the piece's whole block is enough to be inside.
    return !piece || std::ranges::none_of(itemList.AllCellRectTransform(), [piece](const engine::Node* cell) {
        return IsCross(cell, piece->GetNode());
    });
}

std::vector<BagPos> Manager::Land(CrossInfo& crossInfo, const ui::CommonItemList& cells,
                                  std::string_view outOfBounds) const {
    const BattleStoreWeaponItem* piece = crossInfo.DragWeaponItem;
    if (!piece) return {};
    // Past this point at least one cell of the list overlaps the piece, so the search for the
    // nearest cell has something to find.
    if (GetIsOutofBorder(cells, piece)) {
        startup::Logger::Debug(outOfBounds);
        return {};
    }

    const auto [gridCell, offset] = GetNearestCellForItemList(&cells, piece->GetFirstCellPosition());
    crossInfo.SetOffset(offset);
    // Not the top left cell if that hangs over the grid's edge.
    const BattleStoreCellItem* ownCell = GetNearestCellForItemList(piece->m_ItemList, gridCell->Position()).nearestItem;
    if (!ownCell) return {};
    // Pairs a grid cell with the piece's own cell that lies over it. If the block hangs one column
    // over the left edge, grid cell (2,0) is paired with own cell (0,1), and own column 0 would
    // fall on column -1.
    return piece->Data()->ShapeConfig.GetMatchRowAndCols(gridCell->Data().Row, gridCell->Data().Col,
                                                         ownCell->Data().Row, ownCell->Data().Col);
}

// --- The weapons in the bag

BagPos Manager::GetCrossWeaponPosIndexInRoleDataByRowAndCol(int row, int col) const {
    for (const BattleStoreCellObjcet& cell : GridCells())
        if (Covers(cell, {row, col})) return {cell.row, cell.col};
    return kNoBagPos;
}

BattleStoreWeaponItem* Manager::GetWeaponItemInWeaponLayer(int row, int col) const {
    const BagPos anchor = GetCrossWeaponPosIndexInRoleDataByRowAndCol(row, col);
    // Whichever covered cell is asked for, the lookup in the layer is by anchor.
    return anchor == kNoBagPos ? nullptr : GetWeaponLayer2().GetItem(anchor.first, anchor.second);
}

std::vector<BattleStoreWeaponItem*> Manager::GetCrossWeaponItemsForWeaponLayer(const CrossInfo& crossInfo) const {
    std::vector<BattleStoreWeaponItem*> pieces;
    for (const auto& [row, col] : crossInfo.GetCrossRowAndCols()) {
        BattleStoreWeaponItem* piece = GetWeaponItemInWeaponLayer(row, col);
        // A weapon that covers several of the crossed cells is listed once, in the order in which
        // it was first met.
        if (piece && std::ranges::find(pieces, piece) == pieces.end()) pieces.push_back(piece);
    }
    return pieces;
}

BagPos Manager::GetFirstUnlockRowAndCol() const {
    for (const BattleStoreCellObjcet& cell : GridCells())
        if (cell.Status == BattleStoreCellStatus::Unlock) return {cell.row, cell.col};
    return kNoBagPos;
}

BagPos Manager::AnchorOf(const CrossInfo& crossInfo) const {
    const BattleStoreCellItem* first = base::Deref(crossInfo.DragWeaponItem).GetFirstVisibleUnlockCell();
    if (!first) return kNoBagPos;
    // The offset is added because the piece still floats where it was released, and the anchor is
    // the cell it will snap to. Using the first filled cell keeps this in step with Covers.
    return GetRowAndColByPositionForItemList(GetUnlockLayer2().m_WeaponItemList, first->Position() + crossInfo.Offset);
}

BagPos Manager::AddWeaponToBattleRoleData(const CrossInfo& crossInfo) {
    // Whether the record fits is not tested here, so the caller must settle that first. Without an
    // anchor nothing is written.
    const BagPos anchor = AnchorOf(crossInfo);
    if (anchor != kNoBagPos)
        RoleData().AddWeapon2(anchor.first, anchor.second, crossInfo.DragWeaponItem->Data()->WeaponMergeConfig);
    return anchor;
}

void Manager::MerginWeaponForRoleData(const CrossInfo& crossInfo, BagPos into) {
    if (into == kNoBagPos) return;
    const BattleStoreWeaponItemData& dragged = *crossInfo.DragWeaponItem->Data();
    // The next level is read from the dragged weapon, which stands for both because MergesWith
    // asks for equal ids. A weapon whose MergeTarget is 0 has no next level and must not come this
    // far.
    const auto& merged = config::Tb().TbWeaponMerge->Get(dragged.WeaponMergeConfig->MergeTarget);
    RoleData().ReplaceWeaponMergeConfig2(into.first, into.second, &merged);
    // A weapon dragged from the bag still has its old anchor, which must be emptied or it would
    // exist twice. A piece without an anchor has no place to clear.
    if (dragged.GetPosIndex() != kNoBagPos) RemoveWeaponsForRoleData({dragged.GetPosIndex()});
}

void Manager::RemoveWeaponsForRoleData(const std::vector<BagPos>& positions) {
    for (const auto& [row, col] : positions)
        RoleData().RemoveWeaponMergeConfig2(row, col);
}

// --- The offers

void Manager::RefreshStoreData() {
    shell::CustomGameEntry::Get<BattleLogicManager>()->RefreshStoreSale();
}

const std::vector<std::optional<BattleStoreSaleObject>>& Manager::GetRefreshStoreData() const {
    return RoleData().SaleObjectList;
}

// --- What the layers show, and where

std::vector<BattleStoreCellItemData> Manager::GetBagLayerData() const {
    std::vector<BattleStoreCellItemData> cells;
    for (const BattleStoreCellObjcet& cell : GridCells())
        cells.push_back({cell.row, cell.col, cell.Status, WeaponItemFrom::BagBgLayer});
    return cells;
}

std::vector<BattleStoreCellItemData> Manager::GetUnlockLayerData(int& colCount) const {
    const UnlockBox box = GetCurrentUnlockInfo2();
    // Both ends of the box count: columns 2 to 4 make 3.
    colCount = box.maxCol - box.minCol + 1;
    std::vector<BattleStoreCellItemData> cells;
    // Goes through the whole box, locked cells included, so that the list fills complete rows of
    // colCount cells.
    for (int row = box.minRow; row <= box.maxRow; ++row)
        for (int col = box.minCol; col <= box.maxCol; ++col)
            cells.push_back({.Row = row,
                             .Col = col,
                             .BattleStoreCellStatus = RoleData().CurrentBagMergeList2[row][col].Status,
                             .CellFrom = WeaponItemFrom::UnlockLayer,
                             .isCanDrag = false});
    return cells;
}

std::vector<PieceDataPtr> Manager::GetWeaponLayerData() const {
    std::vector<PieceDataPtr> weapons;
    for (const BattleStoreCellObjcet& cell : GridCells()) {
        if (!cell.IsHasWeapon()) continue;
        // Each call makes new objects, so pointers from an earlier call do not match these.
        weapons.push_back(
            std::make_shared<BattleStoreWeaponItemData>(cell.WeaponMergeConfig, WeaponItemFrom::WeaponLayer));
        // Placing the piece and clearing its old cell after a merge both depend on this anchor.
        weapons.back()->SetPosIndex(cell.row, cell.col);
    }
    return weapons;
}

base::Vec2 Manager::GetWeaponPositionForWeaponLayer(const BattleStoreWeaponItem& piece) const {
    // The piece must carry a weapon and a valid anchor, since neither is tested here.
    piece.GetNode()->SetName(piece.Data()->WeaponMergeConfig->Name);
    const auto [row, col] = piece.Data()->GetPosIndex();
    startup::Logger::Debug(base::Format("{0}: {1}-{2}", piece.GetNode()->Name(), row, col));
    // Measured from the anchor, because the block's own corner may be empty and outside the bag.
    const base::Vec2 toCorner =
        piece.GetFirstCellPosition() - base::Deref(piece.GetFirstVisibleUnlockCell()).Position();
    // The vector is a difference within the piece, so where the piece is now does not matter. If
    // the corner lies 100 to the left of the first filled cell and the anchor's cell is at x 300,
    // the corner goes to 200.
    return Traced(base::Deref(GetUnlockLayer2().GetItem(row, col)).Position() + toCorner);
}

base::Vec2 Manager::GetWeaponPositionFroAddCellLayer(const BattleStoreWeaponItem& piece) const {
    return Traced(GetAddCellLayer2().GetPosition(piece.Data()));
}

base::Vec2 Manager::GetCenterPositionByCrossInfo(const std::optional<CrossInfo>& crossInfo) const {
    return crossInfo ? GetDragingItemPosition() + crossInfo->Offset : base::Vec2(0);
}

base::Vec2 Manager::GetUnlockTempPosition(std::optional<CrossInfo>& crossInfo) const {
    // The record is handed back through the parameter, so the caller has the marks and the
    // position from the same calculation.
    crossInfo = GetCrossInfo(Relation::UnlockToBag);
    return GetCenterPositionByCrossInfo(crossInfo);
}

base::Vec2 Manager::GetUnlockPosition() const {
    return _isDrageCellMode ? GetUnlockLayer2().GetCenterPositionForBagBg() : base::Vec2(0);
}

base::Vec2 Manager::GetDecorationSize() const {
    // The margin is added to both sides: cells of 400 by 300 get a frame of 480 by 380.
    return (_isDrageCellMode ? GetBagBgLayer().GetSize() : GetUnlockLayer2().GetSize()) + kFrameMargin;
}

} // namespace battle

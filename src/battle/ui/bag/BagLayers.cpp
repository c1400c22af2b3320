/*
 * Draws the bag's grid in layers and moves the dragged piece over them. The layers take their
 * cells from the data manager and bind them to item lists, while fades and resizes run in unscaled
 * time. On each drag event the drag layer gives its piece to the manager, moves it, and has the
 * layers below ask for a cross record, which they copy into their cell data as marks. Letting go
 * clears the marks again.
 */
#include "battle/ui/bag/BagLayers.h"

#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Flow.h"
#include "ui/Controls.h"

namespace battle {
namespace {

using namespace UIBattleStoreBagUtil;
using Relation = EBattleStoreCrossRelation;
using Cross = std::optional<BattleStoreBagCrossInfo>;
using Cells = std::vector<BattleStoreCellItemData>;

// Without a record, every mark is cleared.
Cross ShowMarks(ui::CommonItemList& list, Cells& cells, Cross cross) {
    // Each cell is written, not just those in the record, so that no mark of the last move stays
    // behind.
    for (BattleStoreCellItemData& cell : cells)
        cell.CrossStatus = cross ? cross->Get(cell.Row, cell.Col) : BattleStoreCellCrossStatus::None;
    list.Show(cells);
    return cross;
}

// A position that is not in the list counts as locked, so a spot off the grid may be asked about
// too.
bool HasUnlocked(const Cells& cells, BagPos pos) {
    return std::ranges::any_of(cells, [pos](const auto& cell) { return cell.Pos() == pos && cell.isUnlock(); });
}

engine::CanvasGroup* GroupOf(const engine::Component& layer) {
    return layer.GetNode()->GetOrAddComponent<engine::CanvasGroup>();
}

} // namespace

// --- The background

void UIBattleStoreBagBgLayer::Init() {
    if (std::exchange(_isInit, true)) return;
    _cellItemDatas = GetBattleStoreDataManager().GetBagLayerData();
    ApplyDatas();
    // _maxCol is the highest index, not a count: columns 0 to 6 need 7. It is set before the
    // layout is rebuilt, or the cells would wrap at the old count.
    m_GridLayoutGroup->columns = _maxCol + 1;
    GetNode()->SetSize(GetSize());
    engine::RebuildLayout(GetNode());
    // Starts transparent, so that the first Refresh in drag-cell mode has something to fade in
    // from.
    GroupOf(*this)->alpha = 0;
}

base::Task<> UIBattleStoreBagBgLayer::Refresh() {
    Init();
    const bool shown = GetBattleStoreDataManager().GetIsDrageCellMode();
    // A fade that is still running, or waiting out its delay, would otherwise work against the new
    // one when the mode is switched back quickly.
    engine::Tween::KillAllOf(GroupOf(*this));
    // It waits for the frame to grow round it.
    return engine::Tween::Fade(GroupOf(*this), shown ? 1 : 0, kBagAnimationDuration)
        .SetDelay(shown ? kBagAnimationDuration : 0)
        .SetUnscaled()
        .Wait();
}

void UIBattleStoreBagBgLayer::ApplyDatas() {
    for (const BattleStoreCellItemData& cell : _cellItemDatas) {
        _maxRow = std::max(_maxRow, cell.Row);
        _maxCol = std::max(_maxCol, cell.Col);
    }
    m_ItemList->Show(_cellItemDatas);
}

base::Vec2 UIBattleStoreBagBgLayer::GetSize() const {
    return GetGridSize(*m_GridLayoutGroup, _maxRow + 1, _maxCol + 1);
}

BattleStoreCellItem* UIBattleStoreBagBgLayer::GetItem(int row, int col) const {
    return FindCell(*m_ItemList, {row, col});
}

bool UIBattleStoreBagBgLayer::GetIsUnlock(int row, int col) const {
    return HasUnlocked(_cellItemDatas, {row, col});
}

// A new piece may be laid clear of the unlocked region, but Done gives it back, so the spot is not shown as a good one.
Cross UIBattleStoreBagBgLayer::CheckCross(Relation relation) {
    // The shown copy may be turned to Error as a whole, while the caller gets the untouched
    // record. OnDrag therefore still sees a piece that fits, and clears the add-cell marks, though
    // the background paints the spot as a bad one.
    const Cross cross = GetBattleStoreDataManager().GetCrossInfo(relation);
    Cross shown = cross;
    if (relation == Relation::CellToBag && shown && shown->Fits() &&
        !GetAddCellLayer2().GetIsTouchRegion(shown->GetCrossRowAndCols()))
        shown->ChangeAllToStatus(BattleStoreCellCrossStatus::Error);
    ShowMarks(*m_ItemList, _cellItemDatas, shown);
    return cross;
}

void UIBattleStoreBagBgLayer::ClearCross() {
    ShowMarks(*m_ItemList, _cellItemDatas, {});
}

// --- The unlocked cells

base::Task<> UIBattleStoreUnlockLayer2::Refresh() {
    const UIBattleStoreBagDataManager& manager = GetBattleStoreDataManager();
    GetNode()->SetActive(true);
    int cols = 0;
    Cells cells = manager.GetUnlockLayerData(cols);
    // The cells fill a whole box, so the rows follow from the count: 12 cells in 4 columns make 3
    // rows. The empty list is caught first, as cols may then still be 0.
    SetExtent(cells.empty() ? 0 : static_cast<int>(cells.size()) / cols, cols);
    ApplyDatas(std::move(cells), {this, &UIBattleStoreUnlockLayer2::ReRefreshWeaponData});
    SetPosition(manager.GetUnlockPosition());
    if (manager.GetIsDrageCellMode()) GetAddCellLayer2().AddUnlockLayer();
    return {};
}

void UIBattleStoreUnlockLayer2::ApplyDatas(Cells cells, base::Action<> callback) {
    _cellItemDatas = std::move(cells);
    m_WeaponItemList->Show(_cellItemDatas);
    callback();
}

void UIBattleStoreUnlockLayer2::ReRefreshWeaponData() {
    engine::RebuildLayout(m_GridLayoutGroup->GetNode());
    auto region = std::make_shared<BattleStoreWeaponItemData>(nullptr, WeaponItemFrom::UnlockLayer, CalculateShape());
    // The region is a piece without a weapon. This flag makes AddToLayer hang a copy of the
    // weapons on it, and its From makes OnDrag choose the region's relations.
    region->IsUnlockLayer = true;
    BindDataWithoutShow(std::move(region));
}

// Relies on the cells coming row by row: each return to the first cell's column opens a new row.
// Columns 2, 3, 2, 3 with the last cell locked give {1, 1} and {1, 0}.
config::ShapeConfig UIBattleStoreUnlockLayer2::CalculateShape() const {
    config::ShapeConfig::Grid rows;
    for (const BattleStoreCellItemData& cell : _cellItemDatas) {
        if (cell.Col == _cellItemDatas.front().Col) rows.emplace_back();
        rows.back().push_back(cell.isUnlock() ? 1 : 0);
    }
    return config::ShapeConfig(std::move(rows));
}

// Takes the first unlocked cell on both grids and shifts the layer by the gap between them. With
// the background's cell at (300, 200), its own at (280, 190) and the layer at (100, 50), the
// result is (120, 60).
base::Vec2 UIBattleStoreUnlockLayer2::GetCenterPositionForBagBg() const {
    const auto [row, col] = GetBattleStoreDataManager().GetFirstUnlockRowAndCol();
    return base::Deref(GetBagBgLayer().GetItem(row, col)).Position() -
           base::Deref(GetFirstVisibleUnlockCell()).Position() + Position();
}

BattleStoreCellItem* UIBattleStoreUnlockLayer2::GetItem(int row, int col) const {
    return FindCell(*m_WeaponItemList, {row, col});
}

bool UIBattleStoreUnlockLayer2::GetIsUnlock(int row, int col) const {
    return HasUnlocked(_cellItemDatas, {row, col});
}

Cross UIBattleStoreUnlockLayer2::CheckCross(Relation relation) {
    return ShowMarks(*m_WeaponItemList, _cellItemDatas, GetBattleStoreDataManager().GetCrossInfo(relation));
}

void UIBattleStoreUnlockLayer2::ClearCross() {
    ShowMarks(*m_WeaponItemList, _cellItemDatas, {});
}

void UIBattleStoreUnlockLayer2::SetVisible(bool visible) {
    // Only the alpha changes: the node stays active, so its cells can still be asked for their
    // positions.
    GroupOf(*this)->alpha = visible ? 1 : 0;
}

// --- The frame

base::Task<> UIBattleDecorationsLayer::Refresh() {
    // An earlier resize is dropped, so that two tweens do not pull at the size at once.
    engine::Tween::KillAllOf(GetNode());
    return engine::Tween::SizeDelta(GetNode(), GetBattleStoreDataManager().GetDecorationSize(), kBagAnimationDuration)
        .SetUnscaled()
        .Wait();
}

// --- The piece in hand

void UIBattleStoreAnyDragLayer::AddToLayer(PieceDataPtr data, base::Vec2 position) {
    if (!data) return;
    ui::SetShown(m_BattleStoreWeaponItem, true);
    ui::SetShown(m_Rect_Shield, true);
    _orignPos = {position, 0};
    m_BattleStoreWeaponItem->SetPosition(position);
    m_BattleStoreWeaponItem->BindData(0, ui::CommonItemData::Create(data));
    // The copy is a child of the piece, so the weapons travel with the region until OnPointUp
    // destroys it.
    if (data->IsUnlockLayer) AddCopyWeaponLayer(m_BattleStoreWeaponItem->GetNode());
}

void UIBattleStoreAnyDragLayer::OnDrag(const engine::PointerEvent& eventData) {
    // Comes before the cross checks below, which pass the manager a relation only and leave it to
    // know the piece.
    GetBattleStoreDataManager().SetDragInfo(m_BattleStoreWeaponItem);
    // The pointer's move is in screen units and the anchored position in the layout's, hence the
    // division: at a scale of 2, a move of 10 becomes 5. The height then takes a factor of its
    // own.
    base::Vec2 move = eventData.delta / ui::UIExtension::GetScreen2ResolutionSizeScale();
    move.y *= ui::UIExtension::GetScreen2ResolutionWithAndHightScale();
    engine::Node* node = m_BattleStoreWeaponItem->GetNode();
    node->SetAnchoredPosition(node->AnchoredPosition() + move);

    const BattleStoreWeaponItemData& piece = *m_BattleStoreWeaponItem->Data();
    if (piece.IsHasWeapon()) {
        GetUnlockLayer2().CheckCross(Relation::WeaponToUnlock);
        return;
    }
    const bool isRegion = piece.From == WeaponItemFrom::UnlockLayer;
    // The add-cell layer is checked only when the piece does not fit on the background; when it
    // does, old marks there are wiped. value() takes a record for granted and throws without one.
    if (GetBagBgLayer().CheckCross(isRegion ? Relation::UnlockToBag : Relation::CellToBag).value().Fits())
        GetAddCellLayer2().ClearCross();
    else
        GetAddCellLayer2().CheckCross(isRegion ? Relation::UnlockToAddCell : Relation::CellToAddCell);
}

void UIBattleStoreAnyDragLayer::OnPointUp() {
    ui::SetShown(m_BattleStoreWeaponItem, false);
    ui::SetShown(m_Rect_Shield, false);
    DestoryCopyWeaponLayer();
    GetUnlockLayer2().ClearCross();
    GetBagBgLayer().ClearCross();
    GetAddCellLayer2().ClearCross();
}

void UIBattleStoreAnyDragLayer::AddCopyWeaponLayer(engine::Node* parent) {
    GetWeaponLayer2().CopyTo(parent);
}

void UIBattleStoreAnyDragLayer::DestoryCopyWeaponLayer() {
    engine::Destroy(m_BattleStoreWeaponItem->GetNode()->Find(UIBattleStoreBagWeaponLayer::kCopyName));
}

base::Vec2 UIBattleStoreAnyDragLayer::GetDragingItemFirstVisibleCellPosition() const {
    return m_BattleStoreWeaponItem->GetFirstCellPosition();
}

} // namespace battle

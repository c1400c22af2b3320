/*
 * Draws a piece from its shared data and answers where its cells lie. ShowByData first settles
 * whether the piece can be dragged, which also rebuilds the cells, and then sets picture,
 * visibility and tilt. _cellItemDatas is what the cell list shows: SetCross and SetApart write
 * their marks into it and push them out with ApplyCells, and RefreshCells starts it afresh, which
 * wipes them.
 */
#include "battle/ui/bag/BattleStoreWeaponItem.h"

#include "base/Format.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"
#include "config/content/WeaponTables.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Flow.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace battle {
namespace {

constexpr float kOfferTilt = -10;
constexpr float kDimmedAlpha = 0.5f;

} // namespace

void BattleStoreWeaponItem::BindDataWithoutShow(PieceDataPtr itemData) {
    CommonItem::BindData(0, ui::CommonItemData::Create(itemData));
    _data = std::move(itemData);
}

void BattleStoreWeaponItem::ShowByData() {
    startup::Logger::Debug("show by data =====================");
    SetDragable();
    ui::SetShown(m_Icon, _data->IsHasWeapon());
    if (_data->IsHasWeapon())
        ui::SetSpriteByName(m_Icon, "bag_" + _data->WeaponMergeConfig->Icon,
                            {this, &BattleStoreWeaponItem::OnPictureLoaded});

    // Hiding by alpha leaves the node active, so the piece keeps its size and its room in the
    // layout.
    GetNode()->GetOrAddComponent<engine::CanvasGroup>()->alpha = _data->IsHideByAlpha ? 0 : 1;
    // Both conditions count: an offer drawn outside the row stands upright.
    const bool onSale = _data->From == WeaponItemFrom::Store && GetComponentInParent<BattleStoreItemList2>(true);
    GetNode()->SetLocalRotation(onSale ? kOfferTilt : 0);
}

void BattleStoreWeaponItem::SetDragable() {
    // Pieces of cells can be dragged in either mode, weapons just outside it. The flag has to be
    // set before RefreshCells, which copies it into each cell, where it decides whether the hit
    // area reacts.
    _data->isCanDrag = !_data->IsHasWeapon() || !UIBattleStoreBagUtil::GetBattleStoreDataManager().GetIsDrageCellMode();
    SetDimmed(!_data->isCanDrag);
    RefreshCells();
}

void BattleStoreWeaponItem::SetDimmed(bool dimmed) {
    // ShowShade reads this alpha back to learn whether the weapon is dimmed, so it is set first.
    m_Icon->GetNode()->GetOrAddComponent<engine::CanvasGroup>()->alpha = dimmed ? kDimmedAlpha : 1;
    ShowShade();
}

void BattleStoreWeaponItem::OnPictureLoaded() {
    // The size comes first because the shade copies it. The shade is worked out again here since
    // SetDimmed may have run before the sprite was there.
    m_Icon->SetNativeSize();
    ShowShade();
}

void BattleStoreWeaponItem::ShowShade() {
    engine::Node* picture = m_Icon->GetNode();
    const bool shown =
        picture->ActiveSelf() && m_Icon->sprite && picture->GetOrAddComponent<engine::CanvasGroup>()->alpha < 1;
    ui::SetShown(m_Shade, shown);
    if (!shown) return;
    m_Shade->sprite = m_Icon->sprite;
    m_Shade->GetNode()->SetSize(picture->Size());
}

void BattleStoreWeaponItem::RefreshCells() {
    const auto [rows, cols] = _data->ShapeConfig.GetRowsAndCols();
    startup::Logger::Debug(
        base::Format("{0}: {1}-{2}", _data->IsHasWeapon() ? _data->WeaponMergeConfig->Name : "Slot", rows, cols));
    // Cells are listed row by row, so in a block of 2 by 3 the cell at row 1, column 2 has index
    // 5. SetCross relies on this list matching the index of the cells on screen.
    _cellItemDatas.clear();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const bool filled = _data->ShapeConfig.GetIsUnlock(row, col);
            _cellItemDatas.push_back({row, col, filled ? BattleStoreCellStatus::Unlock : BattleStoreCellStatus::Lock,
                                      _data->From, !_data->IsHasWeapon(), _data->isCanDrag});
        }
    SetExtent(rows, cols);
    ApplyCells();
    // Places the cells at once, since SetCross and GetFirstCellPosition go by their positions on
    // screen.
    engine::RebuildLayout(m_ItemList->GetNode());
}

void BattleStoreWeaponItem::SetExtent(int rows, int cols) {
    auto* grid = m_ItemList->GetNode()->GetOrAddComponent<engine::GridLayout>();
    grid->columns = cols;
    GetNode()->SetSize(UIBattleStoreBagUtil::GetGridSize(*grid, rows, cols));
}

void BattleStoreWeaponItem::ApplyCells() {
    m_ItemList->Show(_cellItemDatas);
}

void BattleStoreWeaponItem::SetCross(const BattleStoreBagCrossInfo& crossInfo) {
    // Empty corners are skipped, as they cover nothing. Each filled cell is overwritten on every
    // call, so marks from the piece's last position do not linger.
    for (const BattleStoreCellItem* cell : GetUnlockCells()) {
        const auto [row, col] = UIBattleStoreBagUtil::GetBagPosUnder(*cell);
        _cellItemDatas.at(cell->Index()).CrossStatus = crossInfo.Get(row, col);
    }
    ApplyCells();
}

void BattleStoreWeaponItem::SetApart(bool apart) {
    // Set on the whole block; the cell itself leaves out empty corners.
    for (BattleStoreCellItemData& cell : _cellItemDatas)
        cell.IsApart = apart;
    ApplyCells();
}

void BattleStoreWeaponItem::SetPosition(base::Vec2 position) {
    // A tween still running would overwrite the new position on its next step.
    engine::Tween::KillAllOf(GetNode());
    GetNode()->SetPosition({position, GetNode()->Position().z});
}

base::Task<> BattleStoreWeaponItem::Glide(base::Vec2 from, base::Vec2 to) {
    SetPosition(from);
    // OutBack carries the piece slightly past the target before it settles. Unscaled time lets it
    // move while the game is slowed or paused.
    return engine::Tween::Move(GetNode(), {to, GetNode()->Position().z}, kBagAnimationDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .Wait();
}

std::vector<BattleStoreCellItem*> BattleStoreWeaponItem::GetAllCells() const {
    return m_ItemList->GetAllItem<BattleStoreCellItem>();
}

std::vector<BattleStoreCellItem*> BattleStoreWeaponItem::GetUnlockCells() const {
    std::vector<BattleStoreCellItem*> cells = GetAllCells();
    std::erase_if(cells, [](const BattleStoreCellItem* cell) { return !cell->Data().isUnlock(); });
    return cells;
}

BattleStoreCellItem* BattleStoreWeaponItem::GetFirstCell() const {
    return dynamic_cast<BattleStoreCellItem*>(m_ItemList->GetItem(0));
}

base::Vec2 BattleStoreWeaponItem::GetFirstCellPosition() const {
    const BattleStoreCellItem* first = GetFirstCell();
    return first ? first->Position() : base::Vec2(0);
}

BattleStoreCellItem* BattleStoreWeaponItem::GetFirstVisibleUnlockCell() const {
    const std::vector<BattleStoreCellItem*> cells = GetUnlockCells();
    return cells.empty() ? nullptr : cells.front();
}

engine::Image* BattleStoreWeaponItem::GetIconImage() const {
    return m_Icon;
}

BattleStoreWeaponItem::Corners BattleStoreWeaponItem::GetLeftAndRightCellPos() const {
    Corners corners;
    for (const BattleStoreCellItem* cell : GetUnlockCells()) {
        const BagPos pos = UIBattleStoreBagUtil::GetBagPosUnder(*cell);
        const auto reach = [&pos](BagPos& corner, int down, int right) {
            // A cell replaces the corner if it is at least as far out in both directions, so the
            // result is a cell under the shape and not a corner of its block. For cells at (0,0),
            // (1,0) and (1,1), rightTop stays (0,0) because (1,1) lies lower, while rightBottom
            // ends at (1,1).
            if ((pos.first - corner.first) * down >= 0 && (pos.second - corner.second) * right >= 0) corner = pos;
        };
        reach(corners.leftTop, -1, -1);
        reach(corners.rightTop, -1, 1);
        reach(corners.leftBottom, 1, -1);
        reach(corners.rightBottom, 1, 1);
    }
    return corners;
}

} // namespace battle

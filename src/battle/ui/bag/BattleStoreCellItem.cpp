/*
 * Draws one cell from its data. The layer that the cell belongs to and whether it is filled decide
 * which pictures show and whether a finger can catch it. ShowByData ends in SetCross, which lays a
 * colour over the cell, so binding new data also renews the mark.
 */
#include "battle/ui/bag/BattleStoreCellItem.h"

#include "ui/Controls.h"

namespace battle {
namespace {

// The red of danger, on a piece of new cells that will go back.
constexpr base::Color kApart = base::Color::Rgb(0xF03A4B);

base::Color TintOf(BattleStoreCellCrossStatus status) {
    switch (status) {
    case BattleStoreCellCrossStatus::Success: return base::Color::Rgb(0x83C944);
    case BattleStoreCellCrossStatus::Error: return {1, 0, 0, 1};
    case BattleStoreCellCrossStatus::Mergin: return base::Color::Rgb(0xFFEB04);
    case BattleStoreCellCrossStatus::CellNotEnough: return {0.5f, 0.5f, 0.5f, 1};
    case BattleStoreCellCrossStatus::None: break;
    }
    return base::kWhite;
}

} // namespace

void BattleStoreCellItem::ShowByData() {
    const bool filled = _data.isUnlock();
    const auto show = [this](bool background, bool unlock) {
        ui::SetShown(m_ImgBackground, background);
        ui::SetShown(m_ImgUnlock, unlock);
    };
    switch (_data.CellFrom) {
    case WeaponItemFrom::Store: show(false, filled && _data.IsStoreCellForGrid); break;
    case WeaponItemFrom::BagBgLayer: show(true, false); break;
    case WeaponItemFrom::UnlockLayer: show(!filled, filled); break;
    case WeaponItemFrom::WeaponLayer: show(false, false); break;
    case WeaponItemFrom::AddCellLayer: show(false, filled); break;
    case WeaponItemFrom::None:
    // The pictures keep whatever state they had.
    case WeaponItemFrom::DragLayer: break;
    }

    // On the grid, the empty corner of one piece may lie over another piece, which is the one the player means.
    const bool onGrid = _data.CellFrom == WeaponItemFrom::WeaponLayer || _data.CellFrom == WeaponItemFrom::AddCellLayer;
    // In the row of offers an empty corner picks the piece up as well, which gives the finger a
    // larger target.
    m_HitArea->raycastTarget = _data.isCanDrag && (filled || !onGrid);
    SetCross();
}

void BattleStoreCellItem::SetCross() {
    const bool marked = _data.CrossStatus != BattleStoreCellCrossStatus::None;
    // A cross mark wins over the red for a piece that lies apart, and empty corners do not take
    // that red.
    const bool apart = !marked && _data.IsApart && _data.isUnlock();
    m_ImgCross->color = apart ? kApart : TintOf(_data.CrossStatus);
    ui::SetShown(m_ImgCross, marked || apart);
}

BattleStoreCellItem* FindCell(const ui::CommonItemList& cells, BagPos pos) {
    for (auto* cell : cells.GetAllItem<BattleStoreCellItem>())
        if (cell->Data().Pos() == pos) return cell;
    return nullptr;
}

} // namespace battle

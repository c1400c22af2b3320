// The merge bag's side of the run's data.
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/Settings.h"
#include "config/content/ShapeTables.h"
#include "config/content/WeaponTables.h"

#include <algorithm>

namespace battle {
namespace {

using Cell = BattleStoreCellObjcet;
using Cells = std::vector<Cell>;
using Grid = std::vector<Cells>;
using enum BattleStoreCellStatus;

// Null outside the bag, in either layout.
Cell* At(Grid& grid, int row, int col) {
    return row >= 0 && row < std::ssize(grid) && col >= 0 && col < std::ssize(grid[row]) ? &grid[row][col] : nullptr;
}

// The column is checked against the row's width before the index is formed, or a cell past the
// edge would land in the next row: with 5 columns, row 1 and column 5 would give index 10, which
// is row 2, column 0.
Cell* At(Cells& list, int row, int col) {
    const int cols = BagColumns();
    if (row < 0 || col < 0 || col >= cols) return nullptr;
    // The product is taken in 64 bits so that a very large row fails the size test below instead
    // of overflowing an int.
    const std::int64_t index = col + std::int64_t{row} * cols;
    return index < std::ssize(list) ? &list[index] : nullptr;
}

// Writing to a cell also unlocks it, whatever its status was, and a null weapon leaves it unlocked
// and empty. The result says whether the cell lies in the bag, so that callers can skip the work
// that follows a change.
bool Put(Cell* cell, BattleRoleData::MergeRow weapon) {
    if (cell) cell->Replace({.Status = Unlock, .WeaponMergeConfig = weapon});
    return cell != nullptr;
}

// The shape's first entry sits on the given cell, which must be in the bag. An entry of 1 at row
// 1, column 0 of a shape placed at (2, 3) opens cell (3, 3) and empties it of its weapon; entries
// that fall outside the bag are passed over.
template <class Bag>
bool UnlockShape(Bag& bag, int row, int col, const config::ShapeConfig* shape) {
    if (!shape || !At(bag, row, col)) return false;
    const auto& rows = shape->ShapeList();
    for (int i = 0; i < std::ssize(rows); ++i)
        for (int j = 0; j < std::ssize(rows[i]); ++j)
            if (rows[i][j] == 1) Put(At(bag, row + i, col + j), nullptr);
    return true;
}

// `cells` is a copy of the bag's, row after row.
template <class Bag>
void Shift(Bag& bag, const Cells& cells, int targetRow, int targetCol) {
    // The first unlocked cell in row order is the anchor. With it at (1, 1) and the target at (2,
    // 3), each cell moves one row down and two columns right, so (1, 2) goes to (2, 4).
    const auto first = std::ranges::find(cells, Unlock, &Cell::Status);
    if (first == cells.end() || !At(bag, targetRow, targetCol)) return;
    // The whole bag is reset before anything is placed, or the cells that the shift vacates would
    // keep their old contents. This is why the contents must come from a copy.
    for (const Cell& cell : cells)
        if (Cell* place = At(bag, cell.row, cell.col)) place->Replace({});
    // A cell pushed over the edge is dropped together with its weapon.
    for (const Cell& cell : cells)
        if (Cell* place = At(bag, cell.row + targetRow - first->row, cell.col + targetCol - first->col))
            place->Replace(cell);
}

} // namespace

void BattleRoleData::AddWeapon2(int row, int col, MergeRow weapon) {
    // CurrentMergeList is derived from the grid, so it is rebuilt after each write that reached a
    // cell.
    if (Put(At(CurrentBagMergeList2, row, col), weapon)) RefreshCurrentMergeList();
}

void BattleRoleData::ReplaceWeaponMergeConfig2(int row, int col, MergeRow weapon) {
    AddWeapon2(row, col, weapon);
}

void BattleRoleData::RemoveWeaponMergeConfig2(int row, int col) {
    // The cell stays unlocked; only the weapon goes.
    AddWeapon2(row, col, nullptr);
}

void BattleRoleData::AddCurrentMerginBagGrid2(int row, int col, const config::ShapeConfig* shape) {
    if (UnlockShape(CurrentBagMergeList2, row, col, shape)) RefreshCurrentMergeList();
}

void BattleRoleData::ClearAllMerginData2() {
    const int rows = BagRows();
    const int cols = BagColumns();
    CurrentBagMergeList2.clear();
    for (int row = 0; row < rows; ++row) {
        Cells& cells = CurrentBagMergeList2.emplace_back();
        for (int col = 0; col < cols; ++col)
            cells.push_back({row, col});
    }
}

void BattleRoleData::MoveUnlockGrid2(int targetRow, int targetCol) {
    Cells cells;
    for (const Cells& row : CurrentBagMergeList2)
        cells.insert(cells.end(), row.begin(), row.end());
    Shift(CurrentBagMergeList2, cells, targetRow, targetCol);
    RefreshCurrentMergeList();
}

void BattleRoleData::RefreshCurrentMergeList() {
    // The list is built afresh rather than patched, so a weapon's position in it follows from its
    // cell: those of row 0 come first, from left to right.
    CurrentMergeList.clear();
    for (const Cells& row : CurrentBagMergeList2)
        for (const Cell& cell : row)
            if (cell.IsHasWeapon()) CurrentMergeList.push_back(cell.WeaponMergeConfig);
}

BattleRoleData::MergeRow BattleRoleData::GetWeaponMergeConfig(int weaponId) const {
    // The search reads through each pointer, so the list must hold no null. Of several weapons
    // with the same id, the first in the list is returned.
    const auto found = std::ranges::find(CurrentMergeList, weaponId, &config::WeaponMergeConfig::EquipmentId);
    return found == CurrentMergeList.end() ? nullptr : *found;
}

void BattleRoleData::AddCurrentMerginWeapon(int row, int col, MergeRow weapon) {
    // The writers of the flat list leave both CurrentBagMergeList2 and CurrentMergeList as they
    // are.
    Put(At(CurrentBagMergeList, row, col), weapon);
}

void BattleRoleData::ReplaceWeaponMergeConfig(int row, int col, MergeRow weapon) {
    AddCurrentMerginWeapon(row, col, weapon);
}

void BattleRoleData::RemoveWeaponMergeConfig(int row, int col) {
    AddCurrentMerginWeapon(row, col, nullptr);
}

void BattleRoleData::MoveWeaponMergeConfig(int sourceRow, int sourceCol, int targetRow, int targetCol) {
    Cell* source = At(CurrentBagMergeList, sourceRow, sourceCol);
    Cell* target = At(CurrentBagMergeList, targetRow, targetCol);
    // Both cells must lie in the bag, or neither changes.
    if (source && target) source->Exchange(*target);
}

void BattleRoleData::AddCurrentMerginBagGrid(int row, int col, const config::ShapeConfig* shape) {
    UnlockShape(CurrentBagMergeList, row, col, shape);
}

void BattleRoleData::MoveUnlockGrid(int row, int col) {
    Shift(CurrentBagMergeList, Cells(CurrentBagMergeList), row, col);
}

void BattleRoleData::FreezeBagExceptThis(int index, BattleBagFreezeState thisState, BattleBagFreezeState otherState) {
    for (int i = 0; i < MaxBagCount; ++i)
        BagFreezeState[i] = i == index ? thisState : otherState;
}

void BattleRoleData::UnfreezeBag() {
    BagFreezeState = {};
}

bool BattleRoleData::IsBagFreezeBuy(int index) const {
    // The complete freeze is tested first because it also catches an index outside the array,
    // which must not reach the read on the right.
    return IsBagIndexFreezeCompletely(index) || BagFreezeState[index] == BattleBagFreezeState::CannotBuy;
}

bool BattleRoleData::IsBagIndexFreezeCompletely(int index) const {
    return index < 0 || index >= MaxBagCount || BagFreezeState[index] == BattleBagFreezeState::FreezeAll;
}

} // namespace battle

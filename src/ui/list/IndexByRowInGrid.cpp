/*
 * Numbers the cells of a grid row by row and finds the row of one cell, refusing a column count
 * that would divide by zero.
 */
#include "ui/list/IndexByRowInGrid.h"

#include "base/Log.h"

namespace ui::IndexByRowInGrid {
namespace {

bool HasColumns(int columnCount) {
    if (columnCount <= 0) base::LogLine(base::LogLevel::Error, "Column count in row should be greater than 0");
    return columnCount > 0;
}

} // namespace

std::vector<std::vector<int>> GetIndexByRowInGrid(int totalGridCount, int columnCountInRow) {
    std::vector<std::vector<int>> rows;
    if (!HasColumns(columnCountInRow)) return rows;
    for (int cell = 0; cell < totalGridCount; ++cell) {
        if (cell % columnCountInRow == 0) rows.emplace_back();
        rows.back().push_back(cell);
    }
    return rows;
}

// Integer division drops the column: with 3 columns, index 5 is in row 1.
int GetRowByIndexInGrid(int index, int columnCountInRow) {
    return HasColumns(columnCountInRow) ? index / columnCountInRow : 0;
}

} // namespace ui::IndexByRowInGrid

// Cuts a run of cells into the rows of a grid.
#pragma once

#include <vector>

namespace ui::IndexByRowInGrid {

// (7, 3) gives {0, 1, 2}, {3, 4, 5}, {6}. Without columns both log an error and give nothing, or 0.
std::vector<std::vector<int>> GetIndexByRowInGrid(int totalGridCount, int columnCountInRow);
int GetRowByIndexInGrid(int index, int columnCountInRow);

} // namespace ui::IndexByRowInGrid

/*
 * Turns the text of a shape into a grid of numbers and answers questions about its ones.
 * GetMatchRowAndCols is the one scan that finds them, row by row from the top left; extent, count
 * and first cell are all taken from its result. SetShapeList has to fill the grid first, or the
 * shape counts as empty.
 */
#include "config/content/ShapeTables.h"

#include "base/Random.h"
#include "base/Text.h"

#include <algorithm>

namespace config {

const ShapeConfig::Grid& ShapeConfig::SetShapeList() {
    m_shapeList.clear();
    // "[[1,1,0],[0,1,0]]" yields empty pieces, then "1,1,0]," and "0,1,0]]"; each non-empty piece
    // becomes one row.
    for (const auto& piece : base::Split(Shape, '[')) {
        if (piece.empty()) continue;
        std::vector<int>& cells = m_shapeList.emplace_back();
        for (std::string token : base::Split(piece, ',')) {
            std::erase(token, ']');
            // The empty token after a trailing comma does not parse, so it adds no cell.
            if (const auto cell = base::ParseInt(token)) cells.push_back(*cell);
        }
    }
    return m_shapeList;
}

std::vector<ShapeConfig::Cell> ShapeConfig::GetMatchRowAndCols(int startRow, int startCol, int offsetRow,
                                                               int offsetCol) const {
    std::vector<Cell> covered;
    for (int row = 0; row < std::ssize(m_shapeList); ++row)
        for (int col = 0; col < std::ssize(m_shapeList[row]); ++col)
            if (m_shapeList[row][col] == 1)
                covered.emplace_back(startRow + row - offsetRow, startCol + col - offsetCol);
    return covered;
}

std::pair<int, int> ShapeConfig::GetRowsAndCols() const {
    std::pair extent(0, 0);
    // Cells arrive by ascending row, so the last row wins, but columns need the maximum.
    for (const auto& [row, col] : GetMatchRowAndCols(0, 0, 0, 0))
        extent = {row + 1, std::max(extent.second, col + 1)};
    return extent;
}

bool ShapeConfig::GetIsUnlock(int row, int col) const {
    if (row < 0 || col < 0 || row >= std::ssize(m_shapeList)) return false;
    // The row test above guarantees that m_shapeList[0] exists.
    return col < std::ssize(m_shapeList[0]) && col < std::ssize(m_shapeList[row]) && m_shapeList[row][col] == 1;
}

int ShapeConfig::GetVisiableCount() const {
    return static_cast<int>(GetMatchRowAndCols(0, 0, 0, 0).size());
}

ShapeConfig::Cell ShapeConfig::GetFirstVisiblePosIndex() const {
    const std::vector<Cell> cells = GetMatchRowAndCols(0, 0, 0, 0);
    return cells.empty() ? Cell(-1, -1) : cells.front();
}

const ShapeConfig* Shape::GetRandomShapeConfig() const {
    return DataList().empty() ? nullptr : DataList()[base::Rng().Range(0, static_cast<int>(DataList().size()))];
}

} // namespace config

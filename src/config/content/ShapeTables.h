// The shapes of the merge bag: the cells that a weapon covers and the cells that a store sells.
#pragma once

#include "config/table/Table.h"

namespace config {

// Shape is the grid as text, top row first: [[1,1,0],[0,1,0]]. Only a 1 is part of the shape.
struct ShapeConfig : ConfigRowBase {
    VORLEK_COLUMNS(ShapeConfig, (int, Id), (std::string, Shape), (std::string, Icon));

    using Grid = std::vector<std::vector<int>>;
    using Cell = std::pair<int, int>; // (row, column)

    ShapeConfig() = default;
    // A shape round a grid that the bag worked out itself.
    explicit ShapeConfig(Grid shapeList) : m_shapeList(std::move(shapeList)) {}

    const Grid& ShapeList() const { return m_shapeList; }
    // Parses the Shape column, skipping what is not a number.
    const Grid& SetShapeList();
    void SetShapeList(Grid shapeList) { m_shapeList = std::move(shapeList); }

    // The extent of the ones, counted from the grid's top-left corner.
    std::pair<int, int> GetRowsAndCols() const;
    bool GetIsUnlock(int row, int col) const;
    int GetVisiableCount() const;
    // The bag cells covered when the shape's cell (offsetRow, offsetCol) lies on (startRow, startCol).
    std::vector<Cell> GetMatchRowAndCols(int startRow, int startCol, int offsetRow, int offsetCol) const;
    // (-1, -1) when the shape has no cell.
    Cell GetFirstVisiblePosIndex() const;
    void PostInit() override { SetShapeList(); }

private:
    Grid m_shapeList;
};

class Shape : public Table<ShapeConfig> {
public:
    using Table::Table;

    const ShapeConfig* GetRandomShapeConfig() const;
};

} // namespace config

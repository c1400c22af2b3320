// What a cell that names a row of another table must name: a row that is there. The pack tool holds the sheets to it
// before it writes them, and an update holds the tables that it downloads to it, across the tables as they will be,
// before any takes its place.
#pragma once

#include "config/table/ConfigRowBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace config {

class Tables;

// Calls `visit` with every value in `cells` that is not empty, where `cells` lists Table.Column names and Column*
// stands for a numbered group; a list cell has several values, and zeros refer to nothing. Every table named must be
// built. Throws std::logic_error on a name that is no table's or column's.
using CellVisit = std::function<void(std::string_view table, const ConfigRowBase& row, std::string_view column,
                                     const std::string& value)>;
void ForEachCellValue(const Tables& tables, std::string_view cells, const CellVisit& visit);

// A cell that names a row that no table it may name holds.
struct BrokenReference {
    std::string_view table; // The class name of the row's table, "TbChapter".
    const ConfigRowBase& row;
    std::string_view column;
    const std::string& value;
    // The key columns that it may name, as "TbTerrain.Id", several apart by spaces.
    std::string_view target;
};

// Calls `visit` with each broken reference of one row to another, in the order of the checks and then of the rows.
// Every table must be built.
void ForEachBrokenReference(const Tables& tables, const std::function<void(const BrokenReference&)>& visit);

} // namespace config

/*
 * Answers questions about columns by name and turns cells into text. Find and Group return
 * pointers into Columns, which Append may move, so a schema must be filled before such pointers
 * are kept.
 */
#include "config/table/RowSchema.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace config {

std::string Column::TextOf(const ConfigRowBase& row) const {
    return Visit(row, []<class Cell>(const Cell& cell) -> std::string {
        // Must come before the arithmetic test, which bool passes too and which would print it in
        // lower case.
        if constexpr (std::is_same_v<Cell, bool>)
            return cell ? "True" : "False";
        else if constexpr (std::is_enum_v<Cell>)
            return base::EnumName(cell);
        else if constexpr (std::is_arithmetic_v<Cell> || std::is_same_v<Cell, std::string>)
            return fmt::to_string(cell);
        else
            return fmt::format("[{}]", fmt::join(cell, ","));
    });
}

const Column* RowSchema::Find(std::string_view name) const {
    for (const Column& column : Columns)
        if (column.Name == name) return &column;
    return nullptr;
}

std::vector<const Column*> RowSchema::Group(std::string_view stem) const {
    std::vector<const Column*> group;
    // The group's size doubles as the counter, so numbering starts at 1: with stem1, stem2 and
    // stem4 the result holds two columns.
    while (const Column* next = Find(std::string(stem) + std::to_string(group.size() + 1)))
        group.push_back(next);
    return group;
}

void RowSchema::Append(std::string_view name, decltype(Column::Member) member) {
    Columns.push_back({name, member});
}

} // namespace config

/*
 * Reads, writes and prints any row by walking its schema's columns, where Visit hands over each
 * cell as its own type and so picks the matching ReadCell or WriteCell. The bytes carry neither
 * column names nor types, so reading and writing must keep the same column order and the same
 * choice of encoding for each type.
 */
#include "config/table/ConfigRowBase.h"

#include "config/table/ConfigByteBuffer.h"
#include "config/table/ConfigErrors.h"
#include "config/table/RowSchema.h"
#include "config/table/Table.h"

#include <fmt/format.h>

#include <algorithm>

namespace config {

namespace {

template <class Cell>
void ReadCell(ConfigByteBuffer& buffer, Cell& cell, std::string_view column) {
    // Integers and enums share the last branch; an enum travels as its number.
    if constexpr (std::is_same_v<Cell, float>)
        cell = buffer.ReadFloat();
    else if constexpr (std::is_same_v<Cell, bool>)
        cell = buffer.ReadBool();
    else if constexpr (std::is_same_v<Cell, std::string>)
        cell = buffer.ReadString(column);
    else
        cell = static_cast<Cell>(buffer.ReadInt());
}

template <class Item>
void ReadCell(ConfigByteBuffer& buffer, std::vector<Item>& list, std::string_view column) {
    const int claimed = buffer.ReadSize();
    if (claimed > TableBase::kMostListItems)
        throw ConfigReadException(fmt::format("the list in {} has {} items, more than the {} that a list may hold",
                                              column, claimed, TableBase::kMostListItems));
    // A corrupt count cannot claim more items than there are bytes.
    const auto count = static_cast<std::size_t>(std::max(claimed, 0));
    // Every item takes at least one byte, so the bytes left bound the allocation. A claim of 60
    // items with 5 bytes left makes 5 cells.
    list.resize(std::min(count, buffer.Remaining()));
    for (Item& item : list)
        ReadCell(buffer, item, column);
    // Those 5 cells may all read well when each takes one byte; without this test the shortened
    // list would pass as whole.
    if (list.size() < count) throw ConfigReadException("the file ends inside a list");
}

template <class Cell>
void WriteCell(ConfigByteWriter& writer, const Cell& cell) {
    if constexpr (std::is_same_v<Cell, float>)
        writer.WriteFloat(cell);
    else if constexpr (std::is_same_v<Cell, bool>)
        writer.WriteBool(cell);
    else if constexpr (std::is_same_v<Cell, std::string>)
        writer.WriteString(cell);
    else
        writer.WriteInt(static_cast<int>(cell));
}

// Writes the count first, since ReadCell needs it to size the list before reading items.
template <class Item>
void WriteCell(ConfigByteWriter& writer, const std::vector<Item>& list) {
    writer.WriteSize(list.size());
    for (const Item& item : list)
        WriteCell(writer, item);
}

} // namespace

void ConfigRowBase::Read(ConfigByteBuffer& buffer) {
    for (const Column& column : GetSchema().Columns)
        column.Visit(*this, [&](auto& cell) { ReadCell(buffer, cell, column.Name); });
    // Runs last because derived members may draw on any column.
    PostInit();
}

void ConfigRowBase::Write(ConfigByteWriter& writer) const {
    for (const Column& column : GetSchema().Columns)
        column.Visit(*this, [&](const auto& cell) { WriteCell(writer, cell); });
}

std::string ConfigRowBase::ToString() const {
    std::string text = "{ ";
    // Every column leaves a comma, the last included: an Id of 1 and a Code of ab print as {
    // Id:1,Code:ab,}.
    for (const Column& column : GetSchema().Columns)
        text += std::string(column.Name) + ':' + column.TextOf(*this) + ',';
    return text + '}';
}

} // namespace config

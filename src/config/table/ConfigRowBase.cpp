#include "config/table/ConfigRowBase.h"

#include "config/table/ConfigByteBuffer.h"
#include "config/table/ConfigErrors.h"
#include "config/table/RowSchema.h"

#include <algorithm>

namespace config {

namespace {

template <class Cell>
void ReadCell(ConfigByteBuffer& buffer, Cell& cell) {
    if constexpr (std::is_same_v<Cell, float>)
        cell = buffer.ReadFloat();
    else if constexpr (std::is_same_v<Cell, bool>)
        cell = buffer.ReadBool();
    else if constexpr (std::is_same_v<Cell, std::string>)
        cell = buffer.ReadString();
    else
        cell = static_cast<Cell>(buffer.ReadInt());
}

template <class Item>
void ReadCell(ConfigByteBuffer& buffer, std::vector<Item>& list) {
    // A corrupt count cannot claim more items than there are bytes.
    const auto count = static_cast<std::size_t>(std::max(buffer.ReadSize(), 0));
    list.resize(std::min(count, buffer.Remaining()));
    for (Item& item : list)
        ReadCell(buffer, item);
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

template <class Item>
void WriteCell(ConfigByteWriter& writer, const std::vector<Item>& list) {
    writer.WriteSize(list.size());
    for (const Item& item : list)
        WriteCell(writer, item);
}

} // namespace

void ConfigRowBase::Read(ConfigByteBuffer& buffer) {
    for (const Column& column : GetSchema().Columns)
        column.Visit(*this, [&](auto& cell) { ReadCell(buffer, cell); });
    PostInit();
}

void ConfigRowBase::Write(ConfigByteWriter& writer) const {
    for (const Column& column : GetSchema().Columns)
        column.Visit(*this, [&](const auto& cell) { WriteCell(writer, cell); });
}

std::string ConfigRowBase::ToString() const {
    std::string text = "{ ";
    for (const Column& column : GetSchema().Columns)
        text += std::string(column.Name) + ':' + column.TextOf(*this) + ',';
    return text + '}';
}

} // namespace config

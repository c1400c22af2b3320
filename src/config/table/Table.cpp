/*
 * Builds a table from its bytes and answers look-ups by key. The base constructor makes and reads
 * the rows; the typed constructors in the header then list them and file their keys through
 * AddKey, so the index is still empty when the base is done. Both the index and the callers point
 * at rows that the table owns, each allocated on its own.
 */
#include "config/table/Table.h"

#include "config/table/ConfigByteBuffer.h"
#include "config/table/RowQueries.h"
#include "config/table/RowSchema.h"

#include <fmt/format.h>
#include <unordered_map>

namespace config {

namespace {

// Returns null when the key is new. On a repeat it finds the key's column by comparing addresses,
// so the key must be a reference to the row's own cell; a copy would match no column.
template <class Map, class Cell>
const Column* AddOrNameColumn(Map& map, const Cell& key, const ConfigRowBase& row) {
    if (map.emplace(key, &row).second) return nullptr;
    const auto& columns = row.GetSchema().Columns;
    return &*std::find_if(columns.begin(), columns.end(),
                          [&](const Column& column) { return column.CellOf<Cell>(row) == &key; });
}

template <class Key>
const ConfigRowBase& Require(const ConfigRowBase* row, const RowSchema& schema, Key key) {
    if (!row) throw KeyNotFoundException(fmt::format("no {} has the key '{}'", schema.ClassName, key));
    return *row;
}

} // namespace

struct TableBase::Index {
    std::unordered_map<int, const ConfigRowBase*> byNumber;
    // The keys are views of the rows' strings, so a key cell must not change once it is filed.
    std::unordered_map<std::string_view, const ConfigRowBase*> byText;
};

TableBase::TableBase(ConfigByteBuffer& buffer, const RowSchema& schema)
    : m_schema(schema), m_index(std::make_unique<Index>()) {
    // Measured before the count is read, so that the limit covers the whole file.
    const std::size_t bytes = buffer.Remaining();
    const int count = buffer.ReadSize();
    if (count > kMostRows)
        throw ConfigReadException(fmt::format("{} rows, more than the {} that a table may hold", count, kMostRows));
    if (const std::string refusal = SizeRefusal(bytes); !refusal.empty()) throw ConfigReadException(refusal);
    // A count of zero or below makes an empty table.
    for (int left = count; left > 0; --left)
        m_rows.emplace_back(schema.Create())->Read(buffer);
}

// Defined here because destroying the index needs the complete Index type, which the header only
// declares.
TableBase::~TableBase() = default;

std::string TableBase::SizeRefusal(std::size_t bytes) {
    if (bytes <= kMostBytes) return {};
    return fmt::format("{} bytes, more than the {} that a table may have", bytes, kMostBytes);
}

// Const although rows may change: the constness of the table does not reach through the owning
// pointers.
void TableBase::Resolve(const TableRegistry& tables) const {
    for (const auto& row : m_rows)
        row->Resolve(tables);
}

void TableBase::TranslateText(const Translator& translator) const {
    for (const auto& row : m_rows)
        row->TranslateText(translator);
}

void TableBase::AddKey(const int& key, const ConfigRowBase& row) {
    if (const Column* repeated = AddOrNameColumn(m_index->byNumber, key, row)) ThrowRepeatedKey(row, repeated->Name);
}

void TableBase::AddKey(const std::string& key, const ConfigRowBase& row) {
    if (const Column* repeated = AddOrNameColumn(m_index->byText, key, row)) ThrowRepeatedKey(row, repeated->Name);
}

const ConfigRowBase* TableBase::Find(int key) const {
    return base::ValueOr(m_index->byNumber, key);
}

const ConfigRowBase* TableBase::Find(std::string_view key) const {
    return base::ValueOr(m_index->byText, key);
}

const ConfigRowBase& TableBase::At(int key) const {
    return Require(Find(key), m_schema, key);
}

const ConfigRowBase& TableBase::At(std::string_view key) const {
    return Require(Find(key), m_schema, key);
}

// Compares addresses, not contents, in a linear walk. A row of another table yields the number of
// rows.
std::size_t TableBase::IndexOf(const ConfigRowBase& row) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& own) { return own.get() == &row; });
    return static_cast<std::size_t>(found - m_rows.begin());
}

void TableBase::ThrowRepeatedKey(const ConfigRowBase& row, std::string_view column) const {
    // The column must be one of the schema's, as the result of Find is used unchecked.
    const std::string key = m_schema.Find(column)->TextOf(row);
    throw DuplicateKeyException(fmt::format("the key '{}' is repeated", key), IndexOf(row), std::string(column));
}

} // namespace config

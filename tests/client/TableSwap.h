// Gives the running client another table for as long as it lives, for cases that the game's own content does not have.
// The server keeps its own tables.
#pragma once

#include "base/Files.h"
#include "config/loading/GameTables.h"
#include "config/sheets/TableSheet.h"
#include "tests/support/SourceTree.h"

#include <functional>

namespace tests {

// The file of a table made from its sheet as written, `<content>/tables/NAME.csv`, once `edit` has changed the sheet:
// as a tool other than the packer would make it, read and not checked against the other tables.
template <class Row>
std::string TableFromSheet(std::string_view name, const std::function<std::string(std::string)>& edit) {
    const auto sheet = base::ReadFile(SourceContent() / "tables" / (std::string(name) + ".csv"));
    return config::TableSheet(config::SchemaOf<Row>(), edit(sheet.value())).Bytes;
}

template <class Table>
class TableSwap {
public:
    TableSwap(std::shared_ptr<const Table> config::Tables::* member, std::string_view csv)
        : m_slot(const_cast<config::Tables&>(config::Tb()).*member) {
        config::ConfigByteBuffer buffer = config::TableSheet(config::SchemaOf<typename Table::Row>(), csv).Buffer();
        m_original = std::exchange(m_slot, std::make_shared<Table>(buffer));
    }
    ~TableSwap() { m_slot = m_original; }

private:
    std::shared_ptr<const Table>& m_slot;
    std::shared_ptr<const Table> m_original;
};

} // namespace tests

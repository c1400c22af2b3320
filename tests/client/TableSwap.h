// Gives the running client another table for as long as it lives, for cases that the game's own content does not have.
// The server keeps its own tables.
#pragma once

#include "config/loading/GameTables.h"
#include "config/sheets/TableSheet.h"

namespace tests {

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

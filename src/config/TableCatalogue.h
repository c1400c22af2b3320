// The tables as a list, for code that treats them all alike: the registry's load, the pack tool and the tests.
#pragma once

#include "config/table/Table.h"

#include <span>

namespace config {

class Tables;

struct TableSlot {
    std::string_view ClassName;
    const RowSchema& (*Schema)();
    // Builds the table and stores it in its member of the registry.
    void (*Build)(Tables& tables, ConfigByteBuffer& buffer);
    // Builds the table alone and lets it go.
    void (*Read)(ConfigByteBuffer& buffer);
    // That member; null until it is built.
    const TableBase* (*In)(const Tables& tables);

    std::string FileName() const;    // "tolv_tbitem"
    std::string RegistryKey() const; // "Tolv.TbItem"
};

// In load order.
std::span<const TableSlot> TableSlots();

// Reads a table file as the load does, within the same bounds, and lets it go, so that a download can be checked
// before it is kept. `file` is named as in the version list, "tolv_tbitem.bytes", or without ".bytes". False for a
// name that is no table's, which is left unread; throws what the load would, naming the file, where the load would
// refuse it. Rows naming other tables are not followed. It touches nothing shared, so any thread may call it.
bool CheckTableFile(std::string_view file, std::string_view bytes);

} // namespace config

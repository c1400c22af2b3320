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
    // That member; null until it is built.
    const TableBase* (*In)(const Tables& tables);

    std::string FileName() const;    // "tolv_tbitem"
    std::string RegistryKey() const; // "Tolv.TbItem"
};

// In load order.
std::span<const TableSlot> TableSlots();

} // namespace config

// Builds tables from a few lines of CSV, and listens to what they log.
#pragma once

#include "base/Context.h"
#include "base/Log.h"
#include "config/sheets/TableSheet.h"
#include "config/table/Table.h"

#include <gmock/gmock.h>

namespace config {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

template <class TableClass>
TableClass Make(std::string_view csv) {
    ConfigByteBuffer buffer = TableSheet(SchemaOf<typename TableClass::Row>(), csv).Buffer();
    return TableClass(buffer);
}

template <class Row>
std::vector<int> Ids(const RowList<Row>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows)
        ids.push_back(row->Id);
    return ids;
}

// 0 for no row.
template <class Row>
int IdOf(const Row* row) {
    return row ? row->Id : 0;
}

template <class Map>
auto Keys(const Map& map) {
    std::vector<std::decay_t<decltype((*map.begin()).first)>> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// The warnings and errors logged while it lives.
struct Complaints {
    Complaints() {
        base::SetLogSink([this](base::LogLevel level, std::string_view line) {
            if (level >= base::LogLevel::Warning) lines.emplace_back(line);
        });
    }

    std::vector<std::string> lines;
    base::Context context;
};

} // namespace config

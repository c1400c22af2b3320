// A table as designers write it: CSV text with named columns (docs/tables.md). The pack tool turns sheets into table
// files; tests use them to build tables from a few readable lines.
#pragma once

#include "config/table/ConfigByteBuffer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace config {

class Tables;
struct RowSchema;

struct SheetFault {
    int Line = 0;
    std::string Column; // empty when the line as a whole is at fault
    std::string Message;
};

struct TableSheet {
    TableSheet(const RowSchema& schema, std::string_view csv);

    // The table file; throws std::runtime_error, naming the first fault, when there are any.
    ConfigByteBuffer Buffer() const;

    std::string Bytes;
    std::vector<int> RowLines; // the line that each row stands on, from 1
    std::vector<SheetFault> Faults;
};

// Every table straight from its sheet, <folder>/<table class>.csv, without the pack tool's cross-checks.
std::shared_ptr<Tables> LoadSheets(const std::filesystem::path& folder);

} // namespace config

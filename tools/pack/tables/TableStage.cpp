/*
 * Reads the CSV sheets, builds each table from them and hands the bytes to the packer. PackTables
 * first reports sheets that belong to no table, then builds them all, and checks references and
 * rules only if every table was built. While building, TableReport notes the line each row came
 * from, which lets the later checks name a cell by its row alone. All faults end up in
 * Packer::Error, and main writes no trees if there are any.
 */
#include "base/Files.h"
#include "config/sheets/TableSheet.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"
#include "tools/pack/tables/TableReport.h"

#include <algorithm>
#include <fmt/format.h>

namespace pack {
namespace {

// Null if no table has the name. PackTables treats that as a fault in the content, Table as a
// mistake in the code.
const config::TableSlot* FindSlot(std::string_view className) {
    const auto slots = config::TableSlots();
    const auto found = std::ranges::find(slots, className, &config::TableSlot::ClassName);
    return found == slots.end() ? nullptr : &*found;
}

} // namespace

void PackTables(Packer& packer) {
    for (const Source& source : packer.Sources("tables", ".csv"))
        if (!FindSlot(source.Stem())) packer.Error(source.file, 0, "no table has this name");

    TableReport report(packer);
    // The checks read across tables, so a single failed one would set off misleading faults in
    // others.
    if (!report.Build()) return;
    CheckReferences(report, packer);
    CheckGameRules(report);
}

bool TableReport::Build() {
    bool allBuilt = true;
    // &= does not short-circuit, so the remaining tables are still built after a failure and one
    // run reports the faults of them all.
    for (const config::TableSlot& slot : config::TableSlots())
        allBuilt &= Build(slot);
    return allBuilt;
}

bool TableReport::Build(const config::TableSlot& slot) {
    const auto csv = base::ReadFile(SheetPath(slot.ClassName));
    if (!csv) {
        Fault(slot.ClassName, "the table has no sheet");
        return false;
    }
    const config::TableSheet sheet(slot.Schema(), *csv);
    for (const config::SheetFault& fault : sheet.Faults)
        Fault({slot.ClassName, fault.Line}, fault.Column, fault.Message);
    if (!sheet.Faults.empty()) return false;

    // Building from the finished bytes tries exactly what the client will do with them.
    try {
        config::ConfigByteBuffer buffer = sheet.Buffer();
        slot.Build(m_tables, buffer);
    } catch (const config::RowException& error) {
        const int line = error.RowIndex < sheet.RowLines.size() ? sheet.RowLines[error.RowIndex] : 0;
        Fault({slot.ClassName, line}, error.Column, error.what());
        return false;
    } catch (const std::exception& error) {
        Fault(slot.ClassName, error.what());
        return false;
    }
    const auto& rows = slot.In(m_tables)->Rows();
    // Relies on rows and RowLines having the same order. The key is the row's address, so rows
    // must stay where they are for as long as the report is used.
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_origins[rows[i].get()] = {slot.ClassName, sheet.RowLines[i]};
    // Comes last, so that a sheet that failed to build is not handed over.
    m_packer.AddTable(slot.FileName(), sheet.Bytes);
    return true;
}

const config::TableBase& TableReport::Table(std::string_view className) const {
    const config::TableSlot* slot = FindSlot(className);
    if (!slot) throw std::logic_error(fmt::format("a check names the unknown table {}", className));
    return *slot->In(m_tables);
}

void TableReport::Fault(const config::ConfigRowBase& row, std::string_view column, std::string_view message) const {
    // Needs the very row that m_tables holds; for a copy, at throws.
    Fault(m_origins.at(&row), column, message);
}

void TableReport::Fault(std::string_view className, std::string_view message) const {
    Fault({className, 0}, "", message);
}

void TableReport::Fault(Origin origin, std::string_view column, std::string_view message) const {
    m_packer.Error(SheetPath(origin.className), origin.line,
                   column.empty() ? std::string(message) : fmt::format("column {}: {}", column, message));
}

std::filesystem::path TableReport::SheetPath(std::string_view className) const {
    return m_packer.ContentFolder() / "tables" / fmt::format("{}.csv", className);
}

} // namespace pack

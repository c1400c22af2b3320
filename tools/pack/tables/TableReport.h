// The tables of one run of the pack tool, together with where each row came from, so that a check can point at a cell.
#pragma once

#include "config/TableCatalogue.h"
#include "config/Tables.h"

#include <map>

namespace pack {

class Packer;

class TableReport {
public:
    explicit TableReport(Packer& packer) : m_packer(packer) {}

    // Reads and builds every sheet, handing the table files to the packer. False if any could not be built.
    bool Build();

    const config::Tables& Tables() const { return m_tables; }
    const config::TableBase& Table(std::string_view className) const;

    void Fault(const config::ConfigRowBase& row, std::string_view column, std::string_view message) const;
    // Something that the table as a whole lacks.
    void Fault(std::string_view className, std::string_view message) const;

private:
    struct Origin {
        std::string_view className;
        int line;
    };

    bool Build(const config::TableSlot& slot);
    void Fault(Origin origin, std::string_view column, std::string_view message) const;
    std::filesystem::path SheetPath(std::string_view className) const;

    Packer& m_packer;
    config::Tables m_tables;
    std::map<const config::ConfigRowBase*, Origin> m_origins;
};

// Cells that name a row, a sprite, a template, a skeleton, a sound or a form must name one that exists.
void CheckReferences(const TableReport& report, const Packer& packer);

// What the game takes for granted about its content: the rows it asks for by key, and rules that span rows.
void CheckGameRules(const TableReport& report);

} // namespace pack

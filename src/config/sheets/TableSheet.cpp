/*
 * Turns a CSV sheet into the bytes that a table is built from. A TableSheet hands its text line by
 * line to a SheetReader, which takes the first line that is neither empty nor a # comment as the
 * column names and later ones as rows, parses each cell by its column's type and appends the row
 * to a buffer. Bad cells are gathered in Faults with their line instead of ending the read, and
 * Buffer then throws on the first. LoadSheets does this for the sheet of each table slot.
 */
#include "config/sheets/TableSheet.h"

#include "base/Files.h"
#include "base/Text.h"
#include "config/TableCatalogue.h"
#include "config/Tables.h"
#include "config/table/RowSchema.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#define CSV_IO_NO_THREAD
#include <libfccp/csv.h>

namespace config {
namespace {

// The library's reader wants its column count at compile time, so only its quoting rules are used.
std::vector<std::string> SplitCells(std::string line) {
    using Quotes = io::double_quote_escape<',', '"'>;
    std::vector<std::string> cells;
    for (char* next = line.data(); next;) {
        char* begin = next;
        char* end = begin + (Quotes::find_next_column_end(begin) - begin);
        // Taken before unescape, which can move end and write a terminator there. A comma that
        // closes the line still leads to one more cell: 1,"a,b", gives 1, then a,b, then an empty
        // cell.
        next = *end ? end + 1 : nullptr;
        Quotes::unescape(begin, end);
        cells.emplace_back(begin, end);
    }
    return cells;
}

template <class T>
T Require(const std::optional<T>& value, const std::string& text, std::string_view expected) {
    if (!value) throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
    return *value;
}

void Parse(const std::string& text, int& cell) {
    cell = Require(base::ParseInt(text), text, "a whole number");
}

void Parse(const std::string& text, float& cell) {
    const auto number = base::ParseFloat(text);
    // A value that parses but is infinite or not a number is refused like one that does not parse.
    cell = Require(number && std::isfinite(*number) ? number : std::nullopt, text, "a number");
}

void Parse(const std::string& text, bool& cell) {
    if (text != "true" && text != "false") throw std::invalid_argument("'" + text + "' is neither true nor false");
    cell = text == "true";
}

void Parse(const std::string& text, std::string& cell) {
    // A sheet is split at line breaks before quotes are looked at, so a text cannot hold a real
    // one; it writes a backslash and an n instead.
    cell = base::Replace(text, "\\n", "\n");
}

template <base::DescribedEnum Enum>
void Parse(const std::string& text, Enum& cell) {
    std::vector<std::string> names;
    for (const base::EnumMember& member : base::EnumMembers<Enum>())
        names.emplace_back(member.name);
    cell = Require(base::ParseEnum<Enum>(text), text, "one of " + base::Join(names, ", "));
}

// Items are parsed by the overload for their own type: 10|20 in a list of int gives 10 and 20. The
// overloads for plain types must stay above this template, or the call inside would not find them.
template <class Item>
void Parse(const std::string& text, std::vector<Item>& list) {
    for (const std::string& item : base::Split(text, '|'))
        Parse(item, list.emplace_back());
}

class SheetReader {
public:
    SheetReader(const RowSchema& schema, TableSheet& sheet) : m_schema(schema), m_sheet(sheet) {}

    void ReadLine(std::string line) {
        // Counted before blank and comment lines are skipped, so that faults and RowLines give the
        // line's place in the sheet, starting from 1.
        ++m_line;
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) return;
        try {
            const std::vector<std::string> cells = SplitCells(std::move(line));
            m_header.empty() ? ReadHeader(cells) : ReadRow(cells);
        } catch (const io::error::escaped_string_not_closed&) {
            Fault("", "a quoted cell is not closed");
        }
    }

    std::string Finish() {
        if (m_header.empty()) Fault("", "the sheet has no line of column names");
        ConfigByteWriter count;
        // The count goes ahead of the rows but is known only after the last line, which is why the
        // rows have a writer of their own.
        count.WriteSize(m_sheet.RowLines.size());
        return count.Bytes() + m_rows.Bytes();
    }

private:
    void ReadHeader(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const Column* column = m_schema.Find(name);
            if (!column)
                Fault(name, fmt::format("{} has no such column", m_schema.ClassName));
            else if (std::ranges::count(m_header, column))
                Fault(name, "the column is given twice");
            // An unknown name is kept as null, so that header and cells stay matched by position
            // and the next line is not taken for the header.
            m_header.push_back(column);
        }
    }

    void ReadRow(const std::vector<std::string>& cells) {
        // A row of the wrong length is dropped whole, since its cells can no longer be matched to
        // columns with certainty.
        if (cells.size() != m_header.size())
            return Fault("", fmt::format("the row has {} cells for {} columns", cells.size(), m_header.size()));
        const auto row = m_schema.Create();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // An empty cell leaves the column at the value that Create gave it.
            if (!m_header[i] || cells[i].empty()) continue;
            try {
                m_header[i]->Visit(*row, [&](auto& cell) { Parse(cells[i], cell); });
            } catch (const std::invalid_argument& error) {
                Fault(m_header[i]->Name, error.what());
            }
        }
        // Written even when a cell was at fault, in step with RowLines: entry i there is the sheet
        // line of the i-th row in the buffer.
        row->Write(m_rows);
        m_sheet.RowLines.push_back(m_line);
    }

    void Fault(std::string_view column, std::string message) {
        m_sheet.Faults.push_back({m_line, std::string(column), std::move(message)});
    }

    const RowSchema& m_schema;
    TableSheet& m_sheet;
    std::vector<const Column*> m_header; // null for a name that the row class lacks
    ConfigByteWriter m_rows;
    int m_line = 0;
};

} // namespace

TableSheet::TableSheet(const RowSchema& schema, std::string_view csv) {
    SheetReader reader(schema, *this);
    for (std::string& line : base::Split(base::WithoutByteOrderMark(csv), '\n'))
        reader.ReadLine(std::move(line));
    // Comes after the last line, because Finish puts the row count in front and reports a sheet
    // without a header.
    Bytes = reader.Finish();
}

ConfigByteBuffer TableSheet::Buffer() const {
    if (Faults.empty()) return ConfigByteBuffer(Bytes);
    throw std::runtime_error(fmt::format("line {}, {}: {}", Faults[0].Line, Faults[0].Column, Faults[0].Message));
}

std::shared_ptr<Tables> LoadSheets(const std::filesystem::path& folder) {
    return Tables::Load([&](const TableSlot& slot) {
        const auto path = folder / (std::string(slot.ClassName) + ".csv");
        try {
            const auto csv = base::ReadFile(path);
            if (!csv) throw std::runtime_error("cannot be read");
            return TableSheet(slot.Schema(), *csv).Buffer();
        } catch (const std::runtime_error& error) {
            // Puts the file's path in front of whatever failed, be it the read or the first fault
            // that Buffer throws.
            throw std::runtime_error(path.string() + ": " + error.what());
        }
    });
}

} // namespace config

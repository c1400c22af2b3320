// What all rows share. A row is a plain record that declares its columns once, in file order, with VORLEK_COLUMNS;
// reading, writing, access by name and printing all follow from that list. Rows belong to their table, which hands
// them out as const, and live as long as it does.
#pragma once

#include "base/Macros.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace config {

class ConfigByteBuffer;
class ConfigByteWriter;
class TableBase;
struct RowSchema;

template <class Row>
using RowList = std::vector<const Row*>;
using RewardList = std::vector<std::pair<int, int>>;              // (item id, amount)
using WeightList = std::vector<std::pair<int, int>>;              // (running total of the weights, id)
using AttributeList = std::vector<std::pair<std::string, float>>; // (attribute name, value)

using TableRegistry = std::map<std::string, const TableBase*>; // by "Tolv." + the table's class name
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

class ConfigRowBase {
public:
    ConfigRowBase() = default;
    ConfigRowBase(const ConfigRowBase&) = default;
    ConfigRowBase& operator=(const ConfigRowBase&) = default;
    virtual ~ConfigRowBase() = default;

    virtual int GetTypeId() const = 0;
    virtual const RowSchema& GetSchema() const = 0;

    // Reads every column, then runs PostInit.
    void Read(ConfigByteBuffer& buffer);
    void Write(ConfigByteWriter& writer) const;
    std::string ToString() const;

    // Fills the members that are derived from the columns.
    virtual void PostInit() {}
    // Hooks for rows that refer to other tables or carry translatable text.
    virtual void Resolve(const TableRegistry&) {}
    virtual void TranslateText(const Translator&) {}
};

// Instantiated once for every row class, in TableCatalogue.cpp.
template <class Row>
const RowSchema& SchemaOf();

constexpr int TypeIdOf(std::string_view qualifiedName) {
    std::uint32_t hash = 0;
    for (const char c : qualifiedName)
        hash = hash * 31 + static_cast<std::uint32_t>(c);
    return static_cast<int>(hash);
}

} // namespace config

#define VORLEK_COLUMN_FIELD_(Type, Name) Type Name{};
#define VORLEK_COLUMN_FIELD(Row, column) VORLEK_COLUMN_FIELD_ column
#define VORLEK_COLUMN_ENTRY_(Type, Name) list.Add(#Name, &Self::Name);
#define VORLEK_COLUMN_ENTRY(Row, column) VORLEK_COLUMN_ENTRY_ column

// VORLEK_COLUMNS(CodeConfig, (int, Id), (std::string, Code)) declares the public fields Id and Code.
#define VORLEK_COLUMNS(Row, ...)                                                                                       \
    VORLEK_FOR_EACH(VORLEK_COLUMN_FIELD, Row, __VA_ARGS__)                                                             \
    template <class Self, class List>                                                                                  \
    static void ListColumns(List& list) {                                                                              \
        VORLEK_FOR_EACH(VORLEK_COLUMN_ENTRY, Row, __VA_ARGS__)                                                         \
    }                                                                                                                  \
    static Row Deserialize##Row(ConfigByteBuffer& buffer) {                                                            \
        Row row;                                                                                                       \
        row.Read(buffer);                                                                                              \
        return row;                                                                                                    \
    }                                                                                                                  \
    int GetTypeId() const override {                                                                                   \
        return __ID__;                                                                                                 \
    }                                                                                                                  \
    const RowSchema& GetSchema() const override {                                                                      \
        return SchemaOf<Row>();                                                                                        \
    }                                                                                                                  \
    static constexpr std::string_view kClassName = #Row;                                                               \
    static constexpr int __ID__ = TypeIdOf("Tolv." #Row)

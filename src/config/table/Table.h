// The shape that all tables share: rows in file order and by key. A table is complete when its constructor returns,
// owns its rows, and belongs to the registry (Tables.h). The templates here only put types on TableBase, which does
// the work, so that they cost next to nothing to include.
#pragma once

#include "config/table/ConfigErrors.h"
#include "config/table/ConfigRowBase.h"

#include <memory>
#include <type_traits>

namespace config {

class TableBase {
public:
    // A few times what the largest table and the longest list of the content hold (305 rows, 6 items). A file that
    // claims more is refused before a row is made, naming its table.
    static constexpr int kMostRows = 2000;
    static constexpr int kMostListItems = 64;
    // Some thirteen times the content's largest file, 19 KiB, so that rows and lists within their bounds fit: 2,000
    // rows with a list of 64 each take some 160 KB.
    static constexpr std::size_t kMostBytes = 256 << 10;

    // Why a file of that many bytes is refused, to follow its name; empty if it is not.
    static std::string SizeRefusal(std::size_t bytes);

    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    virtual ~TableBase();

    void Resolve(const TableRegistry& tables) const;
    void TranslateText(const Translator& translator) const;
    // For tools that walk any table; game code uses DataList.
    const std::vector<std::unique_ptr<ConfigRowBase>>& Rows() const { return m_rows; }

protected:
    TableBase(ConfigByteBuffer& buffer, const RowSchema& schema);

    // The key is the row's own cell, not a copy of it.
    void AddKey(const int& key, const ConfigRowBase& row);
    void AddKey(const std::string& key, const ConfigRowBase& row);
    const ConfigRowBase* Find(int key) const;
    const ConfigRowBase* Find(std::string_view key) const;
    const ConfigRowBase& At(int key) const;
    const ConfigRowBase& At(std::string_view key) const;

    std::size_t IndexOf(const ConfigRowBase& row) const;
    [[noreturn]] void ThrowRepeatedKey(const ConfigRowBase& row, std::string_view column) const;

    // Files a row in a secondary index whose keys may not repeat; `column` is the one to blame if they do.
    template <class Map, class Row>
    void AddUnique(Map& map, const typename Map::key_type& key, const Row& row, std::string_view column) const {
        if (!map.emplace(key, &row).second) ThrowRepeatedKey(row, column);
    }

private:
    struct Index;

    const RowSchema& m_schema;
    std::vector<std::unique_ptr<ConfigRowBase>> m_rows;
    std::unique_ptr<Index> m_index;
};

// A table without a key column of its own.
template <class RowType>
class RowTable : public TableBase {
public:
    using Row = RowType;

    explicit RowTable(ConfigByteBuffer& buffer) : TableBase(buffer, SchemaOf<Row>()) {
        m_dataList.reserve(Rows().size());
        for (const auto& row : Rows())
            m_dataList.push_back(static_cast<const Row*>(row.get()));
    }

    const RowList<Row>& DataList() const { return m_dataList; }

protected:
    mutable RowList<Row> m_dataList; // mutable for TbAlliancePosition::GetPositions alone
};

template <class Row, auto KeyColumn = &Row::Id>
class Table : public RowTable<Row> {
public:
    using Key = std::conditional_t<std::is_same_v<decltype(KeyColumn), int Row::*>, int, std::string_view>;

    // The table seen as a map; walking it gives (key, row) pairs in file order.
    struct MapView {
        struct Iterator {
            const std::unique_ptr<ConfigRowBase>* at;

            std::pair<Key, const Row*> operator*() const {
                const auto* row = static_cast<const Row*>(at->get());
                return {row->*KeyColumn, row};
            }
            void operator++() { ++at; }
            bool operator==(const Iterator&) const = default;
        };

        const Table& table;

        bool contains(Key key) const { return table.GetOrDefault(key) != nullptr; }
        std::size_t size() const { return table.Rows().size(); }
        bool empty() const { return size() == 0; }
        Iterator begin() const { return {table.Rows().data()}; }
        Iterator end() const { return {table.Rows().data() + size()}; }
    };

    explicit Table(ConfigByteBuffer& buffer) : RowTable<Row>(buffer) {
        for (const Row* row : this->DataList())
            this->AddKey(row->*KeyColumn, *row);
    }

    MapView DataMap() const { return {*this}; }
    // Throws KeyNotFoundException when no row has the key.
    const Row& Get(Key key) const { return static_cast<const Row&>(this->At(key)); }
    const Row& operator[](Key key) const { return Get(key); }
    const Row* GetOrDefault(Key key) const { return static_cast<const Row*>(this->Find(key)); }
};

} // namespace config

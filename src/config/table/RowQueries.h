// The few list operations that the tables build their indexes and answer their queries with.
#pragma once

#include "config/table/RowIndexes.h"

#include <algorithm>

namespace config {

// Appends to whatever the groups already hold, so a second call with the same rows would list them
// twice. Within a group the rows keep the order of the list.
template <class Key, class Row, class Cell>
void GroupBy(RowGroups<Key, Row>& groups, const RowList<Row>& rows, Cell Row::* column) {
    for (const Row* row : rows)
        groups[row->*column].push_back(row);
}

template <class Key, class Row>
const RowList<Row>& GroupOrEmpty(const RowGroups<Key, Row>& groups, const Key& key) {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const RowList<Row> kNone;
    const RowList<Row>* group = base::Find(groups, key);
    return group ? *group : kNone;
}

template <class Row, class Test>
const Row* FirstWhere(const RowList<Row>& rows, Test test) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row* row) { return test(*row); });
    return found == rows.end() ? nullptr : *found;
}

template <class Row, class Cell, class Value>
const Row* FirstWith(const RowList<Row>& rows, Cell Row::* column, const Value& value) {
    return FirstWhere(rows, [&](const Row& row) { return row.*column == value; });
}

// Takes the list by value: the erasing works on a copy, the caller's list stays whole, and the
// matches keep their order.
template <class Row, class Cell, class Value>
RowList<Row> AllWith(RowList<Row> rows, Cell Row::* column, const Value& value) {
    std::erase_if(rows, [&](const Row* row) { return row->*column != value; });
    return rows;
}

template <class Row>
void SortBy(RowList<Row>& rows, int Row::* column) {
    // A stable sort keeps rows with equal values in their earlier order.
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const Row* a, const Row* b) { return a->*column < b->*column; });
}

template <class Key, class Row>
void SortGroupsBy(RowGroups<Key, Row>& groups, int Row::* column) {
    // The walk is const, so each list is looked up again to be sorted. The key is already there,
    // so the look-up adds no group.
    for (const auto& group : groups)
        SortBy(groups[group.first], column);
}

// Null for no rows; the first of equals.
template <class Row>
const Row* RowWithMax(const RowList<Row>& rows, int Row::* column) {
    const Row* best = nullptr;
    for (const Row* row : rows)
        if (!best || row->*column > best->*column) best = row;
    return best;
}

// Never below 0.
template <class Row>
int MaxOf(const RowList<Row>& rows, int Row::* column) {
    // No rows give 0, and so do rows that are all negative: of -3 and -1 the best is -1, which is
    // raised to 0.
    const Row* best = RowWithMax(rows, column);
    return best ? std::max(0, best->*column) : 0;
}

} // namespace config

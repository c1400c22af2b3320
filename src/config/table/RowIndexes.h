// The two kinds of secondary index that tables keep beside their key. Text keys are views of the rows' own cells.
#pragma once

#include "base/OrderedMap.h"
#include "config/table/ConfigRowBase.h"

namespace config {

// Rows by the value of one column: keys in order of first appearance, rows in file order.
template <class Key, class Row>
using RowGroups = base::OrderedMap<Key, RowList<Row>>;

// One row for each pair of values.
template <class First, class Second, class Row>
using PairIndex = std::map<std::pair<First, Second>, const Row*>;

} // namespace config

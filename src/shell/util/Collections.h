// Summing and copying attribute dictionaries, shuffling, and a few list helpers.
#pragma once

#include "base/OrderedMap.h"
#include "base/Random.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace shell {

// Attribute key to value. Percentages are fractions: 0.2 is 20 %.
using AttributeDict = base::OrderedMap<std::string, float>;
using AttributeDictById = base::OrderedMap<int, AttributeDict>;

namespace ExtensionDictionary {

// Adds to the entry, which starts at 0.
void MergeValue(AttributeDict& target, const std::string& name, float value);
void MergeDict(AttributeDict& target, const AttributeDict& source);

template <class Target, class Source>
void CopyFrom(Target& target, const Source& source) {
    target = Target(source.begin(), source.end());
}

} // namespace ExtensionDictionary

namespace ExtensionList {

// One draw per entry but the first, from the back, so that a seed fixes the result.
template <class List>
void Shuffle(List&& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i >= 1; --i)
        std::iter_swap(std::begin(list) + i, std::begin(list) + base::Rng().Range(0, i + 1));
}

template <class List>
typename List::value_type GetOrDefault(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : typename List::value_type{};
}

} // namespace ExtensionList

namespace Util {

// The sum of both; it shares nothing with them.
AttributeDict GetNewUnionDict(const AttributeDict& first, const AttributeDict& second);
AttributeDictById GetNewUnionDict(const AttributeDictById& first, const AttributeDictById& second);

template <class Grid>
std::vector<std::vector<int>> ArrayToNestedList(const Grid& grid) {
    std::vector<std::vector<int>> rows;
    for (const auto& row : grid)
        rows.emplace_back(std::begin(row), std::end(row));
    return rows;
}

template <class Bytes>
void ReverseByte(Bytes& bytes) {
    std::reverse(std::begin(bytes), std::end(bytes));
}

// For a list of base::Ref: whether every one still has its target.
template <class List>
bool NoNull(const List& objects) {
    return std::all_of(std::begin(objects), std::end(objects), [](const auto& object) { return object != nullptr; });
}

} // namespace Util
} // namespace shell

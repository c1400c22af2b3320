// The map for anything that is walked: it keeps insertion order. Write through `it.value()` or `map[key]`.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace base {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// The value under `key` in any map, or `fallback`. Never inserts.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

/// A pointer to the value under `key` in any map, or null.
template <class Map>
auto* Find(Map& map, const typename Map::key_type& key) {
    return map.find(key) == map.end() ? nullptr : &map.at(key);
}

} // namespace base

// Tiny compile-time sets and maps for the constants. They are searched linearly, which at this size beats hashing.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace shell {

template <std::size_t N>
struct ConstantSet {
    const char* items[N];

    constexpr bool Contains(std::string_view item) const {
        for (const char* candidate : items) {
            if (item == candidate) return true;
        }
        return false;
    }
    constexpr auto begin() const { return items; }
    constexpr auto end() const { return items + N; }
};

template <class Key, class Value, std::size_t N>
struct ConstantMap {
    std::pair<Key, Value> entries[N];

    // Null when the key is missing.
    constexpr const Value* Find(Key key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    constexpr auto begin() const { return entries; }
    constexpr auto end() const { return entries + N; }
};

} // namespace shell

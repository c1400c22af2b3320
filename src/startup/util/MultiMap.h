// A sorted map from a key to the list of its values, in the order they were added. A key without values is absent.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace startup {

template <class T, class K>
class MultiMap {
public:
    void Add(const T& key, K value) { m_lists[key].push_back(std::move(value)); }

    // Removes the first occurrence of the value.
    bool Remove(const T& key, const K& value) {
        const auto entry = m_lists.find(key);
        if (entry == m_lists.end()) return false;
        std::vector<K>& list = entry->second;
        const auto found = std::ranges::find(list, value);
        if (found == list.end()) return false;
        list.erase(found);
        if (list.empty()) m_lists.erase(entry);
        return true;
    }

    bool Remove(const T& key) { return m_lists.erase(key) > 0; }

    const std::vector<K>& operator[](const T& key) const {
        const auto entry = m_lists.find(key);
        return entry == m_lists.end() ? m_Empty : entry->second;
    }

    std::vector<K> GetAll(const T& key) const { return (*this)[key]; }

    K GetOne(const T& key) const {
        const std::vector<K>& list = (*this)[key];
        return list.empty() ? K{} : list.front();
    }

    bool Contains(const T& key, const K& value) const {
        const std::vector<K>& list = (*this)[key];
        return std::ranges::find(list, value) != list.end();
    }

    size_t Count() const { return m_lists.size(); }
    auto begin() const { return m_lists.begin(); }
    auto end() const { return m_lists.end(); }

private:
    std::map<T, std::vector<K>> m_lists;
    std::vector<K> m_Empty;
};

} // namespace startup

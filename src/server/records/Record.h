// What every server record shares. A record is plain data with one field per JSON key. Those that the snapshot, a
// data block and a screen may all hold travel as shared pointers; a list of them never holds a null.
#pragma once

#include "base/Fields.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

// Item ids with their amounts: the "data" of most reward commands.
using AwardList = std::vector<std::pair<int, int>>;

// The base of the payloads that a typed reply can carry.
struct BaseResponseData {
    virtual ~BaseResponseData() = default;
};

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

} // namespace server

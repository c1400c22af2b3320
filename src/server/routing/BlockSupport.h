// What the data blocks' bodies have in common: the tables, the null-value convention and a few list operations.
// For source files only.
#pragma once

#include "base/Format.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "base/Text.h"
#include "config/loading/GameTables.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/DataBase.h"
#include "server/routing/MainSceneData.h"
#include "shell/constants/BasicName.h"
#include "shell/data/DataUtil.h"
#include "shell/time/TimeUtils.h"
#include "startup/runtime/Logger.h"

#include <map>

namespace server {

using base::FromJson;
using base::Json;
using startup::Logger;
namespace BasicName = shell::BusinessConstants::BasicName;
namespace DataUtil = shell::DataUtil;
namespace TimeUtils = shell::TimeUtils;

inline constexpr std::string_view kMissingData = "json data is null !!!";
inline constexpr std::string_view kHandledNote = "业务逻辑实现";

using config::Tb;
int BasicInt(std::string_view key);
void SendGameEvent(std::uint32_t id, const base::Any& sender = {});

// Warns about a null value, which as a rule changes nothing.
bool IsMissing(const Json& data);
// The developer's trace of a state key and its value.
void LogData(std::string_view key, const Json& data);

// Replaces `target` unless the value is null. An unreadable value throws before anything has changed.
template <class T>
bool Receive(const Json& data, T& target) {
    if (IsMissing(data)) return false;
    target = FromJson<T>(data);
    return true;
}

// The server's numbers may be anything, so arithmetic on them wraps.
constexpr int WrappingSub(int a, int b) {
    return base::WrappingAdd(a, base::WrappingMul(b, -1));
}

// The first pointer whose field has that value, or null.
template <class List, class Field, class Value>
typename List::value_type FindBy(const List& list, Field field, const Value& value) {
    for (const auto& element : list)
        if (std::invoke(field, element) == value) return element;
    return nullptr;
}

// Replaces the first record with the same key, or appends.
template <class T, class Key>
void UpsertBy(Records<T>& list, Key key, const std::shared_ptr<T>& record) {
    const auto held = std::ranges::find(list, std::invoke(key, record), key);
    if (held == list.end())
        list.push_back(record);
    else
        *held = record;
}

// Replaces every record with the same key, and adds nothing.
template <class T>
void ReplaceBy(Records<T>& list, int T::* key, const std::shared_ptr<T>& record) {
    for (auto& held : list)
        if ((*held).*key == (*record).*key) held = record;
}

// The last record of a repeated key wins.
template <class T, class Key>
std::map<Key, std::shared_ptr<T>> IndexBy(const Records<T>& list, Key T::* key) {
    std::map<Key, std::shared_ptr<T>> index;
    for (const auto& record : list)
        index[(*record).*key] = record;
    return index;
}

template <class Map>
std::vector<typename Map::mapped_type> ValuesOf(const Map& map) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : map)
        values.push_back(value);
    return values;
}

template <class T, class Test>
std::vector<T> Where(const std::vector<T>& list, Test test) {
    std::vector<T> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), test);
    return kept;
}

} // namespace server

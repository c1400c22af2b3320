// Lists that the server sends as arrays of arrays. They are written back as objects with "Item1", "Item2" and "Item3".
#pragma once

#include "base/Json.h"

namespace server {

template <class Tuple>
struct TupleList : std::vector<Tuple> {
    using std::vector<Tuple>::vector;
};

using PairList = TupleList<std::pair<int, int>>;
using TripleList = TupleList<std::tuple<int, int, std::string>>;

template <class Tuple>
struct TupleListConverter {
    static void Read(const base::Json& json, std::vector<Tuple>& list) { base::ReadJson(json, list); }

    static base::Json Write(const std::vector<Tuple>& list) {
        base::Json json = base::Json::array();
        for (const base::Json& items : base::ToJson(list)) {
            base::Json& object = json.emplace_back();
            for (std::size_t i = 0; i < items.size(); ++i)
                object["Item" + std::to_string(i + 1)] = items[i];
        }
        return json;
    }
};

} // namespace server

template <class Tuple>
struct base::JsonConverter<server::TupleList<Tuple>> : server::TupleListConverter<Tuple> {};

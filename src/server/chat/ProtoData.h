// One frame of the chat socket.
#pragma once

#include "base/Json.h"

namespace server {

enum class EProtoType { Chat = 0, HeartBeat = 1 };

struct ProtoData {
    EProtoType msgType = EProtoType::Chat;
    base::Json data;
    VORLEK_FIELDS(msgType, data)

    template <class T>
    static ProtoData Create(EProtoType type, const T& data) {
        return {type, base::ToJson(data)};
    }
    // Nothing unless the data is an object that reads as a T.
    template <class T>
    std::optional<T> GetData() const {
        return data.is_object() ? base::TryFromJson<T>(data) : std::nullopt;
    }
    bool IsDataSerializable() const { return !data.is_null(); }
};

} // namespace server

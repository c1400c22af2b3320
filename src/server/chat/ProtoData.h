// One frame of the chat socket.
#pragma once

#include "base/Json.h"

namespace server {

// The chat server answers a message that it does not pass on with a Refused frame; a reader that does not know the
// type ignores it, as it does a heartbeat.
enum class EProtoType { Chat = 0, HeartBeat = 1, Refused = 2 };

// A Refused frame's data: the message's place among the frames sent since the connection opened, counted from 1,
// why (ChatRefusal), and for the pace the milliseconds until the speaker is heard again.
struct ProtoRefusal {
    int number = 0;
    std::string reason;
    std::int64_t wait = 0;
    VORLEK_FIELDS(number, reason, wait)
};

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

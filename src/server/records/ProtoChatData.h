// One line of world chat, as it travels on the socket and in the history.
#pragma once

#include "server/records/Record.h"

#include <string_view>

namespace server {

struct ProtoChatData {
    int area = 0;
    std::optional<std::string> channel;
    std::string content;
    int head = 0;
    int head_frame = 0;
    std::optional<std::string> helps;
    int title = 0;
    int user_id = 0;
    int user_level = 0;
    std::string user_name;
    VORLEK_FIELDS(area, channel, content, head, head_frame, helps, title, user_id, user_level, user_name)

    // Not on the wire: how a message of the player's own fared, and if it was not sent, why (a ChatRefusal).
    enum class Delivery { Sent, Sending, NotSent };
    Delivery delivery = Delivery::Sent;
    std::string notSent;
};

// Why a message of the player's own was not sent: the chat was offline, or the chat server's reason.
namespace ChatRefusal {
inline constexpr std::string_view Offline = "offline", TooFast = "pace", Nobody = "nobody";
}

} // namespace server

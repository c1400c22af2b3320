// One line of world chat, as it travels on the socket and in the history.
#pragma once

#include "server/records/Record.h"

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
};

} // namespace server

// Cosmetics: those a player owns and those they wear.
#pragma once

#include "server/records/Record.h"

namespace server {

// What a player wears.
struct AttributeAvatar {
    int character_skin = 0;
    int blade_skin = 0;
    int spirit_skin = 0;
    int mount_skin = 0;
    int head_icon = 0;
    int head_frame = 0;
    int title = 0;
    VORLEK_FIELDS(character_skin, blade_skin, spirit_skin, mount_skin, head_icon, head_frame, title)
};

// An owned skin, head icon, frame or title.
struct Avatar {
    int user_id = 0;
    std::string avatar_type;
    int star = 0;
    int expire = 0;
    int avatar_id = 0;
    int id = 0;
    VORLEK_FIELDS(user_id, avatar_type, star, expire, avatar_id, id)
};

} // namespace server

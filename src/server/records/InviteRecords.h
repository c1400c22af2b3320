// Invite codes and the players who used them.
#pragma once

#include "server/records/AvatarRecords.h"
#include "server/records/Record.h"

namespace server {

struct InviteState {
    int id = 0;
    std::string teacher_invite_coupon;
    // A merge replaces this list and does not append: a held 1, 2 with a sent 3 ends as 3 alone.
    std::vector<int> stage_award;
    // Merged as one value. If a change sends only title inside it, the skins, icon and frame go
    // back to 0.
    AttributeAvatar teacher_avatar;
    int user_id = 0;
    std::string invite_coupon;
    VORLEK_FIELDS(id, teacher_invite_coupon, stage_award, teacher_avatar, user_id, invite_coupon)
};

// A player whom this one invited.
struct Invite {
    int invite_user_area = 0;
    int id = 0;
    // A copy held in this record, so a change to another AttributeAvatar does not show here.
    AttributeAvatar invite_user_avatar;
    std::string invite_user_name;
    std::string invite_user_channel;
    std::string invite_user_uuid;
    int user_id = 0;
    int invite_user_level = 0;
    int last_update = 0;
    VORLEK_FIELDS(invite_user_area, id, invite_user_avatar, invite_user_name, invite_user_channel, invite_user_uuid,
                  user_id, invite_user_level, last_update)
};

} // namespace server

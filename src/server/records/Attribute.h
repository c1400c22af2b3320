// The player's standing as the server computed it: combat power, worn looks and every attribute.
#pragma once

#include "base/Json.h"
#include "server/records/Attribute1.h"
#include "server/records/AvatarRecords.h"
#include "server/records/Record.h"

namespace server {

// What each source contributes, as the server computed it.
struct AttributeCache {
    base::Json equipment;
    base::Json strengthen;
    base::Json gem;
    base::Json talent;
    base::Json hallows_activate;
    base::Json alliance_params;
    base::Json vip;
    base::Json monthlt_gift;
    base::Json spirit;
    base::Json avatar;
    base::Json effect_resource;
    VORLEK_FIELDS(equipment, strengthen, gem, talent, hallows_activate, alliance_params, vip, monthlt_gift, spirit,
                  avatar, effect_resource)
};

struct Attribute {
    int area = 0;
    int user_id = 0;
    int grade = 0; // combat power
    int id = 0;
    int level = 0;
    int worshiped_times = 0;
    std::string name;
    AttributeAvatar avatar;
    Attribute1 attribute;
    AttributeCache attribute_cache;
    VORLEK_FIELDS(area, user_id, grade, id, level, worshiped_times, name, avatar, attribute, attribute_cache)
};

} // namespace server

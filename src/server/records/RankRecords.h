// The rows of the four rankings. They belong to the screen that asked for them; no block keeps them.
#pragma once

#include "server/records/AllianceRecords.h"
#include "server/records/Attribute.h"
#include "server/records/Record.h"

namespace server {

// Each member has an initializer, so a row built before any JSON reaches it holds zeros and empty
// strings, not indeterminate ints. The row carries chapter but no grade, which is the reverse of
// RankGradeData.
struct RankChapterData {
    std::string password;
    int talent_point = 0;
    int achievement_times = 0;
    int area = 0;
    int honor = 0;
    int create_stamp = 0;
    std::string name;
    int age_enum = 0;
    int last_update = 0;
    int id = 0;
    int money = 0;
    int life_span = 0;
    std::string uuid;
    std::string openid;
    int jade = 0;
    int title = 0;
    std::string union_id;
    int exp = 0;
    int chapter = 0;
    std::string channel;
    int level = 0;
    int energy = 0;
    std::string secret;
    int achievement = 0;
    AttributeAvatar avatar;
    int user_id = 0;
    int worshiped_times = 0;
    VORLEK_FIELDS(password, talent_point, achievement_times, area, honor, create_stamp, name, age_enum, last_update, id,
                  money, life_span, uuid, openid, jade, title, union_id, exp, chapter, channel, level, energy, secret,
                  achievement, avatar, user_id, worshiped_times)
};

// Name, id, level, avatar, user_id, area and worshiped_times also occur in the chapter and weapon
// rows and in Captain, yet the structs have no common base. Code that serves several rankings must
// be a template or handle each type, and a change to a shared field has to be repeated in each
// struct.
struct RankGradeData {
    std::string name;
    int id = 0;
    int level = 0;
    AttributeAvatar avatar;
    int grade = 0;
    int user_id = 0;
    int area = 0;
    int worshiped_times = 0;
    VORLEK_FIELDS(name, id, level, avatar, grade, user_id, area, worshiped_times)
};

// The attribute and the avatar are held by value, so both types must be complete here and a copied
// row has its own.
struct RankWeaponData {
    int id = 0;
    int user_id = 0;
    int weapon_id = 0;
    int star = 0;
    int level = 0;
    int amount = 0;
    Attribute1 attribute;
    int grade = 0;
    int area = 0;
    AttributeAvatar avatar;
    std::string name;
    int worshiped_times = 0;
    int quality = 0;
    VORLEK_FIELDS(id, user_id, weapon_id, star, level, amount, attribute, grade, area, avatar, name, worshiped_times,
                  quality)
};

// A club's leader as the club ranking shows them.
struct Captain {
    int grade = 0;
    int user_id = 0;
    int area = 0;
    AttributeAvatar avatar;
    Attribute1 attribute;
    AttributeCache attribute_cache;
    int id = 0;
    std::string name;
    int level = 0;
    int worshiped_times = 0;
    VORLEK_FIELDS(grade, user_id, area, avatar, attribute, attribute_cache, id, name, level, worshiped_times)
};

// The alliance and the captain are values, while the members are shared pointers. Copying a row
// therefore duplicates the first two but leaves both copies pointing at the same member records,
// so a change to a member through one copy shows in the other.
struct RankAllianceData {
    Alliance alliance;
    Records<UserAllianceParams> members;
    Captain captain;
    VORLEK_FIELDS(alliance, members, captain)
};

} // namespace server

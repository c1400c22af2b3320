// What the player levels and stars up outside the bag.
#pragma once

#include "server/records/Attribute1.h"
#include "server/records/Record.h"

namespace server {

struct Talent {
    int user_id = 0;
    int talent_id = 0;
    int talent_type = 0;
    int id = 0;
    VORLEK_FIELDS(user_id, talent_id, talent_type, id)
};

// The integer fields can be changed by UpdateDataFromJsonOnlyAddInt: an amount of 3 with a sent 2
// becomes 5.
struct Weapon {
    int id = 0;
    int user_id = 0;
    int weapon_id = 0;
    int star = 0;
    int level = 0;
    int amount = 0;
    // UpdateDataFromJson replaces a nested record whole, so a change that names attribute must
    // carry the full set, not just the attributes that differ.
    Attribute1 attribute;
    int grade = 0;
    int quality = 0;
    VORLEK_FIELDS(id, user_id, weapon_id, star, level, amount, attribute, grade, quality)
};

struct Hero {
    int user_id = 0;
    int hero_id = 0;
    int level = 0;
    // A bool is not an int field, so the adding and subtracting merges log it and leave it alone;
    // only UpdateDataFromJson can change it from a partial record.
    bool bool_wear = false;
    Attribute1 attribute;
    int id = 0;
    int star = 0;
    int amount = 0;
    int grade = 0;
    VORLEK_FIELDS(user_id, hero_id, level, bool_wear, attribute, id, star, amount, grade)
};

// The elf.
struct Spirit {
    int user_id = 0;
    std::string name;
    int star = 0;
    int exp = 0;
    VORLEK_FIELDS(user_id, name, star, exp)
};

struct Wing {
    int star = 0;
    int id = 0;
    bool bool_wear = false;
    int amount = 0;
    int user_id = 0;
    int wing_id = 0;
    int quality = 0;
    VORLEK_FIELDS(star, id, bool_wear, amount, user_id, wing_id, quality)
};

struct Mount {
    int amount = 0;
    int user_id = 0;
    int mount_id = 0;
    // Wearing is stored on the mount itself, as on Hero and Wing, so switching mounts means
    // changing two records.
    bool bool_wear = false;
    int star = 0;
    int id = 0;
    int quality = 0;
    VORLEK_FIELDS(amount, user_id, mount_id, bool_wear, star, id, quality)
};

} // namespace server

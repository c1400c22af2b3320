// The bag and what is worn: stacks, equipment pieces, their cells and the saved loadouts.
#pragma once

#include "base/Json.h"
#include "server/records/AvatarRecords.h"
#include "server/records/Record.h"

namespace config {
struct EquipmentConfig;
struct ItemConfig;
struct StrengthenConfig;
} // namespace config

namespace server {

// The rolled state of an equipment piece.
struct Params {
    int strengthen = 0;
    int break_ = 0;
    std::vector<base::Json> lines;
    std::optional<std::vector<base::Json>> temp_lines; // set while a reroll waits to be saved
    VORLEK_FIELDS(strengthen, break_, lines, temp_lines)
};

// One stack in the bag.
struct Item {
    int amount = 0;
    int bool_lock = 0; // 1 when locked
    int id = 0;        // of the stack; several stacks may hold one item
    int item_id = 0;
    Params params;
    int user_id = 0;
    bool isNew = false; // set by the client on stacks that were just awarded
    VORLEK_FIELDS(amount, bool_lock, id, item_id, params, user_id, isNew)

    bool isEquipment() const;
    const config::ItemConfig& GetItemConfig() const;
    void ClearNew() { isNew = false; }
};

// The slot of one equipment class. It keeps its level and gems when the piece changes.
struct EquipmentCell {
    int id = 0;
    int strengthen_level = 0;
    std::vector<int> gems; // item ids by socket, 0 for an empty one
    int user_id = 0;
    int equipment_class = 0;
    VORLEK_FIELDS(id, strengthen_level, gems, user_id, equipment_class)
};

// A worn piece.
struct Equipment {
    int equipment_class = 0;
    int equipment_id = 0;
    bool bool_lock = false;
    int user_id = 0;
    int id = 0;
    Params params;
    VORLEK_FIELDS(equipment_class, equipment_id, bool_lock, user_id, id, params)

    const config::EquipmentConfig& GetEquipmentConfig() const;
    std::shared_ptr<EquipmentCell> GetEquipmentCell() const;
    // The strengthening step of its cell, and the one after; null without a cell or such a step.
    const config::StrengthenConfig* GetStrengthenConfig() const;
    const config::StrengthenConfig* GetNextStrengthenConfig() const;
    bool GetIsStrengthenResourceEnough() const;
    bool GetIsCanPhaseLevelUp() const;
};

struct GemsTemp {
    int equipment_class = 0;
    std::vector<int> gems;
    VORLEK_FIELDS(equipment_class, gems)
};

// A saved gem loadout.
struct Template {
    int id = 0;
    std::vector<GemsTemp> gems_temp;
    int template_id = 0;
    int active = 0;
    int user_id = 0;
    AttributeAvatar avatar_temp;
    VORLEK_FIELDS(id, gems_temp, template_id, active, user_id, avatar_temp)
};

} // namespace server

// The bodies of the commands that carry lists. A list that is absent is sent as null.
#pragma once

#include "server/records/Record.h"

namespace server {

using IntList = std::optional<std::vector<int>>;

struct SelfBoxOpen {
    int item_id = 0;
    int amount = 0;
    // Only the outer list can be absent. An engaged but empty vector is a different value from an
    // absent one, so leave the optional unset when null is meant.
    std::optional<std::vector<std::vector<int>>> choices;
    VORLEK_FIELDS(item_id, amount, choices)
};

struct RecoverItemBatch {
    IntList package_item_ids;
    VORLEK_FIELDS(package_item_ids)
};

struct GemCompose {
    IntList item_ids;
    VORLEK_FIELDS(item_ids)
};

struct MainLineChallenge {
    int main_line = 0;
    std::optional<std::vector<std::vector<int>>> awards;
    bool status = false;
    int survival_time = 0;
    int kill_monster = 0;
    int kill_boss = 0;
    VORLEK_FIELDS(main_line, awards, status, survival_time, kill_monster, kill_boss)
};

struct ComposeWearEquipment {
    int equipment_class = 0;
    IntList package_item_ids;
    VORLEK_FIELDS(equipment_class, package_item_ids)
};

struct ComposePackageEquipment {
    int package_item_id = 0;
    IntList package_item_ids;
    bool use_wear_equipment = false;
    VORLEK_FIELDS(package_item_id, package_item_ids, use_wear_equipment)
};

// The two lists are optional independently, and the entries in them have optional id lists of
// their own, so null can occur at both levels. The entry types must stay declared above this
// struct, because its members name them.
struct ComposeEquipmentBatch {
    std::optional<std::vector<ComposeWearEquipment>> compose_wear_equipment;
    std::optional<std::vector<ComposePackageEquipment>> compose_package_equipment;
    VORLEK_FIELDS(compose_wear_equipment, compose_package_equipment)
};

} // namespace server

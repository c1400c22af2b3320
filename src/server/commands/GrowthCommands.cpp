// Talents, equipment, gems, skins, weapons, heroes, mounts and wings.
#include "server/commands/WebApi.h"

#include "config/Enums.h"
#include "startup/runtime/Logger.h"

namespace server {

using startup::Logger;

// Like the other methods here, it gives Post its own name through __func__, then the body and both
// callbacks. Renaming a method therefore changes the name that Post gets, and moving the call into
// a helper or a lambda would pass that function's name instead.
void WebApi::add_talent(int talent_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"talent_id", talent_id}}), ok, fail);
}

void WebApi::wear_equipment(int package_item_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"package_item_id", package_item_id}}), ok, fail);
}

// Addresses the equipment by equipment_class; strengthen_package_equipment does the same for an
// item by its package_item_id.
void WebApi::strengthen_equipment(int equipment_class, bool batch, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}, {"batch", batch}}), ok, fail);
}

// Has no parameters, so it passes nullptr where the others pass a body.
void WebApi::strengthen_equipment_batch(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::equipment_evolve(int equipment_class, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}}), ok, fail);
}

void WebApi::change_equipment_lines(int equipment_class, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}}), ok, fail);
}

// A false confirm is posted like a true one, so declining takes a call as well.
void WebApi::confirm_equipment_lines(int equipment_class, bool confirm, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}, {"confirm", confirm}}), ok, fail);
}

void WebApi::recover_item(int package_item_id, int amount, Reply ok, Reply fail) {
    Post(__func__, Body({{"package_item_id", package_item_id}, {"amount", amount}}), ok, fail);
}

// The keys of the body come from RecoverItemBatch, not from this method. The list is moved in as
// it came: an empty one or one with duplicates is posted too.
void WebApi::recover_item_batch(IntList package_item_ids, Reply ok, Reply fail) {
    Post(__func__, base::ToJson(RecoverItemBatch{std::move(package_item_ids)}), ok, fail);
}

void WebApi::lock_item(int package_item_id, bool use_lock, Text type, Reply ok, Reply fail) {
    Post(__func__, Body({{"package_item_id", package_item_id}, {"use_lock", use_lock}, {"type", type}}), ok, fail);
}

void WebApi::switch_template(int template_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"template_id", template_id}}), ok, fail);
}

void WebApi::gem_compose(IntList item_ids, Reply ok, Reply fail) {
    Post(__func__, base::ToJson(GemCompose{std::move(item_ids)}), ok, fail);
}

// The index goes out as given, with no shift between counting from 0 and from 1. Setting a gem
// names the item, while gem_uninstall names the equipment_class and the index.
void WebApi::gem_inlaid(int item_id, int index, Reply ok, Reply fail) {
    Post(__func__, Body({{"item_id", item_id}, {"index", index}}), ok, fail);
}

void WebApi::gem_uninstall(int equipment_class, int index, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}, {"index", index}}), ok, fail);
}

void WebApi::gem_rebuild(int item_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"item_id", item_id}}), ok, fail);
}

// The type travels as the enumerator's name, not its number, so renaming a value of EAvatarType
// changes what is posted, while reordering the values does not.
void WebApi::avatar_wear(config::EAvatarType avatar_type, int avatar_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"avatar_type", base::EnumName(avatar_type)}, {"avatar_id", avatar_id}}), ok, fail);
}

void WebApi::avatar_break(config::EAvatarType avatar_type, int avatar_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"avatar_type", base::EnumName(avatar_type)}, {"avatar_id", avatar_id}}), ok, fail);
}

void WebApi::weapon_upgrade(int weapon_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"weapon_id", weapon_id}}), ok, fail);
}

void WebApi::weapon_break(int weapon_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"weapon_id", weapon_id}}), ok, fail);
}

void WebApi::hero_upgrade(int hero_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"hero_id", hero_id}}), ok, fail);
}

void WebApi::hero_break(int hero_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"hero_id", hero_id}}), ok, fail);
}

void WebApi::hero_wear(int hero_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"hero_id", hero_id}}), ok, fail);
}

// SelfBoxOpen is filled by position. item_id and amount are both int, so swapping them would still
// compile.
void WebApi::use_item(int item_id, int amount, IntLists choices, Reply ok, Reply fail) {
    Post(__func__, base::ToJson(SelfBoxOpen{item_id, amount, std::move(choices)}), ok, fail);
}

// A replace_mount_id of -1 is posted as 0: mount 12 with -1 gives 12 and 0, while mount 12 with 7
// gives 12 and 7.
void WebApi::wear_mount(int mount_id, int replace_mount_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"mount_id", mount_id}, {"replace_mount_id", replace_mount_id == -1 ? 0 : replace_mount_id}}),
         ok, fail);
}

// Unlike wear_mount, this posts both ids as text, so 12 and 7 become "12" and "7", and the second
// id is passed on as given.
void WebApi::mount_upgrade_star(int mount_id, int replace_mount_id, Reply ok, Reply fail) {
    Post(__func__,
         Body({{"mount_id", std::to_string(mount_id)}, {"replace_mount_id", std::to_string(replace_mount_id)}}), ok,
         fail);
}

// Maps -1 to 0 as wear_mount does. The body is built once, so the logged text and the posted data
// are the same.
void WebApi::wear_wing(int wing_id, int replace_wing_id, Reply ok, Reply fail) {
    const base::Json body =
        Body({{"wing_id", wing_id}, {"replace_wing_id", replace_wing_id == -1 ? 0 : replace_wing_id}});
    Logger::Debug("qd wear_wing request json data " + base::WriteJson(body));
    Post(__func__, body, ok, fail);
}

// Ids go out as text here, as in mount_upgrade_star, but as numbers in wear_wing.
void WebApi::wing_upgrade_star(int wing_id, int replace_wing_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"wing_id", std::to_string(wing_id)}, {"replace_wing_id", std::to_string(replace_wing_id)}}),
         ok, fail);
}

void WebApi::strengthen_package_equipment(int package_item_id, bool batch, Reply ok, Reply fail) {
    Post(__func__, Body({{"package_item_id", package_item_id}, {"batch", batch}}), ok, fail);
}

// equipment_class says which worn piece is meant, and the list names package items;
// compose_package_equipment takes a package item in place of the class.
void WebApi::compose_wear_equipment(int equipment_class, IntList package_item_ids, Reply ok, Reply fail) {
    Post(__func__, base::ToJson(ComposeWearEquipment{equipment_class, std::move(package_item_ids)}), ok, fail);
}

void WebApi::compose_package_equipment(int package_item_id, IntList package_item_ids, bool use_wear_equipment, Reply ok,
                                       Reply fail) {
    Post(__func__,
         base::ToJson(ComposePackageEquipment{package_item_id, std::move(package_item_ids), use_wear_equipment}), ok,
         fail);
}

// Takes lists of the same records that the two single compose methods post. Either list may be
// absent, which the optional keeps apart from an empty list until ComposeEquipmentBatch is turned
// into JSON.
void WebApi::compose_equipment_batch(std::optional<std::vector<ComposeWearEquipment>> worn,
                                     std::optional<std::vector<ComposePackageEquipment>> packed, Reply ok, Reply fail) {
    Post(__func__, base::ToJson(ComposeEquipmentBatch{std::move(worn), std::move(packed)}), ok, fail);
}

// This and decompose_wear_equipment take an equipment_class, their package counterparts a
// package_item_id. Both are plain ints, so the compiler does not notice one passed for the other.
void WebApi::recover_strengthen_equipment(int equipment_class, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}}), ok, fail);
}

void WebApi::recover_strengthen_package_equipment(int package_item_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"package_item_id", package_item_id}}), ok, fail);
}

void WebApi::decompose_wear_equipment(int equipment_class, Reply ok, Reply fail) {
    Post(__func__, Body({{"equipment_class", equipment_class}}), ok, fail);
}

void WebApi::decompose_package_equipment(int package_item_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"package_item_id", package_item_id}}), ok, fail);
}

} // namespace server

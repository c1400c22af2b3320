// New players, the full state, and the player's level.
#include "backend/commands/Families.h"
#include "backend/social/Social.h"
#include "backend/state/Snapshot.h"
#include "config/ConfigUtil.h"
#include "config/content/AvatarTables.h"
#include "config/content/LevelTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

// Ids given out by the database's counter are added to this, and the number in a new player's name
// is counted from it.
constexpr int kFirstPlayerId = 100000;
constexpr int kDefaultAvatar = 101;
constexpr int kEquipmentClasses = 6;

base::Json GetCharacterInfo(Command& command) {
    return Snapshot(command.world, command.player);
}

// The upkeep before every command does the work.
base::Json UpdateResource(Command&) {
    return nullptr;
}

// All the levels that are due, so that the hall shows one popup and not a row of them.
base::Json LevelUpgrade(Command& command) {
    Main& main = command.player.main;
    const config::TbLevel& levels = *command.tables.TbLevel;
    // The level is compared first, so at the highest level experience is kept and no longer spent.
    const auto due = [&] { return main.level < levels.MaxLevel && main.exp >= levels.Get(main.level).ExpRequire; };
    Require(due(), Code::NotReady);

    Awards awards;
    while (due()) {
        // The row is that of the level being left, since the increment comes after the lookup. If
        // level 3 asks for 100 and level 4 for 150, a player at level 3 with 260 passes both,
        // collects both rows' rewards and stands at level 5 with 10 left.
        const config::LevelConfig& row = levels.Get(main.level++);
        main.exp -= row.ExpRequire;
        std::ranges::copy(config::ConfigUtil::GetRewards(row), std::back_inserter(awards));
    }
    return command.Grant(awards);
}

} // namespace

Player CreatePlayer(World& world, int area, std::string uuid, int id) {
    Player player;
    // A nonzero id is taken as it is and leaves the counter alone.
    player.main.id = id != 0 ? id : kFirstPlayerId + world.database.NextNumber("player");
    player.main.area = area;
    player.main.uuid = std::move(uuid);
    // Id 100007 becomes "Hero7".
    player.main.name = "Hero" + std::to_string(player.main.id - kFirstPlayerId);
    player.main.create_stamp = player.idle.energy_update = world.now;
    player.main.energy = world.Basic("initial_strength");

    // One cell for each class from 1 to 6. The equipment and gem commands look cells up by class
    // and do not add them, so they must exist from the start.
    for (int equipmentClass = 1; equipmentClass <= kEquipmentClasses; ++equipmentClass)
        player.equipment_cell.push_back({equipmentClass});
    for (const config::EAvatarType type : base::EnumValues<config::EAvatarType>()) {
        // A type without a row for the default skin gets neither the skin nor an entry in what is
        // worn.
        if (!world.tables->TbAvatar->GetEntity(type, kDefaultAvatar)) continue;
        player.avatar.push_back({player.NewRecordId(), base::EnumName(type), kDefaultAvatar});
        player.ledger.worn[base::EnumName(type)] = kDefaultAvatar;
    }

    const config::TbBase& start = *world.tables->TbBase;
    // The start items are granted through a temporary Command on the unsaved player, the same way
    // as rewards in play.
    Command(world, player).Grant(base::FromJson<Awards>(base::ParseJson(start["start_items"].StringValue)));
    for (const int weaponId : base::FromJson<std::vector<int>>(base::ParseJson(start["start_weapons"].StringValue)))
        Ensure(player.weapon, &Weapon::weapon_id, weaponId).quality = world.tables->TbWeapon->Get(weaponId).Quality;
    Ensure(player.hero, &Hero::hero_id, start["start_hero"].IntValue).bool_wear = true;
    Welcome(world, player);
    return player;
}

void AddAccountCommands(Commands& commands) {
    commands["get_character_info"] = GetCharacterInfo;
    commands["update_resource"] = UpdateResource;
    commands["level_upgrade"] = LevelUpgrade;
}

} // namespace backend

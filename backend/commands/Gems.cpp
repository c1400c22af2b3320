// Gems: sockets, loadouts, merging and recutting. A set gem is out of the bag. The loadout in use lives in the cells;
// the others are only notes of which gems to take from the bag, and the client keeps those out of merges.
#include "backend/commands/Families.h"
#include "config/content/ItemTables.h"

namespace backend {
namespace {

constexpr int kGemPackage = 2;
constexpr int kLoadouts = 3;

const config::ItemConfig& Gem(const Command& command, int itemId) {
    const config::ItemConfig& row = Existing(command.tables.TbItem->GetOrDefault(itemId));
    // Keeps equipment and other items out of the gem commands, which take their item ids from the
    // request.
    Require(row.PackageClass == kGemPackage, Code::NotAllowed);
    return row;
}

/// Takes one gem out of the bag for good.
void UseUp(Command& command, int itemId) {
    // Spend comes first and refuses if the gem is lacking. The next line then reads the lock from
    // the bag's record without a null check, so the record has to remain even when its amount has
    // fallen to 0.
    command.Spend(itemId, 1);
    Require(!FindBy(command.player.item, &Item::item_id, itemId)->bool_lock, Code::Locked);
}

// Draws evenly among all gem rows that fit. When none does, as above the finest quality, the
// command is refused.
int DrawGem(Command& command, const std::function<bool(const config::ItemConfig&)>& fits) {
    std::vector<int> ids;
    for (const config::ItemConfig* row : command.tables.TbItem->DataList())
        if (row->PackageClass == kGemPackage && fits(*row)) ids.push_back(row->ItemId);
    Require(!ids.empty(), Code::AtMaximum);
    return ids[command.world.random.Range(0, static_cast<int>(ids.size()))];
}

std::vector<int>& Sockets(Command& command, int equipmentClass) {
    return Existing(FindBy(command.player.equipment_cell, &EquipmentCell::equipment_class, equipmentClass)).gems;
}

int& ChosenSocket(Command& command, std::vector<int>& sockets) {
    // The index runs from 0 to the last socket. The reference leads into the player's cell, so
    // writing to it changes the socket itself.
    return sockets[command.Int("index", 0, static_cast<int>(sockets.size()) - 1)];
}

/// The gem that was there goes back to the bag. Gem 0 empties the socket.
void Set(Command& command, int& socket, int gemId) {
    // The new gem is paid for before the old one comes back, so a player who lacks it is refused
    // with the socket untouched. Emptying a socket spends item 0 and filling an empty one grants
    // item 0, so both calls must take 0 as nothing.
    command.Spend(gemId, 1);
    command.Grant({{std::exchange(socket, gemId), 1}});
}

base::Json GemInlaid(Command& command) {
    const config::ItemConfig& gem = Gem(command, command.Int("item_id"));
    // The gem's own class picks the cell, so the request cannot put it into a slot of another
    // class.
    std::vector<int>& sockets = Sockets(command, gem.EquipmentClass);
    // A cell cannot hold the same gem twice.
    Require(!Holds(sockets, gem.ItemId), Code::NotAllowed);
    Set(command, ChosenSocket(command, sockets), gem.ItemId);
    return nullptr;
}

base::Json GemUninstall(Command& command) {
    int& socket = ChosenSocket(command, Sockets(command, command.Int("equipment_class")));
    Require(socket != 0, Code::NotFound);
    Set(command, socket, 0);
    return nullptr;
}

base::Json SwitchTemplate(Command& command) {
    Player& player = command.player;
    const int wanted = command.Int("template_id", 1, kLoadouts);
    const Template* active = FindBy(player.template_, &Template::active, 1);
    // If no loadout is marked as active, the cells count as loadout 1.
    Template& left = Ensure(player.template_, &Template::template_id, active ? active->template_id : 1);
    left.active = 0;
    for (EquipmentCell& cell : player.equipment_cell) {
        // Noted before the sockets are emptied, or the note would hold only zeros. All gems must
        // be back in the bag before the next loadout is set, because both loadouts may name the
        // same gem.
        left.gems_temp.push_back({cell.equipment_class, cell.gems});
        for (int& socket : cell.gems)
            Set(command, socket, 0);
    }
    // Ensure may add a record and so move the others; the reference to the loadout that was left
    // must not be used after this.
    Template& taken = Ensure(player.template_, &Template::template_id, wanted);
    taken.active = 1;
    // The notes are cleared as they are read, since the cells now hold this loadout and the next
    // switch appends fresh notes. A gem no longer owned leaves its socket empty: from a note of 5
    // and 7 with 7 merged away, only the first socket is filled.
    for (const GemsTemp& noted : std::exchange(taken.gems_temp, {}))
        for (std::size_t i = 0; i < noted.gems.size(); ++i)
            if (command.Owned(noted.gems[i]) > 0)
                Set(command, Sockets(command, noted.equipment_class).at(i), noted.gems[i]);
    return nullptr;
}

base::Json GemCompose(Command& command) {
    std::map<std::pair<int, int>, int> counts; // By class and quality.
    for (const int itemId : command.Arg<std::vector<int>>("item_ids")) {
        const config::ItemConfig& gem = Gem(command, itemId);
        Require(gem.ItemQuality <= command.world.Basic("gem_compose_max_quality"), Code::AtMaximum);
        // Taken one by one, so an id listed three times needs three such gems.
        UseUp(command, itemId);
        ++counts[{gem.EquipmentClass, gem.ItemQuality}];
    }
    Require(!counts.empty(), Code::BadRequest);
    // At least 1, because the count is divided by it.
    const int perMerge = std::max(1, command.world.Basic("gem_compose_requirement"));
    Awards merged;
    for (const auto& [kind, count] : counts) {
        // Each kind must come out even. With three per merge, six gems of class 2 and quality 4
        // give two separate draws from class 2, quality 5; four of them are refused.
        Require(count % perMerge == 0, Code::BadRequest);
        const auto isFiner = [&](const config::ItemConfig& row) {
            return std::pair(row.EquipmentClass, row.ItemQuality - 1) == kind;
        };
        for (int made = 0; made < count / perMerge; ++made)
            merged.emplace_back(DrawGem(command, isFiner), 1);
    }
    return command.Grant(merged);
}

base::Json GemRebuild(Command& command) {
    const World& world = command.world;
    const config::ItemConfig& gem = Gem(command, command.Int("item_id"));
    Require(gem.ItemQuality >= world.Basic("min_gem_rebuild_quality"), Code::NotAllowed);
    // Qualities 6 and 7 have their own price, and any other pays that of 5: quality 4 reads
    // "gem_rebuild_amount_quality5".
    const int priced = gem.ItemQuality == 6 || gem.ItemQuality == 7 ? gem.ItemQuality : 5;
    command.Spend(world.Basic("gem_rebuild_item"), world.Basic("gem_rebuild_amount_quality" + std::to_string(priced)));
    UseUp(command, gem.ItemId);
    // The class is not compared, so the new gem may belong to another slot. The gem itself is
    // ruled out by address, which works because both rows come from the same table.
    const auto isPeer = [&](const config::ItemConfig& row) {
        return row.ItemQuality == gem.ItemQuality && &row != &gem;
    };
    return command.Grant({{DrawGem(command, isPeer), 1}});
}

base::Json LockItem(Command& command) {
    Require(command.Arg<std::string>("type") == "item", Code::BadRequest);
    // The lock is on the whole bag record. UseUp and Dismantle refuse a locked one.
    Existing(FindBy(command.player.item, &Item::id, command.Int("package_item_id"))).bool_lock =
        command.Flag("use_lock");
    return nullptr;
}

} // namespace

void AddGemCommands(Commands& commands) {
    commands["gem_inlaid"] = GemInlaid;
    commands["gem_uninstall"] = GemUninstall;
    commands["switch_template"] = SwitchTemplate;
    commands["gem_compose"] = GemCompose;
    commands["gem_rebuild"] = GemRebuild;
    commands["lock_item"] = LockItem;
}

} // namespace backend

/*
 * Reads and changes a player's goods and counters in memory; saving the player is left to the
 * caller. Purse finds the int that holds the amount of an item, and Owned, Spend and Grant all go
 * through it, though Grant alone lets it create a missing place. Equipment has no purse: Grant
 * adds a record for each piece. Failed checks leave by way of Require, which throws.
 */
#include "backend/Command.h"

#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "base/Math.h"
#include "base/Text.h"
#include "config/content/ItemTables.h"
#include "config/content/WeaponTables.h"

namespace backend {
namespace {

constexpr int kOpeningDays = 7;
constexpr int kMostPiecesAtOnce = 1000;

/// Where the amount of an item is kept. Null if the player has no such place yet and `create` is off.
int* Purse(const Command& command, const config::ItemConfig& row, bool create) {
    // The pointer given back may lead into one of the player's lists, so use it before anything is
    // added to them.
    Player& player = command.player;
    if (row.ResourceType == "resource") return base::FindJsonField<int>(player.main, row.ResourceId);
    if (row.ResourceType == "alliance_params") return base::FindJsonField<int>(player.alliance_params, row.ResourceId);

    // A hero is named "hero_2", because the client takes a bare number for a weapon.
    const int ownerId = base::ParseInt(base::Replace(row.ResourceId, "hero_", "")).value_or(0);
    if (row.ResourceType == "hero") {
        Hero* hero =
            create ? &Ensure(player.hero, &Hero::hero_id, ownerId) : FindBy(player.hero, &Hero::hero_id, ownerId);
        return hero ? &hero->amount : nullptr;
    }
    // The first shard of a weapon or a hero unlocks it.
    if (const config::WeaponConfig* kind = command.tables.TbWeapon->GetOrDefault(ownerId)) {
        if (create) Ensure(player.weapon, &Weapon::weapon_id, ownerId).quality = kind->Quality;
        Weapon* weapon = FindBy(player.weapon, &Weapon::weapon_id, ownerId);
        return weapon ? &weapon->amount : nullptr;
    }

    Item* stack = FindBy(player.item, &Item::item_id, row.ItemId);
    if (!stack && create) stack = &player.item.emplace_back(Item{player.NewRecordId(), row.ItemId});
    return stack ? &stack->amount : nullptr;
}

} // namespace

// The sum is made in 64 bits and then capped. There is no lower bound; the callers here pass
// positive amounts.
void Increase(int& amount, std::int64_t by) {
    amount = static_cast<int>(std::min<std::int64_t>(amount + by, INT32_MAX));
}

Awards Times(Awards awards, double factor) {
    for (auto& [itemId, amount] : awards)
        amount = base::ToInt(amount * factor);
    return awards;
}

int Command::Int(std::string_view name, int min, int max) const {
    // Arg has already refused a missing member. With the default bounds a negative number is
    // refused as well.
    const int value = Arg<int>(name);
    Require(value >= min && value <= max, Code::BadRequest);
    return value;
}

int Command::Owned(int itemId) const {
    const config::ItemConfig* row = tables.TbItem->GetOrDefault(itemId);
    // Looking must not create a place, or asking for the amount would unlock a weapon or hero.
    const int* purse = row ? Purse(*this, *row, false) : nullptr;
    return purse ? *purse : 0;
}

void Command::Spend(int itemId, std::int64_t amount) {
    // Leaving on a negative amount also keeps a purchase from adding goods.
    if (itemId == 0 || amount <= 0) return;
    // Once this holds, the item has a row and a purse, since Owned gives 0 without them, and the
    // amount fits an int. The subtraction relies on both.
    Require(Owned(itemId) >= amount, itemId == kEnergy ? Code::NoStamina : Code::NotEnough);
    *Purse(*this, tables.TbItem->Get(itemId), false) -= static_cast<int>(amount);
}

base::Json Command::Grant(const Awards& awards) {
    // Equal items are added up first, so the limit on pieces applies to their sum: 600 and 600 of
    // one piece are refused.
    Awards total;
    for (const auto& [itemId, amount] : awards)
        if (itemId > 0 && amount > 0) Increase(CountOf(total, itemId), amount);

    for (const auto& [itemId, amount] : total) {
        // Ids from this bound up are equipment, which does not stack: each piece gets its own
        // record and its own roll. A refusal here can leave earlier items granted;
        // Sessions::Attempt then drops the changed copy.
        if (itemId >= world.Basic("min_equipment_id")) {
            Require(amount <= kMostPiecesAtOnce, Code::LimitReached);
            for (int piece = 0; piece < amount; ++piece)
                player.item.push_back({player.NewRecordId(), itemId, 1, 0, RollEquipment(*this, itemId)});
        } else {
            Increase(Existing(Purse(*this, tables.TbItem->Get(itemId), true)), amount);
        }
    }
    return base::ToJson(total);
}

void Command::Progress(std::string_view taskType, int times) {
    if (times <= 0 || taskType.empty()) return;
    Task& task = Ensure(player.task, &Task::task_type, taskType);
    for (int* counter : {&task.daily_times, &task.weekly_times, &task.monthly_times, &task.total_times})
        Increase(*counter, times);
    // Compares days, not hours: a player made at any time on day 100 counts through day 106.
    if (DayOf(world.now) - DayOf(player.main.create_stamp) < kOpeningDays) Increase(task.seven_times, times);
}

void Command::WatchAd(int advertisementId, int dailyLimit) {
    Require(advertisementId > 0, Code::NotAllowed);
    int& times = Ensure(player.advertisement, &Advertisement::advertisement_id, advertisementId).times;
    // With a limit of 3 the views at 0, 1 and 2 pass and the fourth is refused.
    Require(times < dailyLimit, Code::LimitReached);
    ++times;
    Progress("advertisement_times");
}

void Command::Claim(std::vector<int>& claimed, int id) {
    Require(!Holds(claimed, id), Code::AlreadyClaimed);
    claimed.push_back(id);
}

} // namespace backend

// The ways to more stamina: the canteen's meals, top-ups, and the top-ups that were missed on earlier days.
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

// Unlike everything else, meals keep the hours of UTC+8: the client names a meal by the hour of its stamp there.
constexpr int kKitchenZone = 8 * 60 * 60;

// A meal is nothing but the stamp at which it was cooked. The number erased decides the reward, so
// a meal can't be eaten twice.
base::Json ReceiveMeal(Command& command) {
    std::vector<int>& meals = command.player.idle.canteen_meal;
    const int stamp = command.Int("timestamp");
    const bool all = command.Flag("batch");
    const int eaten = static_cast<int>(std::erase_if(meals, [&](int meal) { return all || meal == stamp; }));
    Require(eaten > 0, all ? Code::NoMeal : Code::NotFound);
    command.Progress("get_energy", eaten);
    return command.Grant({{kEnergy, eaten * command.world.Basic("meal_energy")}});
}

// Checks no limit itself; both callers must take the top-ups off their own allowance first.
base::Json BuyForDiamonds(Command& command, int times) {
    command.Spend(kJade, std::int64_t{command.world.Basic("strengh_jarde_price")} * times);
    command.Progress("energy_purchase", times);
    return command.Grant({{kEnergy, command.world.Basic("jarde_strengh_amount") * times}});
}

base::Json PurchaseEnergy(Command& command) {
    World& world = command.world;
    if (!command.Flag("bool_advertisement")) {
        // Only top-ups for diamonds raise purchase_times, which SaveMissedTopUps later subtracts
        // from the allowance.
        Require(++command.player.idle.purchase_times <= world.Basic("max_jarde_strength"), Code::LimitReached);
        return BuyForDiamonds(command, 1);
    }
    command.WatchAd(world.Basic("energy_purchase_advertisement_id"),
                    world.Basic("energy_purchase_advertisement_times"));
    command.Progress("energy_purchase");
    return command.Grant({{kEnergy, world.Basic("advertisement_strengh_amount")}});
}

base::Json PurchaseMissedEnergy(Command& command) {
    const int times = command.Int("amount", 1);
    // Subtracts before it tests: with 5 saved, asking for 6 gives -1 and is refused.
    Require((command.player.idle.saved_purchase_times -= times) >= 0, Code::LimitReached);
    return BuyForDiamonds(command, times);
}

} // namespace

void CookMeals(Command& command) {
    World& world = command.world;
    Player& player = command.player;
    std::vector<int>& meals = player.idle.canteen_meal;
    const int spoiled = world.now - world.Basic("meal_expire_time");
    // Starting after last_seen keeps a meal from being cooked twice, so this must run before
    // last_seen is moved to now. The other two bounds leave out meals from before the player
    // existed and those already spoiled.
    const int since = std::max({player.ledger.last_seen, player.main.create_stamp, spoiled});

    const base::Json hours = base::ParseJson(command.tables.TbBasic->Get("meal_update_time").StringValue);
    // Days are counted in the kitchen's zone and turned back into UTC: the meal of hour 12 is
    // stamped 04:00 UTC. The first and last day are partial, hence the test of each stamp.
    for (int day = (since + kKitchenZone) / kSecondsPerDay; day <= (world.now + kKitchenZone) / kSecondsPerDay; ++day)
        for (const int hour : hours)
            if (const int stamp = day * kSecondsPerDay - kKitchenZone + hour * 60 * 60;
                stamp > since && stamp <= world.now)
                meals.push_back(stamp);

    // On a full table the oldest meal makes room.
    std::ranges::sort(meals);
    // Relies on the sort above: once the front meal is fresh and the table is not overfull,
    // nothing further needs to go.
    while (!meals.empty() && (meals.front() <= spoiled || std::ssize(meals) > world.Basic("meal_max_amount")))
        meals.erase(meals.begin());
}

// With 5 top-ups a day, 3 days and 2 bought, 13 are added, up to the cap on saved ones. The count
// of bought ones restarts at 0 here, and buying more than the allowance never reduces what was
// saved.
void SaveMissedTopUps(Command& command, int days) {
    Idle& idle = command.player.idle;
    const int missed = days * command.world.Basic("max_jarde_strength") - std::exchange(idle.purchase_times, 0);
    idle.saved_purchase_times =
        std::min(idle.saved_purchase_times + std::max(0, missed), command.world.Basic("max_saved_jarde_strength"));
}

void AddStaminaCommands(Commands& commands) {
    commands["receive_meal"] = ReceiveMeal;
    commands["purchase_energy"] = PurchaseEnergy;
    commands["purchase_compensate_energy"] = PurchaseMissedEnergy;
}

} // namespace backend

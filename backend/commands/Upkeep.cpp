// What time alone does to a player.
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "backend/state/Strength.h"

namespace backend {
namespace {

// Counters go back to zero but stay: the client has no way to be told that a record is gone.
void NewDay(Command& command, int daysPassed) {
    Player& player = command.player;
    EnsureTaskRecords(player);
    RestartTasks(player, "daily");
    for (Advertisement& advertisement : player.advertisement)
        advertisement.times = 0;
    for (DailyParams& counter : player.daily_params)
        counter.points = 0;
    player.market.daily_purchased.clear();
    AllianceParams& club = player.alliance_params;
    club.donate_times = club.boss_times = club.boss_damage = 0;
    club.boss_stage_award.clear();
    club.daily_purchased.clear();
    SaveMissedTopUps(command, daysPassed);
    RestockPacks(command, PackTab::Daily);
    GiveFreeCard(command);
    EnsureFreeTracks(command);
}

void NewWeek(Command& command) {
    RestartTasks(command.player, "weekly");
    command.player.market.weekly_purchased.clear();
    command.player.alliance_params.weekly_purchased.clear();
    RestockPacks(command, PackTab::Weekly);
}

void NewMonth(Command& command) {
    Player& player = command.player;
    for (Task& task : player.task) {
        task.monthly_times = 0;
        task.monthly_done.clear();
    }
    player.ledger.monthly_purchased.clear();
    player.recharge.monthly_recharge_accumulated = 0;
    RestockPacks(command, PackTab::Monthly);
    EndPassSeason(player);
}

// The refill clock ticks on while stamina is full, so that the client's countdown always has a future to count to.
void RefillStamina(Command& command) {
    Player& player = command.player;
    const int period = std::max(1, command.world.Basic("unit_strength_cd"));
    const int refills = (command.world.now - player.idle.energy_update) / period;
    if (refills <= 0) return;
    player.idle.energy_update += refills * period;
    const int most = command.world.Basic("max_strength") + StrengthOf(command.world, player).Whole("energy_expand");
    player.main.energy += std::clamp(most - player.main.energy, 0, refills);
}

} // namespace

void Upkeep(Command& command) {
    Main& main = command.player.main;
    const int now = command.world.now;
    const auto turned = [&](int& lastReset, int (*periodOf)(std::int64_t)) {
        if (periodOf(now) <= periodOf(lastReset)) return false;
        lastReset = now;
        return true;
    };
    const int daysPassed = DayOf(now) - DayOf(std::max(main.daily_reset, main.create_stamp));
    // The longest period first: the new day hands out the free tracks of the new season.
    if (turned(main.monthly_reset, MonthOf)) NewMonth(command);
    if (turned(main.weekly_reset, WeekOf)) NewWeek(command);
    if (turned(main.daily_reset, DayOf)) NewDay(command, daysPassed);
    RefillStamina(command);
    AccruePatrol(command);
    CookMeals(command);
    command.player.ledger.last_seen = std::max(command.player.ledger.last_seen, now);
}

} // namespace backend

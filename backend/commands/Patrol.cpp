// The patrol, which gathers the goods of the player's chapter while time passes.
#include "backend/commands/Families.h"
#include "backend/state/Strength.h"
#include "base/OrderedMap.h"
#include "config/content/ChapterTables.h"

namespace backend {
namespace {

// Turns elapsed time into item piles and pays them out. AccruePatrol converts whole units of time
// into idle.rewards, and ReceiveIdleRewards empties those piles, so time that was not accrued
// first is not paid. Two stamps drive this: rewards_start fixes when the patrol is full, and
// rewards_stamp marks how far time has been converted. QuickPatrol pays for a fixed stretch at
// once and touches neither stamp. The unit is at least one second because it is used as a divisor.
int UnitSeconds(const Command& command) {
    return std::max(1, command.world.Basic("idle_award_unit_seconds"));
}

/// When the running patrol is full.
int PatrolEnd(const Command& command, const Strength& strength) {
    return command.player.idle.rewards_start + command.world.Basic("max_idle_rewards_time") +
           strength.Whole("idle_expand");
}

// Without a row for the player's chapter, the highest chapter's goods are used. A ratio of 0 means
// no bonus and counts as 1; with a ratio of 1.5, 10 units pay for 15.
Awards Gathered(const Command& command, const Strength& strength, int units) {
    const config::TbChapter& chapters = *command.tables.TbChapter;
    const config::ChapterConfig* chapter = chapters.GetOrDefault(command.player.main.chapter);
    const double ratio = base::ValueOr(strength.total, "idle_award_raio");
    return Times(chapters.GetIdleAwards(chapter ? *chapter : chapters.MaxChapterConfig()),
                 units * (ratio == 0 ? 1 : ratio));
}

base::Json ReceiveIdleRewards(Command& command) {
    Idle& idle = command.player.idle;
    Require(!idle.rewards.empty(), Code::NotReady);
    Awards awards;
    for (const auto& [itemId, amount, text] : std::exchange(idle.rewards, {}))
        awards.emplace_back(itemId, amount);

    // The minutes towards the next find are kept, unless the patrol was full and stood still.
    if (command.world.now >= PatrolEnd(command, StrengthOf(command.world, command.player)))
        idle.rewards_stamp = command.world.now;
    // With units of 60 seconds, a patrol from 1000 claimed at 1150 has its stamp at 1120. The next
    // one starts there and keeps the 30 seconds.
    idle.rewards_start = idle.rewards_stamp;
    command.Progress("get_pass_reward");
    return command.Grant(awards);
}

base::Json QuickPatrol(Command& command) {
    World& world = command.world;
    const Strength strength = StrengthOf(world, command.player);
    if (command.Flag("bool_advertisement")) {
        command.WatchAd(world.Basic("idle_fast_advertisement_id"), world.Basic("idle_fast_advertisement_times"));
    } else {
        int& used = Ensure(command.player.daily_params, &DailyParams::params_type, "idle_fast").points;
        // The use is counted even when the limit is lifted, and energy is charged either way.
        Require(++used <= world.Basic("idle_fast_free_times") || strength.Whole("idle_fast_infinity") > 0,
                Code::LimitReached);
        command.Spend(kEnergy, world.Basic("idle_fast_energy"));
    }
    command.Progress("fast_pass");
    return command.Grant(Gathered(command, strength, world.Basic("idle_fast_immediately_time") / UnitSeconds(command)));
}

} // namespace

void AccruePatrol(Command& command) {
    Idle& idle = command.player.idle;
    if (idle.rewards_start == 0) idle.rewards_start = idle.rewards_stamp = command.world.now;
    const int unit = UnitSeconds(command);
    // Leaves before the player's strength is worked out when no unit is complete.
    if (command.world.now - idle.rewards_stamp < unit) return;

    const Strength strength = StrengthOf(command.world, command.player);
    // Time after the patrol is full earns nothing. Once the stamp is less than a unit from the
    // end, this gives 0 until the rewards are claimed.
    const int units = (std::min(command.world.now, PatrolEnd(command, strength)) - idle.rewards_stamp) / unit;
    if (units <= 0) return;
    // Moves on by whole units only, so the remainder counts towards the next call.
    idle.rewards_stamp += units * unit;
    for (const auto& [itemId, amount] : Gathered(command, strength, units)) {
        // There is one pile per item, which later finds add to.
        auto* pile = FindBy(idle.rewards, [](const auto& entry) { return std::get<0>(entry); }, itemId);
        if (!pile) pile = &idle.rewards.emplace_back(itemId, 0, "");
        Increase(std::get<1>(*pile), amount);
    }
}

void AddPatrolCommands(Commands& commands) {
    commands["receive_idle_rewards"] = ReceiveIdleRewards;
    commands["idle_rewards_immediately"] = QuickPatrol;
}

} // namespace backend

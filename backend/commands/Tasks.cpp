// Tasks of every period, the chests that their points open, and the daily sign-in.
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "config/ConfigUtil.h"
#include "config/content/ProgressTables.h"
#include "config/content/TaskTables.h"
#include "config/global/FunctionTables.h"

namespace backend {
namespace {

using config::ConfigUtil::GetRewards;

// Checks task progress, pays each claim once and turns claims into points. A Period names the
// counter and the claimed list within a Task, so the same code serves all periods. TaskDone adds a
// task's points to the record of its period, which TaskIntegralDone compares with the chests, and
// passes them on to the pass. RestartTasks clears one period across all tasks together with its
// points and opened chests. The sign-in keeps its own counter on the player.
struct Period {
    std::string_view name;
    int Task::* times;
    std::vector<int> Task::* done;
};

constexpr Period kPeriods[] = {{"daily", &Task::daily_times, &Task::daily_done},
                               {"weekly", &Task::weekly_times, &Task::weekly_done},
                               {"total", &Task::total_times, &Task::total_done},
                               {"seven", &Task::seven_times, &Task::seven_done}};

/// The rewards for unlocking a feature and for meeting an enemy are tasks whose condition is in another table.
template <class Table>
void RequireUnlocked(const Table& table, Main& main, int taskId) {
    for (const auto* row : table.DataList()) {
        // Rows of other tasks, and rows whose UnlockType is not a field of the main data, hold
        // nothing back.
        const int* reached = row->TaskId == taskId ? base::FindJsonField<int>(main, row->UnlockType) : nullptr;
        Require(!reached || *reached >= row->UnlockValue, Code::Locked);
    }
}

base::Json TaskDone(Command& command) {
    Player& player = command.player;
    const config::TaskConfig& row = Existing(command.tables.TbTask->GetOrDefault(command.Int("task_id")));
    const Period& period = Existing(FindBy(kPeriods, &Period::name, row.TimeType));
    RequireUnlocked(*command.tables.TbFunctionShow, player.main, row.Id);
    RequireUnlocked(*command.tables.TbHandbook, player.main, row.Id);
    // Weekly tasks open by weekday, the others by the age of the account, whose first day is 1:
    // created on day 200, it is in day 7 on day 206.
    const int day = period.name == "weekly" ? WeekdayOf(command.world.now)
                                            : DayOf(command.world.now) - DayOf(player.main.create_stamp) + 1;
    Require(day >= row.Day, Code::Locked);

    // Tasks of one type share this record, so a single counter serves, say, both the step at 10
    // and the step at 20. Claiming doesn't use up progress.
    Task& task = Ensure(player.task, &Task::task_type, row.TaskType);
    Require(task.*period.times >= row.Requirement, Code::NotReady);
    // Steps must be claimed in order, and the earlier one is looked for in the same period's list.
    Require(row.PreId == 0 || Holds(task.*period.done, row.PreId), Code::NotReady);
    Command::Claim(task.*period.done, row.Id);
    Increase(Ensure(player.task_integral, &TaskIntegral::time_type, row.TimeType).points, row.Points);
    GainPassExp(command, Pass::Tasks, row.Points);
    return command.Grant(GetRewards(row));
}

base::Json TaskIntegralDone(Command& command) {
    const config::TaskIntegralConfig& chest =
        Existing(command.tables.TbTaskIntegral->GetOrDefault(command.Int("award_id")));
    TaskIntegral& record = Ensure(command.player.task_integral, &TaskIntegral::time_type, chest.TimeType);
    // Points are compared and not spent, so one total can open several chests.
    Require(record.points >= chest.Requirement, Code::NotReady);
    Command::Claim(record.stage_award, chest.Id);
    return command.Grant(GetRewards(chest));
}

// A missed day loses nothing: the cycle goes on where it was.
base::Json SigningAward(Command& command) {
    Signing& sign = command.player.sign;
    const std::string today = DateText(DayOf(command.world.now));
    // Stores today and compares the previous date in one step. Comparing text works only while
    // DateText writes dates that sort in order of time.
    Require(std::exchange(sign.last_sign, today) < today, Code::AlreadyClaimed);
    const auto& days = command.tables.TbSigning->GetDataBySignType("day");
    // With 7 rows, sign_times 0 to 6 give days 1 to 7, and 7 gives day 1 again. The lower bound of
    // 1 avoids a division by zero when there are no rows.
    const int day = sign.sign_times++ % std::max<int>(1, std::ssize(days)) + 1;
    command.Progress("sign_in");
    GainPassExp(command, Pass::SignIns, 1);
    return command.Grant(Existing(FindBy(days, &config::SigningConfig::Requirement, day))->ItemList);
}

base::Json SigningAccumulateAward(Command& command) {
    Signing& sign = command.player.sign;
    const config::SigningConfig& box = Existing(command.tables.TbSigning->GetAccByRequirement(command.Int("day")));
    Require(sign.sign_times >= box.Requirement, Code::NotReady);
    // These boxes are recorded by their requirement, not by a row id. The total of sign-ins runs
    // on across cycles.
    Command::Claim(sign.accumulate_done, box.Requirement);
    return command.Grant(box.ItemList);
}

} // namespace

void EnsureTaskRecords(Player& player) {
    // The handbook and the feature previews keep their claims in this one.
    Ensure(player.task, &Task::task_type, "sign_in");
    for (const Period& period : kPeriods)
        Ensure(player.task_integral, &TaskIntegral::time_type, period.name);
}

void RestartTasks(Player& player, std::string_view timeType) {
    const Period& period = Existing(FindBy(kPeriods, &Period::name, timeType));
    for (Task& task : player.task) {
        task.*period.times = 0;
        (task.*period.done).clear();
    }
    // Replaces the whole record, so the chests opened with the old points can be claimed again.
    Ensure(player.task_integral, &TaskIntegral::time_type, timeType) = {std::string(timeType)};
}

void CountDiamondsBought(Command& command, int diamonds) {
    const std::string type = "weekly_charge_day" + std::to_string(WeekdayOf(command.world.now));
    // Must be copied before Progress adds the new diamonds, or the crossing below could not be
    // seen.
    const int before = Ensure(command.player.task, &Task::task_type, type).weekly_times;
    command.Progress(type, diamonds);
    // A tier counts only in the purchase that crosses it: from 50, buying 300 reaches 350 and
    // counts both tiers, while a further 100 counts neither.
    for (const int tier : {60, 300})
        if (before < tier && before + diamonds >= tier)
            command.Progress("weekly_charge_" + std::to_string(tier) + "_limit_day");
}

void AddTaskCommands(Commands& commands) {
    commands["task_done"] = TaskDone;
    commands["task_integral_done"] = TaskIntegralDone;
    commands["signing_award"] = SigningAward;
    commands["signing_accumulate_award"] = SigningAccumulateAward;
}

} // namespace backend

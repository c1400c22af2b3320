/*
 * Turns battle and task events into analytics records and hands them to Track. Subscribe and
 * Unsubscribe bracket the time in which a converter listens, and the derived classes attach their
 * handlers in OnSubscribe, tied to the subscription they are given.
 */
#include "platform/analytics/EventConverters.h"

#include "base/Format.h"
#include "battle/rules/events/BattleStateEventArgs.h"
#include "platform/analytics/StatisticsRecords.h"
#include "server/records/Main.h"
#include "server/records/ProgressRecords.h"
#include "server/reddot/EventTypes.h"
#include "shell/data/DataUtil.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/runtime/Logger.h"

namespace platform {

void IEventConverter::Subscribe(IStatisticsTracker& tracker) {
    // Set before the handlers are attached, so that an early event finds it. Only the address is
    // kept, so the tracker has to live until Unsubscribe.
    _tracker = &tracker;
    m_subscription.Restart();
    OnSubscribe(m_subscription);
}

void IEventConverter::Unsubscribe() {
    // Ended before the tracker is dropped, so that handlers are detached first.
    m_subscription.End();
    _tracker = nullptr;
}

// Start, loss and win all report under this one id, so an update refers to the record made at the
// start.
int LevelEventConverter::EventId() {
    return static_cast<int>(shell::DataUtil::EventId("LevelEventConverter"));
}

void LevelEventConverter::OnSubscribe(base::Owner subscription) {
    startup::GameEntry::Event()->Subscribe<battle::BattleStateEventArgs>(
        {subscription, this, &LevelEventConverter::OnBattleState});
}

void LevelEventConverter::OnBattleState(const battle::BattleStateEventArgs& state) const {
    using State = battle::BattleStateEventArgs;
    using enum PlayerEventStatus;
    constexpr auto kGuideDone = "GuideUser";

    if (state.Status == State::Start)
        Track(PlayerEventData{PlayerEventType::Level, EventId(), base::Format("Main Story Stages{0}", state.Chapter),
                              Doing});
    // A loss leaves the level at Doing; only a win moves it to Done.
    if (state.Status == State::Loss) Track(PlayerEventUpdateData{PlayerEventType::Level, EventId(), Doing});
    if (state.Status != State::Win) return;

    Track(PlayerEventUpdateData{PlayerEventType::Level, EventId(), Done});
    // Only the key's presence counts. The first win reports the tutorial and stores the key; later
    // wins report the chapter.
    if (shell::LocalDataSaveUtil::DataExist(kGuideDone)) {
        const server::Main* main = shell::DataUtil::GetMain();
        Track(ChapterStatementData{.ChapterNo = state.Chapter, .ChapterDone = main ? main->chapter : 0});
    } else {
        Track(TutorialData{true});
        shell::LocalDataSaveUtil::SetData(kGuideDone, true);
    }
}

void TaskEventConverter::OnSubscribe(base::Owner subscription) {
    for (const server::EFirstType event : {server::EFirstType::task, server::EFirstType::TaskDone}) {
        const auto handler = [this, event](const base::Any& sender) {
            Report(sender, event == server::EFirstType::TaskDone);
            // The payload is passed back unchanged.
            return sender;
        };
        shell::DataUtil::RegisterIncreEvent(event, {subscription, handler});
    }
}

void TaskEventConverter::Report(const base::Any& sender, bool done) const {
    const std::optional<base::Json> json = sender.TryAs<base::Json>();
    if (!json) return;
    try {
        // A done event may carry the list itself or an object with the list under "task".
        const base::Json& list = done && !json->is_array() ? base::Member(*json, "task") : *json;
        if (done) startup::Logger::Info(base::WriteJson(list));
        // The whole list is converted before the loop starts, so one that fails to convert reports
        // no task at all.
        for (const auto& task : base::FromJson<server::Records<server::Task>>(list)) {
            if (done) {
                Track(PlayerEventUpdateData{PlayerEventType::Task, task->id, PlayerEventStatus::Done});
                Track(TaskDoneData{.Id = std::to_string(task->id), .Name = task->task_type});
            } else {
                Track(PlayerEventData{PlayerEventType::Task, task->id, task->task_type, PlayerEventStatus::Doing});
            }
        }
    } catch (const base::JsonError& error) {
        startup::Logger::Error<TaskEventConverter>(error.what());
    }
}

} // namespace platform

// Listeners that turn what happens in the game into analytics records. StatisticsManager owns them.
#pragma once

#include "framework/event/EventComponent.h"
#include "platform/analytics/IStatisticsTracker.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"

namespace battle {
struct BattleStateEventArgs;
}

namespace platform {

class IEventConverter : public base::Object {
public:
    // Starts listening, and hands the records to `tracker` until Unsubscribe.
    void Subscribe(IStatisticsTracker& tracker);
    void Unsubscribe();

protected:
    // Handlers bound to `subscription` end with it.
    virtual void OnSubscribe(base::Owner subscription) = 0;
    void Track(const std::any& record) const { base::Deref(_tracker).Track(record); }

private:
    IStatisticsTracker* _tracker = nullptr;
    base::Scope m_subscription;
};

// Makes one Record of each Event: through its function, or else the default record.
template <class Record, class Event>
class EventConverterBase : public IEventConverter {
public:
    using DataConverter = base::Delegate<Record(const Event&)>;

    explicit EventConverterBase(DataConverter dataConverter) : _dataConverter(std::move(dataConverter)) {}

protected:
    void Send(const Event& event) const { Track(_dataConverter(event)); }

private:
    DataConverter _dataConverter;
};

// For one class of the framework's events.
template <class Record, class Event>
class GFEventConverter : public EventConverterBase<Record, Event> {
public:
    using EventConverterBase<Record, Event>::EventConverterBase;

private:
    void OnSubscribe(base::Owner subscription) override {
        startup::GameEntry::Event()->Subscribe<Event>(
            {subscription, [this](const Event& event) { this->Send(event); }});
    }
};

// For one of the messenger's events.
template <class Record>
class MessageEventConverter : public EventConverterBase<Record, base::Any> {
public:
    MessageEventConverter(std::uint32_t messageEventName, base::Delegate<Record(const base::Any&)> dataConverter)
        : EventConverterBase<Record, base::Any>(std::move(dataConverter)), _messageEventName(messageEventName) {}

private:
    void OnSubscribe(base::Owner subscription) override {
        const auto handler = [this](const base::Any& sender) {
            this->Send(sender);
            return sender;
        };
        startup::GameEntry::Messenger()->RegisterEvent(_messageEventName, {subscription, handler});
    }

    std::uint32_t _messageEventName;
};

// The start and the end of each run.
class LevelEventConverter : public IEventConverter {
public:
    // What every level record carries as its event id.
    static int EventId();

private:
    void OnSubscribe(base::Owner subscription) override;
    void OnBattleState(const battle::BattleStateEventArgs& state) const;
};

// Tasks as they advance and are claimed.
class TaskEventConverter : public IEventConverter {
    void OnSubscribe(base::Owner subscription) override;
    void Report(const base::Any& sender, bool done) const;
};

} // namespace platform

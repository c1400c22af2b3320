// Trackers that report records to a service. A build that wants one adds it to StatisticsManager::Trackers.
#pragma once

#include "platform/analytics/HttpRequests.h"
#include "platform/analytics/IStatisticsTracker.h"
#include "platform/analytics/StatisticsRecords.h"

#include <map>
#include <typeindex>

namespace platform {

// Hands each record to the receiver of its type, and ignores the types that have none.
class StatisticsTrackerBase : public base::Object, public IStatisticsTracker {
public:
    void Init(const std::string& id) override;
    void Track(const std::any& record) override;

protected:
    virtual void FillReceivers() = 0;
    virtual void OnInit(const std::string& id) = 0;

    // Throws if that type has a receiver already.
    template <class Tracker, class Record>
    void Add(void (Tracker::*receiver)(const Record&)) {
        AddReceiver(typeid(Record), [this, receiver](const std::any& record) {
            (static_cast<Tracker*>(this)->*receiver)(std::any_cast<const Record&>(record));
        });
    }
    void Info(const std::string& message) const;

private:
    using Receiver = std::function<void(const std::any&)>;

    void AddReceiver(std::type_index type, Receiver receiver);

    std::map<std::type_index, Receiver> _receievers;
};

class GravityApiTracker : public StatisticsTrackerBase {
public:
    // Usually a GravityApiRequest.
    explicit GravityApiTracker(std::shared_ptr<IHttpRequest> http) : _http(std::move(http)) {}

    // Asks for the address of a promotional picture.
    void GetPicture(PictureType picType, base::Action<const std::string&> onSuccess, base::Action<> onFail = {});

private:
    void FillReceivers() override;
    void OnInit(const std::string& id) override { _playerId = id; }

    void OnLogin(const LoginData& login);
    void OnCreateRole(const CreateRoleData& role);
    void OnlineTime(const OnlineData& online);
    void OnPay(const PaymentData& payment);
    void OnPlayAd(const PlayAdData& ad);
    void OnPlayerEvent(const PlayerEventData& event);
    void OnPlayerEventUpdate(const PlayerEventUpdateData& update);
    void OnPlayerSms(const PlayerSmsData& sms);

    base::Json GetDefaultData() const;
    std::string EventText(const base::Json& members) const;
    void Post(const char* eventName, const base::Json& members);

    std::shared_ptr<IHttpRequest> _http;
    std::string _playerId;
};

} // namespace platform

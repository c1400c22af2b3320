// The analytics hub. Its converters listen to the game and make records, which it passes to every tracker. This build
// registers no tracker, so nothing leaves the machine. Reach it through CustomGameEntry::Get<StatisticsManager>().
#pragma once

#include "base/Task.h"
#include "framework/FrameworkComponent.h"
#include "platform/analytics/IStatisticsTracker.h"
#include "platform/analytics/StatisticsRecords.h"

namespace platform {

class IEventConverter;
class IHttpRequest;

class StatisticsManager : public framework::FrameworkComponent, public IStatisticsTracker {
public:
    StatisticsManager();
    ~StatisticsManager() override;

    // Builds the manager; later calls do nothing.
    void Init();
    // Starts every tracker for that player, and reports the first login on this device.
    void Init(const std::string& id) override;
    void Track(const std::any& record) override;

    LoginData OnLogin();
    static LoginData DefaultLoginData();

    // The community screen welcomes big spenders; the hall never shows a button for it.
    bool IsShowVipButton() const;
    base::Task<bool> IsShowVipButtonAsync() const { return base::FromResult(false); }

    IHttpRequest* HttpRequest() const { return _httpRequest.get(); }

    std::vector<std::shared_ptr<IStatisticsTracker>> Trackers;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<IHttpRequest> _httpRequest;
    std::vector<std::unique_ptr<IEventConverter>> _eventConverters;
};

} // namespace platform

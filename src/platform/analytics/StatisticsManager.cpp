/*
 * Turns game events into records and passes them to the trackers. OnCreate builds the converters
 * and OnEnable subscribes them with this manager as their tracker, so what they make comes back
 * through Track and goes on to each entry of Trackers. A login does more: OnLogin starts the
 * trackers before its record is returned and tracked.
 */
#include "platform/analytics/StatisticsManager.h"

#include "platform/analytics/EventConverters.h"
#include "platform/analytics/HttpRequests.h"
#include "server/records/ShopRecords.h"
#include "server/records/UserInfo.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/runtime/Logger.h"

namespace platform {

// The constructor and destructor are defined here because the header only declares the types its
// unique_ptr members own, and deleting those needs the full types.
StatisticsManager::StatisticsManager() = default;

StatisticsManager::~StatisticsManager() = default;

void StatisticsManager::OnCreate() {
    startup::Logger::Info("StatisticsManager init");
    FrameworkComponent::OnCreate();
    Init();
}

void StatisticsManager::Init() {
    // The request helper doubles as the mark that the manager is built. Without this check a
    // second call would add the converters again and records would be made twice.
    if (_httpRequest) return;
    _httpRequest = std::make_unique<DefaultHttpRequest>();
    _eventConverters.push_back(std::make_unique<MessageEventConverter<LoginData>>(
        startup::EventName::EVENT_LOGIN_SUCC,
        MessageEventConverter<LoginData>::DataConverter(this, &StatisticsManager::OnLogin)));
    _eventConverters.push_back(std::make_unique<LevelEventConverter>());
    _eventConverters.push_back(std::make_unique<TaskEventConverter>());
}

void StatisticsManager::OnEnable() {
    for (const auto& converter : _eventConverters)
        converter->Subscribe(*this);
}

void StatisticsManager::OnDisable() {
    for (const auto& converter : _eventConverters)
        converter->Unsubscribe();
}

void StatisticsManager::Init(const std::string& id) {
    constexpr auto kHasLoggedIn = "FirstLogin";
    const bool isFirstLogin = !shell::LocalDataSaveUtil::DataExist(kHasLoggedIn);
    const server::Main* main = shell::DataUtil::GetMain();
    for (const auto& tracker : Trackers) {
        tracker->Init(id);
        // Init comes first because a StatisticsTrackerBase fills its receivers there and drops
        // records that have none.
        if (isFirstLogin && main) tracker->Track(CreateRoleData{main->name, std::to_string(main->id)});
    }
    shell::LocalDataSaveUtil::SetData(kHasLoggedIn, true);
}

void StatisticsManager::Track(const std::any& record) {
    for (const auto& tracker : Trackers)
        tracker->Track(record);
}

LoginData StatisticsManager::OnLogin() {
    LoginData login = DefaultLoginData();
    Init(login.Id);
    return login;
}

LoginData StatisticsManager::DefaultLoginData() {
    const server::Main* main = shell::DataUtil::GetMain();
    // Without the player's main data the name stays absent, but the id is still given.
    return {shell::CustomGameEntry::LoginManager()->openid, main ? std::optional(main->name) : std::nullopt};
}

bool StatisticsManager::IsShowVipButton() const {
    constexpr int kVipSpending = 2000;
    const auto& recharge = shell::DataUtil::GetUserInfo()->recharge;
    // Exactly 2000 is not enough, and a player without a recharge record gets false.
    return recharge && recharge->recharge_accumulated > kVipSpending;
}

} // namespace platform

/*
 * Starts the hall's state at login and keeps it current. Init clears the old contents, reads the
 * login record and passes the player's state through InitAllData to Dispatcher, which also takes
 * incremental changes. Dispatcher sends the keys to their data blocks first and then works out red
 * dots and sends the name events, so those listeners find the blocks already updated. Reset
 * replaces the login record and both managers, so a reference to one of them goes stale at the
 * next login.
 */
#include "server/routing/MainSceneData.h"

#include "server/chat/CustomWsManager.h"
#include "server/commands/WebApi.h"
#include "server/records/BaseServerData.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ChildDataMap.h"
#include "server/routing/DataContainer.h"
#include "server/routing/MainServerData.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/DataRepository.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"

namespace server {

namespace {

constexpr auto kFullInfoApi = "get_character_info";
constexpr int kMaxFrameCount = 999'999;

// Whatever ends a red-dot pass, no calculator may stay marked into the next.
struct RedDotFrame {
    // Shares ownership, so the manager outlives the pass even if a listener starts a new login and
    // Reset replaces m_redDots meanwhile.
    std::shared_ptr<RedDotManager> manager;
    ~RedDotFrame() { manager->FrameEnd(); }
};

} // namespace

MainSceneData::MainSceneData() {
    Reset();
}

const std::shared_ptr<UserInfo>& MainSceneData::ServerUserInfo() const {
    return _login->user_info;
}

// The red-dot manager is made anew, so _alreadyInitIRedDotCalculate must be emptied with it: a
// block still listed there would not give its calculators to the new one. The current frame count
// runs on across logins, while LastFrameCount goes back to 0.
void MainSceneData::Reset() {
    _alreadyInitIRedDotCalculate.clear();
    LastFrameCount = 0;
    AdvanceFrameCount(0);
    m_functionShow = std::make_shared<server::FunctionShowManager>();
    m_redDots = std::make_shared<server::RedDotManager>();
    _login = std::make_shared<server::Login>();
}

void MainSceneData::AdvanceFrameCount(int step) {
    // The wrap is checked before the step: 999,999 still goes to 1,000,000, and the next step
    // starts from 0 and gives 1.
    _curFrameCount = (_curFrameCount > kMaxFrameCount ? 0 : _curFrameCount) + step;
}

// With null data the hall stays empty, but the midnight fetch is armed all the same.
void MainSceneData::Init(const Json& info) {
    TopBarHooks().ClearTopBarAction();
    Reset();
    if (!info.is_null()) {
        base::ReadJson(info, *_login);
        if (base::FindMember(info, "token")) shell::CustomGameEntry::LoginManager()->Token = _login->token;
        if (const Json& state = base::Member(info, "user_info"); !state.is_null())
            InitAllData(state, "channels_login");
        else
            Api().get_character_info("all", {this, [this](const Json& data) { InitAllData(data, kFullInfoApi); }});
    }
    RefreshCharacter();
}

void MainSceneData::InitAllData(const Json& data, const std::string& apiName) {
    if (data.is_null()) return;
    // The new snapshot must be in place before the dispatch, because blocks write their records
    // into it, as MainServerData does in DataUpdated.
    _login->user_info = ReadUserInfo(data);
    Dispatcher(data, false, apiName);
    TopBarHooks().SetTopBarAction();
    shell::CustomGameEntry::Get<CustomWsManager>()->CreateWs();
}

// The reply to the fetch calls this again, so one call keeps the fetch going from midnight to
// midnight. The old timer is cancelled first, or a second login would leave two running.
void MainSceneData::RefreshCharacter() {
    const Reply fetched{this, [this](const Json& data) {
                            InitAllData(data, kFullInfoApi);
                            RefreshCharacter();
                        }};
    const auto& timers = startup::GameEntry::Timer();
    timers->CancelTimerIfExist(refreshTimerId);
    // The seconds are truncated: without the extra one, the fetch would come just before midnight and bring yesterday.
    const std::int64_t seconds = TimeUtils::GetSecondsToZero() + 1;
    refreshTimerId =
        timers->AddOnceTimer(seconds * 1000, {this, [fetched] { Api().get_character_info("all", fetched); }});
}

void MainSceneData::Dispatcher(const Json& data, bool isIncremental, const std::string& apiName) {
    LastFrameCount = _curFrameCount;
    AdvanceFrameCount(1);
    Logger::Debug(base::Format("Dispatcher:{0} isIncremental:{1} CurFrameCount:{2} LastFrameCount:{3}", apiName,
                               isIncremental, _curFrameCount, LastFrameCount));

    // Read before the handlers run, since they may raise the chapter: going from 1 to 2 ends the
    // guide, and only the two readings together show that this dispatch did it.
    const bool wasGuideUser = Block<MainServerData>().IsGuideUser();
    for (const std::string& key : JsonDataKeysSorted(data))
        HandleDispatchSingleData(isIncremental ? "_" : "", data, key);

    const bool isGuideUser = Block<MainServerData>().IsGuideUser();
    if (!isGuideUser || isIncremental) RefreshRedDot(data, isIncremental, apiName);
    if (isGuideUser) m_functionShow->InitLock();
    // The snapshot of a new player worked out no red dot, and a dot whose trigger has not come since would stay off
    // for the rest of the session, such as the shop's for its free gold: once the guide is left, all are worked out,
    // and whatever shows one after a snapshot looks again.
    if (wasGuideUser && !isGuideUser && isIncremental) {
        const RedDotFrame frame{m_redDots};
        frame.manager->RefreshAll();
        DataUtil::SendEvent(kFullInfoApi);
    }
}

// "main_to" holds final values, so it comes after every key that adds to or takes from the main record.
std::vector<std::string> MainSceneData::JsonDataKeysSorted(const Json& data) {
    std::vector<std::string> keys;
    for (const auto& item : base::ExpectObject(data).items())
        keys.push_back(item.key());
    // Stable, so the other keys keep their order: cost, main_to, main becomes cost, main, main_to.
    std::ranges::stable_partition(keys, [](const std::string& key) { return key != "main_to"; });
    return keys;
}

// An increment is routed under a prefixed name but read under the plain one: "main" goes to the
// handler "_main" with the value of "main". A key without a block is skipped; a key with one needs
// an entry in ChildDataMap too. DataUpdated comes last, as it publishes what the handler stored.
void MainSceneData::HandleDispatchSingleData(const std::string& prefix, const Json& data, const std::string& key) {
    const std::string routedKey = prefix + key;
    DataBlock* block = shell::CustomGameEntry::Get<shell::DataRepository>()->GetDataInstanceByFuncName(routedKey);
    if (!block) return;
    RegisterCalculators(*block);
    ChildDataMap::Find(routedKey)->handle(*block, base::Member(data, key));
    block->RefreshTime();
    block->DataUpdated();
}

void MainSceneData::RegisterCalculators(DataBlock& block) {
    auto* source = dynamic_cast<IRedDotCalculate*>(&block);
    // typeid gives the block's actual class, so a block that takes several keys registers once per
    // login.
    if (!source || !_alreadyInitIRedDotCalculate.insert(typeid(block)).second) return;
    for (const auto& [trigger, calculator] : source->AddFirstCalRedDot())
        m_redDots->AddCalRedDot(trigger, calculator);
    for (const auto& [trigger, calculator] : source->AddSecondCalRedDot())
        m_redDots->AddCalRedDot(trigger, calculator);
}

void MainSceneData::RefreshRedDot(const Json& data, bool isIncremental, const std::string& apiName) {
    const RedDotFrame frame{m_redDots};
    server::RedDotManager& dots = *frame.manager;
    const bool isFullInfo = apiName == kFullInfoApi;
    // A snapshot from another command, such as the login, gets one full pass and no name events.
    if (!isIncremental && !isFullInfo) return dots.RefreshAll();

    for (const auto& [key, value] : data.items()) {
        // With the prefix "main", a change of money goes out as "main#money", ahead of the event
        // for the whole key.
        if (const std::string* prefix = base::Find(dots.SecondTypeDic, key); prefix && value.is_object()) {
            for (const auto& [field, fieldValue] : value.items()) {
                const std::string name = *prefix + "#" + field;
                if (!isFullInfo) dots.RefreshIncremental(name);
                DataUtil::SendEvent(name, base::Any(fieldValue));
            }
        }
        dots.CustomHandle(key, value);
        if (isFullInfo)
            dots.RefreshAll();
        else
            dots.RefreshIncremental(key);
        DataUtil::SendEvent(key, base::Any(value));
    }
    dots.RefreshIncremental(apiName);
    DataUtil::SendEvent(apiName, base::Any(data));
}

MainSceneData& Hall() {
    return shell::CustomGameEntry::Get<DataContainer>()->MainSceneData();
}

UserInfo& Snapshot() {
    return *Hall().ServerUserInfo();
}

const Main& Player() {
    static const Main nobody;
    const auto& main = Snapshot().main;
    return main ? *main : nobody;
}

TopBarActions& TopBarHooks() {
    return base::Static<TopBarActions>();
}

} // namespace server

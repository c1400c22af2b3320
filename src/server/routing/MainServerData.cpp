/*
 * Applies the server's changes to the main record and tells the game about them. main takes in a
 * full record and starts both timers; the other handlers add to, set or subtract from its fields.
 * After a handler the dispatcher calls DataUpdated, which puts the record into the snapshot and
 * sends events for the items whose amount changed. The energy timer counts down to the next point
 * and, once that is overdue, asks the server to refresh the resources.
 */
#include "server/routing/MainServerData.h"

#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "framework/fsm/ProcedureComponent.h"
#include "playerdata/progress/IdleServerData.h"
#include "server/commands/WebApi.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ItemServerData.h"
#include "server/transport/HttpRequestManager.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/MessengerInfo.h"
#include "startup/runtime/TimerComponent.h"

namespace server {

namespace {

bool IsInHall() {
    return startup::GameEntry::Procedure()->CurrentProcedureName() == "ProcedureMainScene";
}

void CancelTimer(int& id) {
    // The timers may have gone first when the client quits.
    if (auto* timers = framework::Registry::Find<startup::TimerComponent>()) timers->CancelTimerIfExist(id);
    id = -1;
}

} // namespace

MainServerData::~MainServerData() {
    CancelTimer(_updateResourceTimeId);
    CancelTimer(_energyUpdateTimeId);
}

// A later full record runs this again and puts the selection back to the chapter reached. The
// timers are restarted and not doubled, because each Start method cancels its old timer first.
void MainServerData::main(const Json& data) {
    if (!Receive(data, _data)) return;
    _currentChapter = _data->chapter;
    StartRepeatUpdateResource();
    StartEnergyUpdateTimer();
}

void MainServerData::_main(const Json& data) {
    // An amount here is a difference: money 50 on a record of 100 gives 150, where _main_to would
    // make it 50.
    if (!IsMissing(data)) UpdateDataFromJsonOnlyAddInt(data, _data.get());
}

void MainServerData::_main_to(const Json& data) {
    if (IsMissing(data)) return;
    // Read apart first, so that a bad value changes nothing.
    const int chapter = FromJson<Main>(data).chapter;
    base::ReadJson(data, *_data);
    // A chapter of 0 means that the data named none, so no event goes out.
    if (chapter == 0) return;
    const auto info = base::Acquire<startup::MessengerInfo>();
    info->param1 = chapter;
    SendGameEvent(startup::ATolvEventName::EVENT_MAIN_CHAPTER_CHANGE, info);
}

void MainServerData::_energy(const Json& data) {
    if (!Receive(data, _data->energy)) return;
    Logger::Info(base::Format("_energy called {0}", _data->energy));
    Logger::Error<MainServerData>("_energy data:" + base::JsonText(data));
}

void MainServerData::_cost(const Json& data) {
    if (IsMissing(data)) return;
    Logger::Debug("_cost " + base::JsonText(data));
    // Names that are not int fields of the record are skipped. An amount of 120 takes money from
    // 300 to 180.
    for (const auto& [name, amount] : base::ExpectObject(data).items())
        if (int* field = base::FindJsonField<int>(*_data, name)) *field = WrappingSub(*field, FromJson<int>(amount));
    Logger::Error<MainServerData>("_cost data:" + base::JsonText(data));
    RefreshTime(); // The item block calls this too, past the dispatcher.
    // On the dispatcher's path DataUpdated compares again, finds these amounts already told and
    // sends nothing more for them.
    TellChangedAmounts();
}

// The dispatcher runs this after each of the handlers, so the record is in the snapshot when the listeners read it.
void MainServerData::DataUpdated() {
    // Shared, not copied, so what _cost later takes from the record shows in the snapshot at once.
    Snapshot().main = _data;
    TellChangedAmounts();
}

// Currencies, stamina and talent books count as items too, and a counter of one of them must hear every change.
void MainServerData::TellChangedAmounts() {
    for (const config::ItemConfig* row : Tb().TbItem->DataList()) {
        if (row->ResourceType != "resource") continue;
        const int amount = GetResAmount(row->ResourceId);
        // The first look at an item sends its event, even for an amount of 0. After that the new
        // amount is stored before the event goes out: 300 told and 180 found sends one event, and
        // the next look, 180 against 180, sends none.
        const auto [told, isNew] = _toldAmounts.try_emplace(row->ItemId, amount);
        if (!isNew && std::exchange(told->second, amount) == amount) continue;
        SendItemAmountEvent(row->ItemId);
    }
}

SecondCalculators MainServerData::AddSecondCalRedDot() {
    const base::Action<> features{this, &MainServerData::OnFunctionShowPreviewRedDot};
    return {{ESecondType::MainSubExp, {this, &MainServerData::OnMainSubExpRedDot}},
            {ESecondType::MainSubLevel, features},
            {ESecondType::MainSubAchievement, features},
            {ESecondType::MainSubChapter, features}};
}

int MainServerData::GetResAmount(std::string_view resId) const {
    return GetFieldValue(resId, 0);
}

// With the last point at 1000 and a cooldown of 300, the next one comes at 1300.
std::pair<std::int64_t, std::int64_t> MainServerData::GetEnergyUpdateTime() const {
    const std::int64_t last = Block<playerdata::IdleServerData>().ReadData()->energy_update;
    if (last == 0) return {0, 0};
    return {TimeUtils::BeiJingTimeStampSeconds(), last + BasicInt(BasicName::UNIT_STRENGTH_CD)};
}

void MainServerData::UpdateResource() {
    const HttpRequestManager::InBackground refresh;
    if (IsInHall()) Api().update_resource();
}

void MainServerData::StartRepeatUpdateResource() {
    CancelTimer(_updateResourceTimeId);
    _updateResourceTimeId =
        startup::GameEntry::Timer()->AddRepeatedTimer(_timeIntervl, 0, {this, &MainServerData::UpdateResource});
}

void MainServerData::StartEnergyUpdateTimer() {
    CancelTimer(_energyUpdateTimeId);
    _energyUpdateTimeId =
        startup::GameEntry::Timer()->AddRepeatedTimer(_energyUpdateTimer, 0, {this, &MainServerData::OnEnergyTick});
}

void MainServerData::OnEnergyTick() {
    if (!IsInHall()) return;
    const auto [now, next] = GetEnergyUpdateTime();
    // The zeros of an unknown time end here too, as 0 >= 0, and send a countdown of 0.
    if (next >= now) return SendEnergyCountdown();
    const HttpRequestManager::InBackground refresh;
    // The second callback stops the ticking; the next full record starts it again through main.
    Api().update_resource({this, &MainServerData::SendEnergyCountdown},
                          {this, [this] { CancelTimer(_energyUpdateTimeId); }});
}

void MainServerData::SendEnergyCountdown() const {
    const auto [now, next] = GetEnergyUpdateTime();
    const auto info = base::Acquire<startup::MessengerInfo>();
    info->intValue1 = static_cast<int>(std::max<std::int64_t>(next - now, 0));
    SendGameEvent(startup::ATolvEventName::EVENT_ENERGY_UPDATE, info);
}

// A level without a row leaves IsNeedLevelUp as it was. Otherwise exp equal to ExpRequire is
// enough, and a player at MaxLevel does not qualify. The event goes out at each calculation that
// finds the flag true, not just when it turns true.
void MainServerData::OnMainSubExpRedDot() {
    const config::TbLevel& levels = *Tb().TbLevel;
    const auto* row = levels.GetOrDefault(Player().level);
    if (!row) return;
    IsNeedLevelUp = row->Level < levels.MaxLevel && Player().exp >= row->ExpRequire;
    if (IsNeedLevelUp) SendGameEvent(startup::ATolvEventName::EVENT_UPGRADE);
}

void MainServerData::OnFunctionShowPreviewRedDot() {
    Hall().FunctionShowManager().CaculateFunctionShow();
}

} // namespace server

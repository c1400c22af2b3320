/*
 * Turns weapon and chapter events into timed offers and shows them when the hall is free. An event
 * looks up matching store rows, adds an offer for each one not yet held or bought, raises
 * _isReadyToShowPopUp and saves the list. The form opens at once if it can; otherwise a repeating
 * timer tries again until it does. The list belongs to the role in m_loadedRole, and the entry
 * points that use it first call InitData, directly or through UpdateConfigs, to swap it when the
 * role has changed.
 */
#include "shell/managers/PopupGiftManager.h"

#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "server/records/GrowthRecords.h"
#include "server/records/Main.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/MessengerInfo.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/UIExtension.h"

namespace shell {
namespace {

using BusinessConstants::Common::LocalDataKey_PopupGiftData;
using startup::GameEntry;

// The wait between two attempts to show the form while something else is in the way.
constexpr int kRetryMilliseconds = 2000;

// Nothing until there is both a token and a player record, so offers are neither loaded nor made
// before that.
std::optional<std::string> LoggedInRole() {
    const LoginManager* login = CustomGameEntry::LoginManager();
    const server::Main* main = login && login->IsLogin() ? DataUtil::GetMain() : nullptr;
    return main ? std::optional(main->uuid) : std::nullopt;
}

// Falls back to an empty T when the payload is not a MessengerInfo or its first parameter has
// another type, so handlers see an empty list or 0 instead of a failure.
template <class T>
T FirstParameter(const base::Any& payload) {
    const auto info = payload.Shared<startup::MessengerInfo>();
    return info ? info->param1.TryAs<T>().value_or(T{}) : T{};
}

} // namespace

bool PopupGiftManager::PopupGiftDataInfo::GetIsExpired() const {
    // The end second still counts as open: an offer ending at 1000 is expired from 1001.
    return endTimeStamp < TimeUtils::BeiJingTimeStampSeconds();
}

bool PopupGiftManager::PopupGiftDataInfo::GetIsPurchased() const {
    return server::Block<playerdata::PaidItemServerData>().GetIsPurchased_PopupBag(StoreConfigId);
}

std::string PopupGiftManager::PopupGiftDataInfo::GetLeftTimeStr() const {
    using TimeUtils::ToDateTimeByUnixTime;
    return Util::FormatCountdown(
        ToDateTimeByUnixTime(endTimeStamp) - ToDateTimeByUnixTime(TimeUtils::BeiJingTimeStampSeconds()), true);
}

void PopupGiftManager::OnCreate() {
    FrameworkComponent::OnCreate();
    using namespace startup::ATolvEventName;
    GameEntry::Messenger()->RegisterEvent(EVENT_WEAPON_CHANGE, {this, &PopupGiftManager::OnWeaponChange});
    GameEntry::Messenger()->RegisterEvent(EVENT_MAIN_CHAPTER_CHANGE, {this, &PopupGiftManager::OnMainChapterChange});
    // Loads the stored offers straight away if a role is already logged in.
    UpdateConfigs();
}

void PopupGiftManager::InitData() {
    const std::optional<std::string> role = LoggedInRole();
    // Also true when nobody was or is logged in. Without this return each call would reload the
    // list and lose the pending popup.
    if (role == m_loadedRole) return;
    m_loadedRole = role;
    _popupGiftDataInfos.clear();
    // A popup still waiting for the previous role must not open for the next one.
    _isReadyToShowPopUp = false;
    if (role) SyncDataFromStorage();
}

// Damaged text is logged and deleted, so the same error does not return at the next load.
void PopupGiftManager::SyncDataFromStorage() {
    try {
        const std::string text = LocalDataSaveUtil::GetRoleData<std::string>(LocalDataKey_PopupGiftData).value_or("");
        if (!text.empty()) base::ReadJson(base::ParseJson(text), _popupGiftDataInfos);
    } catch (const std::exception& error) {
        startup::Logger::Error<PopupGiftManager>(std::string("The stored offers are damaged and dropped: ") +
                                                 error.what());
        LocalDataSaveUtil::DeleteRoleData(LocalDataKey_PopupGiftData);
    }
}

void PopupGiftManager::SaveDataToStorage() const {
    LocalDataSaveUtil::SetRoleData(LocalDataKey_PopupGiftData, base::WriteJson(base::ToJson(_popupGiftDataInfos)));
}

const std::vector<PopupGiftManager::PopupGiftDataInfo>& PopupGiftManager::GetPopupGiftInfos() {
    UpdateConfigs();
    return _popupGiftDataInfos;
}

base::Task<bool> PopupGiftManager::GetIsHasPopup() {
    co_return !GetPopupGiftInfos().empty();
}

void PopupGiftManager::UpdateConfigs() {
    InitData();
    // Only the list in memory shrinks here. The stored copy follows at the next new offer, and
    // until then a reload filters the same entries out again.
    std::erase_if(_popupGiftDataInfos, [](const PopupGiftDataInfo& offer) {
        return config::Tb().TbStore->GetOrDefault(offer.StoreConfigId) &&
               (offer.GetIsPurchased() || offer.GetIsExpired());
    });
}

void PopupGiftManager::OnWeaponChange(const base::Any& payload) {
    std::vector<int> weaponIds;
    for (const auto& weapon : FirstParameter<server::Records<server::Weapon>>(payload))
        weaponIds.push_back(weapon->weapon_id);
    Offer(EStoreDisplayType::WeaponUnlock, weaponIds);
}

void PopupGiftManager::OnMainChapterChange(const base::Any& payload) {
    // Chapter 0 stands for a payload without a usable number and offers nothing.
    if (const int chapter = FirstParameter<int>(payload)) Offer(EStoreDisplayType::Chapter, {chapter});
}

void PopupGiftManager::Offer(EStoreDisplayType occasion, const std::vector<int>& values) {
    InitData();
    if (!m_loadedRole) return;

    // The loop only appends, so an unchanged size means that nothing new was offered, and neither
    // the popup nor the store is touched.
    const std::size_t before = _popupGiftDataInfos.size();
    for (const int value : values) {
        const config::StoreConfig* row = config::Tb().TbStore->GetStoreConfigByTypeAndDisplayTypeAndDisplayValue(
            Util::GetDescription(EStoreType::PopupBag), Util::GetDescription(occasion), value);
        if (!row) continue;
        // The time limit runs from the event, not from the first showing: with a LimitTime of
        // 3600, an offer made at 10000 ends at 13600.
        const PopupGiftDataInfo offer{TimeUtils::BeiJingTimeStampSeconds() + row->LimitTime, row->Id};
        if (CheckStoreConfigEnable(offer)) _popupGiftDataInfos.push_back(offer);
    }
    if (_popupGiftDataInfos.size() == before) return;

    _isReadyToShowPopUp = true;
    CheckAndShowPopup();
    SaveDataToStorage();
}

// An offer already in the list is refused, so a repeated event neither duplicates it nor extends
// its time.
bool PopupGiftManager::CheckStoreConfigEnable(const PopupGiftDataInfo& offer) const {
    return std::ranges::count(_popupGiftDataInfos, offer.StoreConfigId, &PopupGiftDataInfo::StoreConfigId) == 0 &&
           !offer.GetIsExpired() && !offer.GetIsPurchased();
}

// Called for a new offer and again by the retry timer, which it pauses once the form opens.
void PopupGiftManager::CheckAndShowPopup() {
    if (!_isReadyToShowPopUp || !CheckCanShowPopup()) return StartTimerCheck();
    PauseTimerCheck();
    // Lowered before opening, so each batch of new offers pops up once; the offers themselves stay
    // in the list.
    _isReadyToShowPopUp = false;
    ui::UIExtension::OpenUI(ui::EUIFormId::UIPopupGiftForm);
}

bool PopupGiftManager::CheckCanShowPopup() {
    // As for a queued popup: the player is in the hall, and no popup, banner or guide is showing or on its way.
    return !GetPopupGiftInfos().empty() && _isReadyToShowPopUp &&
           ui::UIExtension::CheckUiCanOpen(ui::EUIFormId::UIPopupGiftForm, true, ui::EUIFormId::UIMainBattleForm);
}

// Keeps one timer for the manager's whole life: created at the first failed attempt, resumed if
// paused, and left as it is if already running.
void PopupGiftManager::StartTimerCheck() {
    startup::TimerComponent& timers = *GameEntry::Timer();
    if (!_isReadyToShowPopUp)
        PauseTimerCheck();
    else if (!_timerId)
        _timerId = timers.AddRepeatedTimer(kRetryMilliseconds, 0, {this, &PopupGiftManager::CheckAndShowPopup});
    else if (timers.IsExistPausedTimer(*_timerId))
        timers.ResumeTimer(*_timerId);
}

// Does nothing without a timer or when it is already paused, so it can be called repeatedly.
void PopupGiftManager::PauseTimerCheck() {
    if (_timerId && !GameEntry::Timer()->IsExistPausedTimer(*_timerId)) GameEntry::Timer()->PauseTimer(*_timerId);
}

} // namespace shell

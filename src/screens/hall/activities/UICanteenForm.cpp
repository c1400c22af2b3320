#include "screens/hall/activities/UICanteenForm.h"

#include "config/global/BasicTables.h"
#include "playerdata/progress/IdleServerData.h"
#include "screens/hall/activities/Support.h"
#include "shell/time/TimeUtils.h"

#include <set>

namespace screens {
namespace {

using namespace support;
namespace TimeUtils = shell::TimeUtils;

// What the server is sent in place of a meal's stamp when all are eaten.
constexpr int kEatAllStamp = 1725285600;
// The countdown's target after the day's last meal.
constexpr int kFirstMealHour = 8;

// Each meal's name with its hour, or null.
base::Json MealHours() {
    return base::ParseJson(Tb().TbBasic->Get(BasicName::MEAL_UPDATE_TIME).StringValue);
}

// Meals keep the hours of UTC+8, while countdowns run on the game clock.
int KitchenHour() {
    return TimeUtils::GetTodayHours(TimeUtils::BeiJingTimeStampSeconds());
}

shell::DateTime OnGameClock(std::int64_t stamp) {
    return TimeUtils::BeiJingDateTime().AddSeconds(stamp - TimeUtils::BeiJingTimeStampSeconds());
}

} // namespace

MealItemData::MealItemData(int stamp) {
    const base::Json hours = MealHours();
    if (hours.is_null()) return;
    TimeStamp = stamp;
    for (const auto& [name, hour] : hours.items())
        if (TitleStr.empty() && hour == TimeUtils::GetTodayHours(stamp)) TitleStr = name;
    DeadlineStr = TimeUtils::CaculateDaysToMinute(OnGameClock(stamp).AddSeconds(Basic(BasicName::MEAL_EXPIRE_TIME)));
    AwardAmount = Basic(BasicName::MEAL_ENERGY);
}

void MealItem::ShowByData() {
    if (_data.TimeStamp == 0) return;
    SetText(expireTime, _data.DeadlineStr);
    SetText(awardNum, Format("X{0}", _data.AwardAmount));
    SetText(titleText, _data.TitleStr);
    if (_data.TitleStr == "Breakfast" || _data.TitleStr == "Lunch") foodImg->sprite = breakfastSpr;
    if (_data.TitleStr == "Dinner") foodImg->sprite = lunchSpr;
    if (_data.TitleStr == "Midnight Snack") foodImg->sprite = supperSpr;
}

void MealItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (selected && _data.TimeStamp != 0) Api().receive_meal(_data.TimeStamp, false, ShowAward());
}

void UICanteenForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    maxStoreCount = Basic(BasicName::MEAL_MAX_AMOUNT);
}

void UICanteenForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    nextFoodRefreshTimerId.Start({this, &UICanteenForm::SetLeftTime});
    RefreshOnGetAward();
}

void UICanteenForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    nextFoodRefreshTimerId.Stop();
}

void UICanteenForm::OnRegisterEvent() {
    Listen(EFirstType::Idle, {this, &UICanteenForm::RefreshOnGetAward});
}

void UICanteenForm::RefreshOnGetAward() {
    Refresh();
    ShowNextMakingItem();
}

void UICanteenForm::Refresh() {
    const std::vector<int> stamps = Block<playerdata::IdleServerData>().GetStoredMealList();
    SetText(m_TxtM_StoreLimit, Format("Dining Table Capacity: {0}/{1}", std::ssize(stamps), maxStoreCount));
    m_ItemList_Food->Show(std::vector<MealItemData>(stamps.begin(), stamps.end()));
    // Grey over an empty table, yet still asked for: a meal may have been cooked since the table was last sent, and
    // otherwise the server says why nothing was eaten.
    DataUtil::SetUIGray(m_Btn_GetAward->GetNode(), stamps.empty());
}

void UICanteenForm::ShowNextMakingItem() {
    if (const base::Json hours = MealHours(); !hours.is_null()) SetDataForEnd(hours);
}

void UICanteenForm::SetDataForEnd(const base::Json& mealHours) {
    std::set<int> hours;
    for (const int hour : mealHours)
        hours.insert(hour);
    const auto next = hours.upper_bound(KitchenHour());
    endClosest = next != hours.end() ? *next : kFirstMealHour;
    SetLeftTime();
}

void UICanteenForm::SetLeftTime() {
    const int onGameClock = (endClosest - KitchenHour() + TimeUtils::BeiJingDateTime().Hour() + 24) % 24;
    SetText(m_TxtM_DeadLineText,
            "Next Meal: " + TimeUtils::CaculateHoursToSecond(TimeUtils::GetDataTimeByHour(onGameClock)));
}

void UICanteenForm::Btn_ExitEvent() {
    Close();
}

void UICanteenForm::Btn_GetAwardEvent() {
    Api().receive_meal(kEatAllStamp, true, ShowAward());
}

} // namespace screens

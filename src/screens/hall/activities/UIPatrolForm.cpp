/*
 * Shows the patrol's hourly rates, the rewards gathered so far and the quick patrols left. OnInit
 * reads the limits from config, and OnOpen fills the form and starts a ticker that rewrites the
 * patrol time until OnClose. The claim and quick patrol buttons just send requests; the two events
 * registered here bring the form up to date through RefreshUI. Which quick patrol button shows,
 * free or by advertisement, is decided in CheckIsVip.
 */
#include "screens/hall/activities/UIPatrolForm.h"

#include "config/content/ItemTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/progress/IdleServerData.h"
#include "screens/hall/activities/Support.h"
#include "shell/time/TimeUtils.h"

namespace screens {
namespace {

using namespace support;
using playerdata::IdleServerData;

const server::Attribute1& Attributes() {
    return Block<playerdata::AttributeServerData>().ReadData()->attribute;
}

} // namespace

// Turns an amount per unit of time into an amount per hour. A unit of 300 seconds is 5 minutes, so
// 12 units an hour; 10 per unit at a ratio of 1.5 gives 180. Both divisions drop the remainder,
// and a unit under a minute gives 0 instead of dividing by zero. A ratio of 0 counts as 1. An item
// without a row gets no icon name but still an amount.
IdleResItemData::IdleResItemData(int itemId, int amountPerUnit) : ItemId(itemId) {
    if (const config::ItemConfig* row = Tb().TbItem->GetOrDefault(itemId)) IconName = row->Icon;
    const int unitMinutes = Basic(BasicName::IDLE_AWARD_UNIT_SECONDS) / 60;
    const int unitsPerHour = unitMinutes == 0 ? 0 : 60 / unitMinutes;
    const float ratio = Attributes().idle_award_raio;
    AwardAmount = base::ToInt(static_cast<float>(unitsPerHour * amountPerUnit) * (ratio == 0 ? 1 : ratio));
}

void IdleResItem::ShowByData() {
    ui::SetSpriteByPrefix(resIcon, _data.IconName);
    SetText(resAmount, Format("{0}/h", _data.AwardAmount));
}

void IdleResItem::ShowDetail() {
    DataUtil::OpenItemDetail(_data.ItemId);
}

// CheckIsVip counts from these limits, so they must be read before the first RefreshUI.
void UIPatrolForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    maxAdsTime = Basic(BasicName::IDLE_FAST_ADVERTISEMENT_TIMES);
    maxFastIdleTime = Basic(BasicName::IDLE_FAST_FREE_TIMES);
    idleFastAdsId = Basic(BasicName::IDLE_FAST_ADVERTISEMENT_ID);
    SetText(m_TxtM_energyCost, Basic(BasicName::IDLE_FAST_ENERGY));
}

void UIPatrolForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    RefreshUI();
    // Writes the time at once, so that the label doesn't depend on when the ticker first calls.
    SetAccumlatePatrolTime();
    timeId.Start({this, &UIPatrolForm::SetAccumlatePatrolTime});
}

void UIPatrolForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // Pairs with the Start in OnOpen, so the label isn't updated for a closed form.
    timeId.Stop();
}

void UIPatrolForm::OnRegisterEvent() {
    for (const EFirstType command : {EFirstType::ReceiveIdleRewards, EFirstType::IdleRewardsImmediately})
        Listen(command, {this, &UIPatrolForm::RefreshUI});
}

// The looping animation is shown from the end of the opening until the closing starts.
void UIPatrolForm::OnOpenComplete() {
    SetShown(repeatAni, true);
}

void UIPatrolForm::OnStartClose() {
    SetShown(repeatAni, false);
}

void UIPatrolForm::RefreshUI() {
    std::vector<IdleResItemData> rates;
    for (const auto& [itemId, amount] : IdleServerData::GetIdleAwardList())
        rates.emplace_back(itemId, amount);
    if (!rates.empty()) m_ItemList_IdleItem->Show(rates);

    // Both parts are in seconds: a base of 28800 and an expansion of 3600 make 9 hours.
    const int cap = Attributes().idle_expand + Basic(BasicName::MAX_IDLE_REWARDS_TIME);
    SetText(m_TxtM_maxTmp, Format("Max: {0}h", shell::TimeUtils::SecondToHour(cap)));
    const auto found = Block<IdleServerData>().GetData();
    CreateDefaultItemList(found, m_ItemList_Award);
    CheckIsVip();
    SetShown(m_Trans_RedDotGo, DataUtil::CheckRedDot(ERedDotSingleType::IdleAwards));
    // Grey while nothing has been found, yet still asked for: the patrol goes on finding things, and otherwise the
    // server says why nothing came.
    DataUtil::SetUIGray(m_Btn_Get->GetNode(), found.empty());
}

// With 3 free patrols and 1 used, the start button shows with "2/3". When all 3 are used, the
// advertisement button takes over; with 1 of 2 advertisements watched the count reads "1/2", and
// at "0/2" the button can't be used. An unlimited player keeps the start button whatever the
// count, which is hidden.
void UIPatrolForm::CheckIsVip() {
    const bool unlimited = IdleServerData::GetIdleFastInfinity();
    const int freeLeft = maxFastIdleTime - IdleServerData::DailyParams();
    const bool needsAd = !unlimited && freeLeft <= 0;
    SetShown(m_Btn_start, !needsAd);
    SetShown(m_Btn_startAD, needsAd);
    SetShown(m_Trans_infinitytitle, unlimited);
    SetShown(m_Trans_counttitle, !unlimited);
    SetShown(m_TxtM_count, !unlimited);
    SetShown(m_Btn_addCount, !unlimited);

    const int adsLeft = maxAdsTime - IdleServerData::GetAdsTimes();
    SetText(m_TxtM_count, Format("{0}/{1}", needsAd ? adsLeft : freeLeft, needsAd ? maxAdsTime : maxFastIdleTime));
    SetUsable(m_Btn_startAD, adsLeft > 0);
}

void UIPatrolForm::SetAccumlatePatrolTime() {
    SetText(m_TxtM_time, Block<IdleServerData>().GetAccumlatePatrolTime());
}

void UIPatrolForm::Btn_CloseEvent() {
    Close();
}

void UIPatrolForm::Btn_GetEvent() {
    Api().receive_idle_rewards(ShowAward());
}

void UIPatrolForm::Btn_startEvent() {
    Api().idle_rewards_immediately(false, ShowAward());
}

void UIPatrolForm::Btn_startADEvent() {
    // The request is sent from the advertisement's callback, not at the tap, and its true marks
    // the patrol as one paid for by an advertisement.
    PlayAd(idleFastAdsId, [] { Api().idle_rewards_immediately(true, ShowAward()); });
}

// Hands the monthly card form a callback that opens the patrol again. It captures nothing, because
// this form is closed by then.
void UIPatrolForm::Btn_buyEvent() {
    Close();
    ui::UIExtension::OpenUI(EUIFormId::UIMonthlyCardForm,
                            ui::FormData({}, false, [] { ui::UIExtension::OpenUI(EUIFormId::UIPatrolForm); }));
}

void UIPatrolForm::Btn_addCountEvent() {
    Btn_buyEvent();
}

} // namespace screens

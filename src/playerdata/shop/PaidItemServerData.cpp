// The list and its indexes, first recharge and the monthly cards. Passes and funds are in PaidItemTracks.cpp.
#include "playerdata/shop/PaidItemServerData.h"

#include "config/content/OfferTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

namespace Cards = shell::BusinessConstants::MonthlyGift;

namespace {

// Uses the same clock as GetLeftTime, so reward days and expiry are measured alike.
int WholeDaysSince(const std::string& date) {
    return (TimeUtils::BeiJingDateTime() - TimeUtils::DateStringToDate(date)).Days();
}

} // namespace

void PaidItemServerData::paid_item(const Json& data) {
    if (!Receive(data, _data)) return;
    // An empty list tells OnCalPaidItemRedDot that no single kind changed, so after a full message
    // it covers every kind held.
    incrementItemTypeList.clear();
    DispatchData();
}

void PaidItemServerData::_paid_item(const Json& data) {
    // Cleared before the check for missing data, so the list describes this message alone and
    // names from an earlier one cannot linger.
    incrementItemTypeList.clear();
    if (IsMissing(data)) return;
    // All three fields are needed to tell items apart: one pass held on tiers 0 and 1 is two items
    // with the same item_id and item_type. Matching on item_id alone would let one tier overwrite
    // the other.
    const auto identity = [](const auto& item) { return std::tie(item->item_id, item->item_type, item->paid_type); };
    for (const auto& changed : FromJson<PaidItems>(data)) {
        if (!Contains(incrementItemTypeList, changed->item_type)) incrementItemTypeList.push_back(changed->item_type);
        UpsertBy(_data, identity, changed);
    }
    // The indexes hold pointers to the items, so they are rebuilt after the merge; otherwise they
    // would go on showing the replaced ones.
    DispatchData();
}

void PaidItemServerData::RebuildTypeDataDic() {
    typeDataDic.clear();
    for (const auto& item : _data)
        typeDataDic[item->item_type].push_back(item);
}

void PaidItemServerData::DispatchData() {
    // Must come first, as the calls below read typeDataDic. A kind with no items is passed on as
    // an empty list, which empties its indexes instead of leaving old entries behind.
    RebuildTypeDataDic();
    DispatchData_FirstRecharge(base::ValueOr(typeDataDic, PaidItemTypeName::FirstRecharge));
    DispatchData_MonthlyGift(base::ValueOr(typeDataDic, PaidItemTypeName::MonthlyGift));
    DispatchData_Permit(base::ValueOr(typeDataDic, PaidItemTypeName::Permit));
    DispatchData_Fund(base::ValueOr(typeDataDic, PaidItemTypeName::Fund));
    DispatchData_PopupBag(base::ValueOr(typeDataDic, PaidItemTypeName::PopupBag));
}

void PaidItemServerData::DispatchData_FirstRecharge(PaidItems items) {
    // The items are stored before the index is built because SetFirstRechargeData reads the
    // member. The other kinds follow the same order.
    FirstRechargePaidItems = std::move(items);
    SetFirstRechargeData();
}

void PaidItemServerData::DispatchData_MonthlyGift(PaidItems items) {
    _monthlyGiftPaidItems = std::move(items);
    SetMonthlyGiftData();
}

void PaidItemServerData::DispatchData_Permit(PaidItems items) {
    _permitPaidItems = std::move(items);
    SetPermitData();
}

void PaidItemServerData::DispatchData_Fund(PaidItems items) {
    _fundPaidItems = std::move(items);
    SetFundData();
}

void PaidItemServerData::DispatchData_PopupBag(PaidItems items) {
    _popupBagPaidItems = std::move(items);
    SetPopupBagData();
}

void PaidItemServerData::SetPopupBagData() {
    _popupItemIdDic = IndexBy(_popupBagPaidItems, &PaidItem::item_id);
}

FirstCalculators PaidItemServerData::AddFirstCalRedDot() {
    return {{EFirstType::paid_item, {this, &PaidItemServerData::OnCalPaidItemRedDot}}};
}

SecondCalculators PaidItemServerData::AddSecondCalRedDot() {
    // Fund steps come from the player's level or chapter, so their dots must be recalculated when
    // either changes, even though no paid item did.
    const base::Action<> funds{this, &PaidItemServerData::OnCalFundRedDots};
    return {{ESecondType::MainSubLevel, funds}, {ESecondType::MainSubChapter, funds}};
}

void PaidItemServerData::OnCalPaidItemRedDot() {
    // Takes the list and leaves it empty in one step. After an update naming just "fund", this
    // pass recalculates the fund dots alone; a further pass without a new update finds the list
    // empty and covers each kind held.
    const auto changedKinds = std::exchange(incrementItemTypeList, {});
    const auto isDue = [&](const char* kind) {
        return changedKinds.empty() ? typeDataDic.contains(kind) : Contains(changedKinds, kind);
    };
    if (isDue(PaidItemTypeName::FirstRecharge)) CalFirstRechargeRedDots();
    if (isDue(PaidItemTypeName::MonthlyGift)) CalMonthlyGiftRedDots();
    if (isDue(PaidItemTypeName::Permit)) CalPermitRedDots();
    if (isDue(PaidItemTypeName::Fund)) OnCalFundRedDots();
}

void PaidItemServerData::SetFirstRechargeData() {
    // Filled before the loop, since the split below looks items up in this index. The two award
    // lists are worked out for the current day and stay as they are until the next dispatch; the
    // getters return these stored lists.
    FirstRechargeIdDic = IndexBy(FirstRechargePaidItems, &PaidItem::item_id);
    _firstRechargeCanGetAwardDic.clear();
    _firstRechargeRemainingAwardDic.clear();
    for (const auto& [id, item] : FirstRechargeIdDic)
        std::tie(_firstRechargeCanGetAwardDic[id], _firstRechargeRemainingAwardDic[id]) =
            CaculateCanGetAwardListAndRemainingAwardList(id);
}

int PaidItemServerData::GetCurrentDay_FirstRecharge(int firstRechargeId) const {
    const auto item = base::ValueOr(FirstRechargeIdDic, firstRechargeId);
    // The day of purchase counts as day 1, so an item bought 30 hours ago has one whole day behind
    // it and is on day 2.
    return item ? WholeDaysSince(item->purchase_date) + 1 : 0;
}

std::pair<PaidItemServerData::DayRows, PaidItemServerData::DayRows>
PaidItemServerData::CaculateCanGetAwardListAndRemainingAwardList(int firstRechargeId) const {
    const auto item = base::ValueOr(FirstRechargeIdDic, firstRechargeId);
    const auto* rows = Tb().TBFirstRecharge->GetByFirstRechargeId(firstRechargeId);
    if (!item || !rows) return {};
    const int day = GetCurrentDay_FirstRecharge(firstRechargeId);
    // On day 2, unclaimed rows for days 1 and 2 go into the first list and a row for day 3 into
    // the second. Claimed rows that are due appear in neither.
    return {Where(*rows, [&](const auto* row) { return row->Day <= day && !Contains(item->award_done, row->Id); }),
            Where(*rows, [&](const auto* row) { return row->Day > day; })};
}

PaidItemServerData::DayRows PaidItemServerData::GetCanGetAwardList_FirstRecharge(int firstRechargeId) const {
    return base::ValueOr(_firstRechargeCanGetAwardDic, firstRechargeId);
}

PaidItemServerData::DayRows PaidItemServerData::GetRemainingAwardList_FirstRecharge(int firstRechargeId) const {
    return base::ValueOr(_firstRechargeRemainingAwardDic, firstRechargeId);
}

// Takes the id of a table row, not of an offer, and so searches the claimed rows of every
// first-recharge item.
bool PaidItemServerData::GetIsGetAward_FirstRecharge(int firstRechargeConfigId) const {
    return std::ranges::any_of(FirstRechargePaidItems,
                               [&](const auto& item) { return Contains(item->award_done, firstRechargeConfigId); });
}

bool PaidItemServerData::CaculateRedDot_FirstRecharge(int firstRechargeId) const {
    return !GetCanGetAwardList_FirstRecharge(firstRechargeId).empty();
}

void PaidItemServerData::CalFirstRechargeRedDots() {
    namespace Offers = shell::BusinessConstants::FirstRecharge;
    using enum ERedDotSingleType;
    SetRedDotGroup(FirstRecharge, {{FirstRechargeId1, CaculateRedDot_FirstRecharge(Offers::FirstRechargeGiftId1)},
                                   {FirstRechargeId2, CaculateRedDot_FirstRecharge(Offers::FirstRechargeGiftId2)},
                                   {FirstRechargeId3, CaculateRedDot_FirstRecharge(Offers::FirstRechargeGiftId3)}});
}

void PaidItemServerData::SetMonthlyGiftData() {
    _monthlyGiftIdDic = IndexBy(_monthlyGiftPaidItems, &PaidItem::item_id);
}

std::shared_ptr<PaidItem> PaidItemServerData::GetMonthlyGiftData(int giftId) const {
    return base::ValueOr(_monthlyGiftIdDic, giftId);
}

Cards::MonthlyGiftStatus PaidItemServerData::GetMonthlyGiftStatus(int giftId) const {
    return GetMonlyCardReceiveStatus(GetMonthlyGiftData(giftId));
}

// Expiry is tested before rewards, so an expired card never reports one as waiting. For a valid
// card bought two whole days ago, a done step of 3 covers today and gives Received, while a done
// step of 2 gives HasBuyed, the status that lights the red dots.
Cards::MonthlyGiftStatus PaidItemServerData::GetMonlyCardReceiveStatus(const std::shared_ptr<PaidItem>& paidItem) {
    if (!paidItem) return MonthlyGiftStatus::NotBuy;
    if (GetLeftTime(paidItem) < 0) return MonthlyGiftStatus::Expired;
    // One reward a day, the first on the day of the purchase.
    return WholeDaysSince(paidItem->purchase_date) < paidItem->awardDoneStep() ? MonthlyGiftStatus::Received
                                                                               : MonthlyGiftStatus::HasBuyed;
}

int PaidItemServerData::GetLeftTime(const std::shared_ptr<PaidItem>& paidItem) {
    if (!paidItem) return -1;
    const shell::TimeSpan left = TimeUtils::DateStringToDate(paidItem->expire_date) - TimeUtils::BeiJingDateTime();
    // The ticks are tested because whole days drop the fraction: a card that ran out an hour ago
    // would otherwise read as 0 days left. A card with six hours to go does return 0 and still
    // counts as valid, so callers must test for below 0, not for 0.
    return left.Ticks < 0 ? -1 : left.Days();
}

Cards::GiftIdType PaidItemServerData::GetMontlyCardIdType(int giftId) {
    // The table's keys are text, so the id is converted before comparing. An id that is not listed
    // gives None.
    for (const auto& [id, type] : Cards::GiftIdTypeDict)
        if (id == std::to_string(giftId)) return type;
    return Cards::GiftIdType::None;
}

bool PaidItemServerData::CaculateRedDot_MonthlyGift() const {
    return std::ranges::any_of(_monthlyGiftPaidItems, [this](const auto& card) {
        const int id = card->item_id;
        // Cards matched here are kept out of the general dot, so a reward waiting on the free
        // card, for example, does not light MonthlyGift as well. A new card with a separate dot
        // has to be added to this test.
        const bool hasOwnDot = id == Cards::freeMonthlyGiftId || id == Cards::OneThreeSixTotalCardId ||
                               id == Cards::VVipGiftId || Contains(Cards::OneThreeSixCardIds, id);
        return !hasOwnDot && IsCardWaiting(id);
    });
}

bool PaidItemServerData::CaculateRedDot_FreeMonthlyGift() const {
    return IsCardWaiting(Cards::freeMonthlyGiftId);
}

bool PaidItemServerData::CaculatePermanentMonthlyGift() const {
    return IsCardWaiting(Cards::VVipGiftId);
}

bool PaidItemServerData::CaculateRedDot_OneThreeSixMonthGift() const {
    // One waiting card of the set is enough to light the shared dot.
    return std::ranges::any_of(Cards::OneThreeSixCardIds, [this](int id) { return IsCardWaiting(id); });
}

void PaidItemServerData::CalMonthlyGiftRedDots() {
    using enum ERedDotSingleType;
    SetRedDot(FreeMonthlyGift, CaculateRedDot_FreeMonthlyGift());
    SetRedDot(OneThreeSixMonthGift, CaculateRedDot_OneThreeSixMonthGift());
    SetRedDotGroup(MonthlyGiftAll, {{MonthlyGift, CaculateRedDot_MonthlyGift()},
                                    {PermanentMonthlyGift, CaculatePermanentMonthlyGift()}});
}

} // namespace playerdata

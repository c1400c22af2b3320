/*
 * Draws one monthly card and handles its purchase and its daily reward. RefreshUI derives
 * everything from the saved status: a card that runs shows its remaining days and may perhaps be
 * extended, while any other card is simply for sale. Buying and claiming both pass RefreshUI along
 * as the callback, so the card follows the new state.
 */
#include "screens/shop/offers/UIMonthlyCardForm.h"

#include "base/Text.h"
#include "config/content/OfferTables.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "screens/hall/activities/Support.h"
#include "screens/shop/offers/Products.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/time/TimeUtils.h"
#include "ui/item/ItemMono.h"

namespace screens {
namespace {

using namespace support;
using playerdata::PaidItemServerData;
using enum PaidItemServerData::MonthlyGiftStatus;

constexpr int kDaysPerMonth = 30;

} // namespace

bool MonthlyCardItem::isVVip() const {
    return GiftId == shell::BusinessConstants::MonthlyGift::VVipGiftId;
}

bool MonthlyCardItem::CanExtend() const {
    using shell::TimeUtils::DateStringToDate;
    // The record is used without a check, so ask this only about a card that runs. RefreshUI does
    // so by testing the status first.
    const auto card = Block<PaidItemServerData>().GetMonthlyGiftData(GiftId);
    const int months = isVVip() ? 1 : std::max(1, Basic(BasicName::MONTHLY_GIFT_MAX_TIMES));
    // The whole span from purchase to expiry is measured, not what is left of it. With a maximum
    // of 3 the bound is 90 days: a span of 60 can still grow, one of 90 can't. For the VVip card
    // the bound is 30.
    return (DateStringToDate(card->expire_date) - DateStringToDate(card->purchase_date)).Days() <
           months * kDaysPerMonth;
}

void MonthlyCardItem::RefreshUI() {
    const auto& paid = Block<PaidItemServerData>();
    const config::MonthlyGiftConfig& gift = Tb().TBMonthlyGift->Get(GiftId);
    const auto status = paid.GetMonthlyGiftStatus(GiftId);
    // Today's reward may be waiting or already taken; the card runs in both cases.
    const bool runs = status == HasBuyed || status == Received;
    const bool canBuy = !runs || CanExtend();

    shell::StorePriceUtil::SetPriceText(m_TextPrice, gift.Price);
    CreateDefaultItemList(DailyAwardsOf(gift), m_AwardItemList, true);
    // Checked here because a layout may have no such item and this calls a method on it.
    if (m_ImmediateGetItem) m_ImmediateGetItem->Show(gift.ImmediateItemId1, gift.ImmediateAmount1);
    if (isVVip()) {
        SetShown(m_animalImage, !runs);
        SetShown(m_animalImageOpened, runs);
        SetShown(m_openedTag, runs);
    }
    SetShown(m_BtnGetAward, status == HasBuyed);
    SetShown(m_TextGetAwardedTip, status == Received);
    SetShown(m_BtnBuy, canBuy);
    SetShown(m_BtnBuyDisable, !canBuy);
    SetShown(m_AddtimeGO, runs && canBuy);
    if (runs)
        SetText(m_TextStatus, Format("{0} Days Remaining", paid.GetLeftTime(paid.GetMonthlyGiftData(GiftId)) + 1));
    else
        SetText(m_TextStatus, status == NotBuy ? "Not Unlocked" : "Expired");

    const std::vector<std::string> benefits = base::Split(gift.Describe, '\n');
    for (std::size_t i = 0; i < m_DescribeList.size(); ++i) {
        // Labels beyond the last line of the description are hidden, and lines beyond the last
        // label are dropped. Two lines on four labels leave the last two hidden.
        SetShown(m_DescribeList[i], i < benefits.size());
        if (i < benefits.size()) SetText(m_DescribeList[i], benefits[i]);
    }
}

void MonthlyCardItem::OnBuy() {
    BuyProduct(ProductOfCard(GiftId), {this, &MonthlyCardItem::RefreshUI});
}

void MonthlyCardItem::OnGetAward() {
    // The status is read again at the click, so a reward that is no longer waiting is not asked
    // for.
    if (Block<PaidItemServerData>().GetMonthlyGiftStatus(GiftId) == HasBuyed)
        Api().get_monthly_gift_award(GiftId, ShowAward({this, &MonthlyCardItem::RefreshUI}));
}

void UIMonthlyCardForm::Btn_ExitEvent() {
    Close();
}

} // namespace screens

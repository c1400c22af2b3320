/*
 * Turns the table rows of one step into display data and draws them as three columns, one for each
 * paid type. The constructors take the rewards, the offer id and the label from the rows, and the
 * player's progress from a Standing. Whether a reward was claimed is not stored but read from the
 * player data at each draw. FundItem draws the step as a whole and leaves locks, red dots and
 * reward slots to its FundColumns.
 */
#include "screens/shop/offers/FundItem.h"

#include "config/ConfigUtil.h"
#include "config/content/OfferTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "screens/hall/activities/Support.h"
#include "startup/runtime/Logger.h"
#include "ui/item/ItemMono.h"

namespace screens {

using namespace support;

template <class Row>
FundItemData::FundItemData(PermitAndFundTypeEnum kind, const RowsByPaidType<Row>& rows, int step, Standing standing)
    : _permitAndFundType(kind), _currentStep(step), m_standing(standing), m_level(std::to_string(step)) {
    // Paid types must lie within 0 to 2, or at() throws. A track without a row keeps an empty
    // reward list, and without rows the offer id stays 0.
    for (const auto& [paidType, row] : rows) {
        m_offerId = row->FundId;
        m_awards.at(paidType) = PositivePairs(config::ConfigUtil::GetRewards(*row));
    }
}

FundItemData::FundItemData(const RowsByPaidType<config::FundConfig>& rows, int step, Standing standing)
    : FundItemData(PermitAndFundTypeEnum::Fund, rows, step, standing) {
    // Replaces the plain step number set by the shared constructor. A free row of type "level"
    // with Level 10 is labelled from "Level" and 10, and any other type from "Chapter". Without a
    // free row the step number stays.
    if (const config::FundConfig* free = base::ValueOr(rows, 0))
        m_level = framework::JoinWords(free->RequirementType == "level" ? "Level" : "Chapter", free->Level);
}

FundItemData::FundItemData(const RowsByPaidType<config::PermitConfig>& rows, int step, Standing standing)
    : FundItemData(PermitAndFundTypeEnum::Permit, rows, step, standing) {}

bool FundItemData::GetIsPurchased(int paidType) const {
    // Paid type 0 is the free track, which everyone holds. Any value other than 0 and 1 is
    // answered from the second flag.
    return paidType == 0 || (paidType == 1 ? m_standing._isPurchasedPaidType1 : m_standing._isPurchasedPaidType2);
}

bool FundItemData::GetIsAwardDone(int paidType) const {
    const auto& paid = Block<playerdata::PaidItemServerData>();
    // Funds and permits are recorded separately, so the kind decides which record the offer id is
    // looked up in.
    if (_permitAndFundType == PermitAndFundTypeEnum::Fund)
        return paid.GetIsPurchased_Fund(m_offerId, paidType) &&
               paid.GetIsAwardDone_Fund(m_offerId, paidType, _currentStep);
    return paid.GetIsPurchased_Permit(m_offerId, paidType) &&
           paid.GetIsAwardDone_Permit(m_offerId, paidType, _currentStep);
}

void FundColumn::Show(const FundItemData& step, int paidType) {
    const ui::ItemPairs& awards = step.GetAwardsByPaidType(paidType);
    // An empty list is logged and then hides both containers; the loop below draws nothing.
    if (awards.empty()) startup::Logger::Error("awardList is null");
    SetShown(m_OneAwardContainer, awards.size() == 1);
    SetShown(m_TwoAwardContainer, awards.size() > 1);

    const bool locked = !step.GetIsPurchased(paidType), claimed = step.GetIsAwardDone(paidType);
    // The red dot needs all three: the track is held, the step is reached and the reward is
    // unclaimed.
    const ui::ItemOptions options{
        .ItemRedDot = !locked && !claimed && step.GetIsLevelReached(), .IsShowLock = locked, .IsAwardDone = claimed};
    const auto slots = awards.size() == 1 ? std::vector{m_AwardOneItemMono} : m_AwardTowItemMonos;
    // Bounded by both sizes, so rewards beyond the last slot are not drawn and spare slots are not
    // touched.
    for (std::size_t i = 0; i < std::min(slots.size(), awards.size()); ++i)
        slots[i]->Show(awards[i].first, awards[i].second, options);
}

void FundItem::ShowByData() {
    // The layout has to supply a column for each track, in paid type order; at() throws if one is
    // lacking.
    for (int paidType = 0; paidType < FundItemData::kTracks; ++paidType)
        m_Columns.at(paidType)->Show(_data, paidType);
    const bool reached = _data.GetIsLevelReached();
    SetText(m_LevelTxt, _data.GetLevelStr());
    SetText(m_LevelTxtLocked, _data.GetLevelStr());
    SetShown(m_LevelTxt, reached);
    SetShown(m_LineFillGo, reached);
    SetShown(m_LevelTxtLocked, !reached);
    SetShown(m_CoverGo, !reached);
    m_LevelBgImg->sprite = reached ? m_ActiveLevelBgSprite : m_CommonLevelBgSprite;
}

} // namespace screens

// The paid items that pay out step by step on three tiers: battle passes, which advance with their own experience, and
// funds, which advance with the player's level or chapter.
#include "playerdata/shop/PaidItemServerData.h"

#include "config/content/OfferTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

namespace {

// Red dots, award previews and the finished test for funds all walk this list, so a tier missing
// from it would be ignored by them.
constexpr std::array kTiers{0, 1, 2};

// Reads the link from the fund's first row, so the other rows are not consulted. The result is 0
// both for a fund that starts a chain and for one the table does not know.
int PreFundId(int fundId) {
    const auto* rows = Tb().TbFund->GetFundDatasByFundId(fundId);
    return rows ? rows->front()->PreFundId : 0;
}

// The loop does not stop at a match, so the last row within reach wins and the rows must be in
// ascending order. With steps 1, 2 and 3 at levels 5, 10 and 15, a progress of 12 gives step 2 and
// a progress of 4 gives 0. For chapter funds the Level column is compared with the chapter.
int FundStepAt(int fundId, int progress) {
    int step = 0;
    if (const auto* rows = Tb().TbFund->GetFundDatasByFundId(fundId))
        for (const auto* row : *rows)
            if (row->Level <= progress) step = row->Step;
    return step;
}

// Bounds the level sent by the server, so that the loops over steps start inside the table even if
// it is negative or above the last step.
int StepWithinTable(const PaidItem& pass) {
    return base::Clamp(pass.level, 0, Tb().TbPermit->GetMaxStep(pass.item_id));
}

} // namespace

PaidItemServerData::TierIndex::TierIndex(const PaidItems& items) {
    // If two items share an offer and a tier, the later one in the list is kept.
    for (const auto& item : items)
        m_tiers[item->item_id][item->paid_type] = item;
}

std::shared_ptr<PaidItem> PaidItemServerData::TierIndex::Find(int offerId, int paidType) const {
    const auto* tiers = base::Find(m_tiers, offerId);
    return tiers ? base::ValueOr(*tiers, paidType) : nullptr;
}

bool PaidItemServerData::TierIndex::IsAwardDone(int offerId, int paidType, int step) const {
    const auto tier = Find(offerId, paidType);
    return !tier || tier->awardDoneStep() >= step;
}

// Tiers that are not held count as done, so an offer with no items has nothing waiting. One held
// tier whose done step is below the given step is enough for true.
bool PaidItemServerData::TierIndex::HasAwardWaiting(int offerId, int step) const {
    return !std::ranges::all_of(kTiers, [&](int tier) { return IsAwardDone(offerId, tier, step); });
}

void PaidItemServerData::SetPermitData() {
    _permitFunIdAndPaidTypeDic = TierIndex(_permitPaidItems);
}

bool PaidItemServerData::GetIsPurchased_Permit(int permitId, int paidType) const {
    return _permitFunIdAndPaidTypeDic.Find(permitId, paidType) != nullptr;
}

int PaidItemServerData::GetPermitStep(int permitId) const {
    // The lookup is by offer alone, so the item found may belong to any tier.
    const auto pass = FindBy(_permitPaidItems, &PaidItem::item_id, permitId);
    return pass ? pass->level : 0;
}

int PaidItemServerData::GetMaxCanBuyExp_Permit(int permitId) const {
    const auto pass = FindBy(_permitPaidItems, &PaidItem::item_id, permitId);
    if (!pass) return 0;
    // Adds up the cost of the steps still ahead and takes off the experience already gathered. At
    // step 3 of 5, with 100 needed for each of the last two steps and 30 in hand, the result is
    // 170.
    int needed = 0;
    for (int step = StepWithinTable(*pass) + 1; step <= Tb().TbPermit->GetMaxStep(permitId); ++step)
        needed += Tb().TbPermit->GetExp(permitId, step);
    return WrappingSub(needed, pass->exp);
}

int PaidItemServerData::GetPermitStepByAddExp(int permitId, int addExp) const {
    const auto pass = FindBy(_permitPaidItems, &PaidItem::item_id, permitId);
    if (!pass) return 0;
    // Widened to 64 bits so that adding a large amount to the present experience cannot overflow.
    std::int64_t exp = std::int64_t{pass->exp} + addExp;
    int step = StepWithinTable(*pass);
    for (; step < Tb().TbPermit->GetMaxStep(permitId); ++step) {
        // Each step is paid for at the cost of the step being reached. From step 3 with 30 in hand
        // and 180 added, steps costing 100 leave 110, then 10, and the third payment goes below
        // zero, so the result is 5. An exact payment, leaving 0, still reaches the step.
        exp -= Tb().TbPermit->GetExp(permitId, step + 1);
        if (exp < 0) break;
    }
    return step;
}

AwardList PaidItemServerData::GetAwardListByFundIdAndStep_Permit(int permitId, int step) const {
    const auto pass = FindBy(_permitPaidItems, &PaidItem::item_id, permitId);
    const auto steps = Tb().TbPermit->GetPermitConfigForStepAndPaidTypeDic(permitId);
    AwardList awards;
    if (!pass || !steps) return awards;
    // Starts after the present step and stops at the table's end: from step 3, a target of 5
    // collects steps 4 and 5. A target at or below the present step gives an empty list.
    for (int next = StepWithinTable(*pass) + 1; next <= std::min(step, Tb().TbPermit->GetMaxStep(permitId)); ++next) {
        // A step or tier without a row yields a null row, which GetAwardListForSinglePermit turns
        // into no awards. Tier 0 is included without a purchase check.
        const auto rows = base::ValueOr(*steps, next);
        for (const int tier : kTiers)
            if (tier == 0 || GetIsPurchased_Permit(permitId, tier))
                std::ranges::copy(GetAwardListForSinglePermit(base::ValueOr(rows, tier)), std::back_inserter(awards));
    }
    return awards;
}

AwardList PaidItemServerData::GetAwardListForSinglePermit(const config::PermitConfig* row) {
    if (!row) return {};
    // A row has two award slots, and a slot whose item or amount is not above 0 is dropped as
    // unused.
    return Where(AwardList{{row->ItemId1, row->Amount1}, {row->ItemId2, row->Amount2}},
                 [](const auto& award) { return award.first > 0 && award.second > 0; });
}

std::pair<int, int> PaidItemServerData::GetProgress_Permit(int permitId) const {
    const auto pass = _permitFunIdAndPaidTypeDic.Find(permitId, 0);
    if (!pass) return {0, 0};
    // The cost is stored on the step being reached, hence the + 1.
    return {pass->exp, Tb().TbPermit->GetExp(permitId, StepWithinTable(*pass) + 1)};
}

bool PaidItemServerData::GetIsAwardDone_Permit(int permitId, int paidType, int step) const {
    return _permitFunIdAndPaidTypeDic.IsAwardDone(permitId, paidType, step);
}

bool PaidItemServerData::CaculateRedDot_Permit(int permitId) const {
    return _permitFunIdAndPaidTypeDic.HasAwardWaiting(permitId, GetPermitStep(permitId));
}

void PaidItemServerData::CalPermitRedDots() {
    using enum ERedDotSingleType;
    SetRedDotGroup(PermitAll, {{Permit1, CaculateRedDot_Permit(1)},
                               {Permit2, CaculateRedDot_Permit(2)},
                               {Permit3, CaculateRedDot_Permit(3)}});
}

void PaidItemServerData::SetFundData() {
    _fundFunIdAndPaidTypeDic = TierIndex(_fundPaidItems);
    // Turns the links round: the table names a fund's predecessor, while this map leads from the
    // predecessor to the fund that follows. It is built from the items held, so a successor
    // appears once it has an item; further tiers of the same fund repeat the pair and change
    // nothing.
    _fundPreFundIdDic.clear();
    for (const auto& item : _fundPaidItems)
        if (const int before = PreFundId(item->item_id); before > 0) _fundPreFundIdDic.emplace(before, item->item_id);
}

bool PaidItemServerData::GetIsPurchased_Fund(int fundId, int paidType) const {
    return _fundFunIdAndPaidTypeDic.Find(fundId, paidType) != nullptr;
}

int PaidItemServerData::GetFundStep(int fundId) const {
    if (!_fundFunIdAndPaidTypeDic.Holds(fundId)) return 0;
    // The requirement is stored as text and matched to the enum. A type other than chapter or
    // level gives step 0.
    const auto type = base::EnumFromDescription<FundRequireTypeEnum>(Tb().TbFund->GetFundRequireType(fundId));
    if (type == FundRequireTypeEnum::Chapter) return GetFundStepByChapter(fundId);
    return type == FundRequireTypeEnum::Level ? GetFundStepByLevel(fundId) : 0;
}

int PaidItemServerData::GetFundStepByChapter(int fundId) {
    return FundStepAt(fundId, Player().chapter);
}

int PaidItemServerData::GetFundStepByLevel(int fundId) {
    return FundStepAt(fundId, Player().level);
}

bool PaidItemServerData::GetIsAwardDone_Fund(int fundId, int paidType, int step) const {
    return _fundFunIdAndPaidTypeDic.IsAwardDone(fundId, paidType, step);
}

bool PaidItemServerData::GetIsFinished_Fund(int fundId) const {
    const int lastStep = Tb().TbFund->GetMaxStep(fundId);
    // The purchase check cannot be left out, because GetIsAwardDone_Fund reports true for a tier
    // that is not bought. A last step of 0 is refused so that a fund without steps does not count
    // as finished.
    return lastStep != 0 && std::ranges::all_of(kTiers, [&](int tier) {
               return GetIsPurchased_Fund(fundId, tier) && GetIsAwardDone_Fund(fundId, tier, lastStep);
           });
}

int PaidItemServerData::GetNextFundId(int fundId) const {
    return base::ValueOr(_fundPreFundIdDic, fundId);
}

std::vector<int> PaidItemServerData::GetShowingFundIds() const {
    std::vector<int> reached;
    for (const auto& [fundId, rows] : Tb().TbFund->FundFundIdDic)
        if (PreFundId(fundId) == 0 || GetIsFinished_Fund(PreFundId(fundId))) reached.push_back(fundId);
    // Drops a fund whose successor has also been reached. In a chain 1, 2, 3 with fund 1 finished
    // and fund 2 not, funds 1 and 2 are reached, and 1 is dropped because 2 names it as
    // predecessor, leaving 2. The last fund of a chain stays even when finished.
    return Where(reached, [&](int fundId) { return std::ranges::find(reached, fundId, PreFundId) == reached.end(); });
}

ERedDotSingleType PaidItemServerData::GetRedDotSingleType(int fundId) {
    using enum ERedDotSingleType;
    static const std::map<int, ERedDotSingleType> _fundIdRedDotSingleTypeDic{
        {1, Fund1},  {2, Fund1},  {3, Fund1},  {11, Fund2}, {12, Fund2}, {13, Fund2},
        {21, Fund3}, {22, Fund3}, {23, Fund3}, {31, Fund4}, {32, Fund4}, {33, Fund4}};
    // Several funds share one dot, and an id not listed above gives None, so a new fund needs an
    // entry to light a dot.
    return base::ValueOr(_fundIdRedDotSingleTypeDic, fundId, None);
}

bool PaidItemServerData::CaculateRedDot_Fund(int fundId) const {
    return _fundFunIdAndPaidTypeDic.HasAwardWaiting(fundId, GetFundStep(fundId));
}

void PaidItemServerData::OnCalFundRedDots() {
    RedDotStates funds;
    // The shown funds include ones not bought yet, so those without an item are skipped before
    // their state is added.
    for (const int fundId : GetShowingFundIds())
        if (_fundFunIdAndPaidTypeDic.Holds(fundId))
            funds.emplace_back(GetRedDotSingleType(fundId), CaculateRedDot_Fund(fundId));
    SetRedDotGroup(ERedDotSingleType::FundAll, funds);
}

} // namespace playerdata

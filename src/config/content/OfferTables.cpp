/*
 * Groups the rows of each offer by its id and shapes them into the views that callers ask for.
 * Passes and funds share StepsOf and InfoOf, which take the group pointer from a lookup and accept
 * null for an unknown offer. The groups are built once in the constructors, but a step map is
 * built anew at each call.
 */
#include "config/content/OfferTables.h"

#include "base/Log.h"
#include "config/table/RowQueries.h"

namespace config {

namespace {

constexpr int kGiftPackIds[] = {3, 4, 5, 6};
constexpr int kGiftPackBundleId = 7;

template <class Row>
std::optional<StepMap<Row>> StepsOf(const RowList<Row>* rows) {
    // Keeps an unknown offer apart from a map without steps.
    if (!rows) return std::nullopt;
    StepMap<Row> steps;
    // Two rows for step 3 with PaidType 0 and 1 share one entry of the outer map; a second row
    // with PaidType 1 there throws.
    for (const Row* row : *rows)
        if (!steps[row->Step].emplace(row->PaidType, row).second)
            throw DuplicateKeyException("a step has two rewards on one track: " + row->ToString(), 0, "PaidType");
    return steps;
}

template <class Row>
OfferInfo InfoOf(const RowList<Row>* rows) {
    // Calling front() on an empty list is undefined, so this relies on a group having at least one
    // row. The first row speaks for the whole offer.
    return rows ? OfferInfo{rows->front()->Name, rows->front()->Describe} : OfferInfo{};
}

} // namespace

RowList<MonthlyGiftConfig> TBMonthlyGift::GetGiftPackConfigs() const {
    // Works on a copy, so the erasing leaves the table's own list whole. The filter compares Id,
    // not the table key GiftId.
    RowList<Row> packs = DataList();
    std::erase_if(packs, [](const Row* row) { return std::ranges::count(kGiftPackIds, row->Id) == 0; });
    return packs;
}

const MonthlyGiftConfig* TBMonthlyGift::GetTotalGiftPackConfig() const {
    // This lookup goes by the table key, GiftId. Without such a row the error is logged and the
    // caller gets null.
    const Row* bundle = GetOrDefault(kGiftPackBundleId);
    if (!bundle) base::LogLine(base::LogLevel::Error, "TBMonthlyGift:GetTotalGiftPackConfig error!");
    return bundle;
}

TBFirstRecharge::TBFirstRecharge(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_firstRechargeIdDic, DataList(), &Row::FirstRechargeId);
    for (const auto& [offerId, days] : m_firstRechargeIdDic) {
        // Both public lists grow by one entry in each round, so the same position in them means
        // the same offer.
        FirstRechargeIdList.push_back(offerId);
        auto& byId = FirstRechargeDicList.emplace_back();
        for (const Row* day : days)
            byId.emplace(day->Id, day);
    }
}

const RowList<FirstRechargeConfig>* TBFirstRecharge::GetByFirstRechargeId(int firstRechargeId) const {
    return base::Find(m_firstRechargeIdDic, firstRechargeId);
}

TbPermit::TbPermit(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(PermitFundIdDic, DataList(), &Row::FundId);
    // The free and paid rows of a step can both carry an Exp; try_emplace keeps the first and
    // ignores the later ones.
    for (const Row* row : DataList())
        ExpByFundIdAndStepDic[row->FundId].try_emplace(row->Step, row->Exp);
}

const RowList<PermitConfig>* TbPermit::GetPermitDatasByFundId(int fundId) const {
    return base::Find(PermitFundIdDic, fundId);
}

std::optional<StepMap<PermitConfig>> TbPermit::GetPermitConfigForStepAndPaidTypeDic(int fundId) const {
    return StepsOf(GetPermitDatasByFundId(fundId));
}

PermitInfo TbPermit::GetPermitInfo(int fundId) const {
    return InfoOf(GetPermitDatasByFundId(fundId));
}

int TbPermit::GetMaxStep(int fundId) const {
    return MaxOf(GroupOrEmpty(PermitFundIdDic, fundId), &Row::Step);
}

int TbPermit::GetExp(int fundId, int step) const {
    const auto pass = ExpByFundIdAndStepDic.find(fundId);
    // An unknown pass gives 0.
    return pass == ExpByFundIdAndStepDic.end() ? 0 : base::ValueOr(pass->second, step);
}

TbFund::TbFund(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(FundFundIdDic, DataList(), &Row::FundId);
}

const RowList<FundConfig>* TbFund::GetFundDatasByFundId(int fundId) const {
    return base::Find(FundFundIdDic, fundId);
}

std::optional<StepMap<FundConfig>> TbFund::GetFundConfigForStepAndPaidTypeDic(int fundId) const {
    return StepsOf(GetFundDatasByFundId(fundId));
}

FundInfo TbFund::GetFundInfo(int fundId) const {
    return InfoOf(GetFundDatasByFundId(fundId));
}

std::string TbFund::GetFundRequireType(int fundId) const {
    const auto* rows = GetFundDatasByFundId(fundId);
    // Read from the first row only; a fund without rows gives an empty text.
    return rows ? rows->front()->RequirementType : "";
}

int TbFund::GetMaxStep(int fundId) const {
    return MaxOf(GroupOrEmpty(FundFundIdDic, fundId), &Row::Step);
}

} // namespace config

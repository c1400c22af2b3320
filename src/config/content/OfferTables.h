// Offers that are bought once and collected over time: monthly cards, first recharge, passes and funds.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

#include <optional>

namespace config {

// One immediate reward, up to four daily rewards and up to eight attributes, each in its own pair
// of columns.
struct MonthlyGiftConfig : ConfigRowBase {
    VORLEK_COLUMNS(MonthlyGiftConfig, (int, Id), (int, GiftId), (std::string, Resource), (int, Price), (int, Days),
                   (int, ImmediateItemId1), (int, ImmediateAmount1), (int, DailyItemId1), (int, DailyAmount1),
                   (int, DailyItemId2), (int, DailyAmount2), (int, DailyItemId3), (int, DailyAmount3),
                   (int, DailyItemId4), (int, DailyAmount4), (std::string, Attribute1), (float, Amount1),
                   (std::string, Attribute2), (float, Amount2), (std::string, Attribute3), (float, Amount3),
                   (std::string, Attribute4), (float, Amount4), (std::string, Attribute5), (float, Amount5),
                   (std::string, Attribute6), (float, Amount6), (std::string, Attribute7), (float, Amount7),
                   (std::string, Attribute8), (float, Amount8), (std::string, Describe));
};

// Keyed by GiftId, so a lookup does not take the row's Id.
class TBMonthlyGift : public Table<MonthlyGiftConfig, &MonthlyGiftConfig::GiftId> {
public:
    using Table::Table;

    // Scans the rows at each call and returns a new list, which the caller may reorder freely; the
    // rows in it still belong to the table.
    RowList<MonthlyGiftConfig> GetGiftPackConfigs() const;
    // The bundle of all gift packs.
    const MonthlyGiftConfig* GetTotalGiftPackConfig() const;
};

// The rows of one offer share a FirstRechargeId and differ by Day, with up to three items each.
struct FirstRechargeConfig : ConfigRowBase {
    VORLEK_COLUMNS(FirstRechargeConfig, (int, Id), (int, FirstRechargeId), (int, Day), (int, ItemId1), (int, Amount1),
                   (int, ItemId2), (int, Amount2), (int, ItemId3), (int, Amount3));
};

class TBFirstRecharge : public Table<FirstRechargeConfig> {
public:
    explicit TBFirstRecharge(ConfigByteBuffer& buffer);

    // Null for an unknown offer; otherwise the table's own list, which must not outlive the table.
    const RowList<FirstRechargeConfig>* GetByFirstRechargeId(int firstRechargeId) const;

    // Runs parallel to FirstRechargeDicList: the id at position 2 belongs to the map at position
    // 2. Reordering one without the other breaks that link.
    std::vector<int> FirstRechargeIdList;
    std::vector<std::map<int, const FirstRechargeConfig*>> FirstRechargeDicList; // for each offer, its rows by Id

private:
    RowGroups<int, FirstRechargeConfig> m_firstRechargeIdDic;
};

// The title of a pass or fund; both texts are empty when it has no rows.
struct OfferInfo {
    std::string name;
    std::string describe;
};
using PermitInfo = OfferInfo;
using FundInfo = OfferInfo;

// The rows of a pass or fund by Step, then by PaidType (0 is the free track).
template <class Row>
using StepMap = base::OrderedMap<int, base::OrderedMap<int, const Row*>>;

// A row is one reward cell, placed by FundId, Step and PaidType. The free and the paid reward of a
// step are therefore two rows.
struct PermitConfig : ConfigRowBase {
    VORLEK_COLUMNS(PermitConfig, (int, Id), (int, FundId), (std::string, Name), (std::string, Describe),
                   (int, PaidType), (int, Step), (int, Level), (int, Exp), (int, ItemId1), (int, Amount1),
                   (int, ItemId2), (int, Amount2));
};

class TbPermit : public Table<PermitConfig> {
public:
    explicit TbPermit(ConfigByteBuffer& buffer);

    const RowList<PermitConfig>* GetPermitDatasByFundId(int fundId) const;
    // Builds the map at each call, so keep the result when reading many cells. Two rows for the
    // same step and track throw here, not while the table loads.
    std::optional<StepMap<PermitConfig>> GetPermitConfigForStepAndPaidTypeDic(int fundId) const;
    PermitInfo GetPermitInfo(int fundId) const;
    // The highest Step number, which is not the count of steps if the numbering has gaps or starts
    // at 0.
    int GetMaxStep(int fundId) const;
    // The Exp of this one step, not a running total.
    int GetExp(int fundId, int step) const;

    RowGroups<int, PermitConfig> PermitFundIdDic;
    // By FundId, then by Step. It needs no PaidType, as one Exp is kept for each step.
    std::map<int, std::map<int, int>> ExpByFundIdAndStepDic;
};

// Laid out like PermitConfig, but with a RequirementType and a PreFundId and without an Exp.
struct FundConfig : ConfigRowBase {
    VORLEK_COLUMNS(FundConfig, (int, Id), (int, FundId), (std::string, Name), (std::string, Describe), (int, PreFundId),
                   (int, PaidType), (int, Step), (std::string, RequirementType), (int, Level), (int, ItemId1),
                   (int, Amount1), (int, ItemId2), (int, Amount2));
};

class TbFund : public Table<FundConfig> {
public:
    explicit TbFund(ConfigByteBuffer& buffer);

    const RowList<FundConfig>* GetFundDatasByFundId(int fundId) const;
    // Has the same rules as the pass version: no value for an unknown fund, and an exception for a
    // doubled step and track.
    std::optional<StepMap<FundConfig>> GetFundConfigForStepAndPaidTypeDic(int fundId) const;
    FundInfo GetFundInfo(int fundId) const;
    // One text stands for the whole fund, so its rows should agree on RequirementType.
    std::string GetFundRequireType(int fundId) const;
    int GetMaxStep(int fundId) const;

    RowGroups<int, FundConfig> FundFundIdDic;
};

} // namespace config

// The club: its levels, positions, donations, store, boss rewards, technologies and ventures.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

struct AllianceConfig : ConfigRowBase {
    VORLEK_COLUMNS(AllianceConfig, (int, Id), (int, Level), (int, MaxMember), (int, FundCost));
};

// Keyed by Level instead of Id, so the inherited lookups take a level.
class TbAlliance : public Table<AllianceConfig, &AllianceConfig::Level> {
public:
    using Table::Table;

    // Null when the club has no such level, for instance one above GetMaxLevel.
    const AllianceConfig* GetAllianceByLevel(int level) const { return GetOrDefault(level); }
    // Compares the Level of the rows, so the answer does not depend on their order or on how many
    // there are.
    int GetMaxLevel() const;
};

struct AlliancePositionConfig : ConfigRowBase {
    VORLEK_COLUMNS(AlliancePositionConfig, (int, Id), (int, PositionId), (std::string, Name), (std::string, Describe));
};

// Keyed by PositionId, which need not equal the row's Id.
class TbAlliancePosition : public Table<AlliancePositionConfig, &AlliancePositionConfig::PositionId> {
public:
    using Table::Table;

    // Null for an unknown position, so check before reading Name or Describe.
    const AlliancePositionConfig* GetPositionById(int positionId) const { return GetOrDefault(positionId); }
    // The captain's position.
    int GetMaxPosition() const;
    // DataList itself: sorting it sorts it for everyone.
    RowList<AlliancePositionConfig>& GetPositions() const { return m_dataList; }
};

struct AllianceDonateConfig : ConfigRowBase {
    // Up to three rewards lie side by side: ItemId1 goes with Amount1, ItemId2 with Amount2,
    // ItemId3 with Amount3.
    VORLEK_COLUMNS(AllianceDonateConfig, (int, Id), (std::string, Resource), (int, Amount), (int, ItemId1),
                   (int, Amount1), (int, ItemId2), (int, Amount2), (int, ItemId3), (int, Amount3));
};

class TbAllianceDonate : public Table<AllianceDonateConfig> {
public:
    using Table::Table;

    // Works from the row it is given and looks nothing up in the table. The list is built anew and
    // belongs to the caller.
    RewardList GetItemList(const AllianceDonateConfig& config) const;
};

struct AllianceStoreConfig : ConfigRowBase {
    VORLEK_COLUMNS(AllianceStoreConfig, (int, Id), (int, ItemPurchase), (int, ItemAmount), (int, Label), (int, Class),
                   (int, LimitPurchase), (int, ItemResource), (int, Amount), (int, ShowLevel));
};

class TbAllianceStore : public Table<AllianceStoreConfig> {
public:
    using Table::Table;
};

// RequirementType 1 counts the player's own damage, 2 the whole club's.
struct AllianceBossConfig : ConfigRowBase {
    // Pairs of item and amount as in a donation row, but four of them. Several rows can share one
    // RequirementType, each with its own DamageRequirement.
    VORLEK_COLUMNS(AllianceBossConfig, (int, Id), (int, RequirementType), (int, DamageRequirement), (int, ItemId1),
                   (int, Amount1), (int, ItemId2), (int, Amount2), (int, ItemId3), (int, Amount3), (int, ItemId4),
                   (int, Amount4));
};

class TbAllianceBoss : public Table<AllianceBossConfig> {
public:
    // Declared here instead of inherited because the rows have to be grouped once the base class
    // has read them.
    explicit TbAllianceBoss(ConfigByteBuffer& buffer);

    // Null, with an error in the log, when no row has this type. Otherwise it points to the group
    // inside this table, so it must not be used after the table is gone.
    const RowList<AllianceBossConfig>* GetAlliancBossConfigsByType(int type) const;
    // Takes the row's Id, not a RequirementType.
    RewardList GetAwardList(int id) const;

private:
    // Rows by RequirementType, filled in the constructor and only read afterwards.
    RowGroups<int, AllianceBossConfig> m_taskTypeDic;
};

struct AllianceTechnologyConfig : ConfigRowBase {
    // One row is one level of one technology. TechnologyId therefore repeats from row to row, and
    // it takes TechnologyId and Level together to name a single row. Each numbered attribute goes
    // with the ratio of the same number.
    VORLEK_COLUMNS(AllianceTechnologyConfig, (int, Id), (std::string, TechnologyId), (std::string, Icon),
                   (std::string, Name), (int, Level), (int, AllianceLevelRequirement),
                   (int, RequireOtherTechnologyLevel), (std::string, Attribute1), (float, EfficiencyRatio1),
                   (std::string, Attribute2), (float, EfficiencyRatio2), (std::string, Attribute3),
                   (float, EfficiencyRatio3), (std::string, Attribute4), (float, EfficiencyRatio4), (int, CostItem1),
                   (int, CostAmount1));
};

class TbAllianceTechnology : public Table<AllianceTechnologyConfig> {
public:
    // Fills both indexes below, so the getters can rely on them as soon as the table exists.
    explicit TbAllianceTechnology(ConfigByteBuffer& buffer);

    // Each id once, as strings of the caller's own.
    std::vector<std::string> GetTechnologyIds() const;
    // Logs an error when it is not.
    bool IsValidTechnologyId(std::string_view id) const;
    // Null when the technology is unknown or lacks that level. Asking for one level above
    // GetMaxLevelByTechnologyId gives null, which marks the end of the upgrades.
    const AllianceTechnologyConfig* GetTechnologyByIdAndLevel(std::string_view technologyId, int level) const;
    // The highest Level among the technology's rows, not their count.
    int GetMaxLevelByTechnologyId(std::string_view technologyId) const;
    // The attributes of this one row; lower levels are not looked up or added.
    AttributeList GetItemList(const AllianceTechnologyConfig& config) const;

private:
    // The keys are views of text, not copies. The TechnologyId strings in the rows have to stay
    // alive and unchanged for as long as the index is used.
    RowGroups<std::string_view, AllianceTechnologyConfig> m_byTechnology;
    // By (TechnologyId, Level), with the same rule for the keys as above.
    PairIndex<std::string_view, int, AllianceTechnologyConfig> m_dataDic;
};

struct AllianceBonusConfig : ConfigRowBase {
    VORLEK_COLUMNS(AllianceBonusConfig, (int, Id), (int, TotalProfit), (int, Item), (int, Amount));
};

class TbAllianceBonus : public Table<AllianceBonusConfig> {
public:
    using Table::Table;
};

struct AllianceBusinessConfig : ConfigRowBase {
    // Grade1 to Grade3 each have a ProfitPercent of the same number, and Resource1 to Resource3 an
    // Amount.
    VORLEK_COLUMNS(AllianceBusinessConfig, (int, Id), (std::string, Name), (int, RequireLevel), (int, Grade1),
                   (float, ProfitPercent1), (int, Grade2), (float, ProfitPercent2), (int, Grade3),
                   (float, ProfitPercent3), (int, ProfitMax), (int, Resource1), (int, Amount1), (int, Resource2),
                   (int, Amount2), (int, Resource3), (int, Amount3), (int, Award), (int, AwardAmount));
};

class TbAllianceBusiness : public Table<AllianceBusinessConfig> {
public:
    using Table::Table;
};

} // namespace config

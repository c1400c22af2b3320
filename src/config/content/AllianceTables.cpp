/*
 * Answers queries on the club's rows: the highest level, the top position, and the rewards or
 * attributes that a row carries. The boss and technology tables build their indexes from DataList
 * in their constructors, and the lookups by type or technology read those indexes instead of
 * scanning the rows. Rewards and attributes are not stored; ConfigUtil gathers them from a row's
 * numbered columns on each call.
 */
#include "config/content/AllianceTables.h"

#include "base/Log.h"
#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

int TbAlliance::GetMaxLevel() const {
    return MaxOf(DataList(), &Row::Level);
}

int TbAlliancePosition::GetMaxPosition() const {
    const Row* captain = RowWithMax(DataList(), &Row::PositionId);
    // An empty table has no such row, and then the answer is position 0.
    return captain ? captain->PositionId : 0;
}

RewardList TbAllianceDonate::GetItemList(const AllianceDonateConfig& config) const {
    return ConfigUtil::GetRewards(config);
}

TbAllianceBoss::TbAllianceBoss(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_taskTypeDic, DataList(), &Row::RequirementType);
}

const RowList<AllianceBossConfig>* TbAllianceBoss::GetAlliancBossConfigsByType(int type) const {
    const auto* steps = base::Find(m_taskTypeDic, type);
    // A type without rows is logged but still returned as null, so the caller has to check the
    // result.
    if (!steps) base::LogLine(base::LogLevel::Error, "TbAllianceBoss:不存在该类型的Boss奖励：" + std::to_string(type));
    return steps;
}

RewardList TbAllianceBoss::GetAwardList(int id) const {
    return ConfigUtil::GetRewards(Get(id));
}

TbAllianceTechnology::TbAllianceTechnology(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_byTechnology, DataList(), &Row::TechnologyId);
    for (const Row* row : DataList())
        AddUnique(m_dataDic, {row->TechnologyId, row->Level}, *row, "Level");
}

std::vector<std::string> TbAllianceTechnology::GetTechnologyIds() const {
    std::vector<std::string> ids;
    // Walks the groups instead of the rows, so a technology with ten levels gives its id once.
    for (const auto& [id, levels] : m_byTechnology)
        ids.emplace_back(id);
    return ids;
}

bool TbAllianceTechnology::IsValidTechnologyId(std::string_view id) const {
    if (base::Find(m_byTechnology, id)) return true;
    base::LogLine(base::LogLevel::Error, "无效的仙术id：" + std::string(id));
    return false;
}

const AllianceTechnologyConfig* TbAllianceTechnology::GetTechnologyByIdAndLevel(std::string_view technologyId,
                                                                                int level) const {
    // A pair without a row gives null, and nothing is logged.
    return base::ValueOr(m_dataDic, {technologyId, level});
}

int TbAllianceTechnology::GetMaxLevelByTechnologyId(std::string_view technologyId) const {
    // An unknown id passes MaxOf an empty group, so no null check is needed here.
    return MaxOf(GroupOrEmpty(m_byTechnology, technologyId), &Row::Level);
}

AttributeList TbAllianceTechnology::GetItemList(const AllianceTechnologyConfig& config) const {
    // Pairs Attribute1 with EfficiencyRatio1, and so on up to 4.
    return ConfigUtil::GetTuples<std::string, float>(config, PropertyName::Attribute, PropertyName::EfficiencyRatio);
}

} // namespace config

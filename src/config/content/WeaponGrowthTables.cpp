/*
 * Indexes the level-up and star-up steps of each weapon at construction and looks them up by
 * weapon with a level or star. The level-up table also works out the highest level and a list of
 * steps that carry a line. Both row types collect their numbered attribute columns into AttrList
 * in PostInit.
 */
#include "config/content/WeaponGrowthTables.h"

#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

void WeaponUpgradeConfig::PostInit() {
    AttrList = ConfigUtil::Get<std::string, int>(*this, PropertyName::AttributeName, PropertyName::AttributeValue);
}

TbWeaponUpgrade::TbWeaponUpgrade(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList()) {
        // Assignment lets a later row replace an earlier one with the same weapon and level,
        // unlike the AddUnique of the star-up table.
        m_weaponUpgradeConfigDic[{row->WeaponId, row->CurrentLevel}] = row;
        int& maxLevel = m_weaponMaxLevelDic[row->WeaponId];
        // The target counts too, because the top level has no step of its own: a last step from 9
        // to 10 gives 10.
        maxLevel = std::max({maxLevel, row->CurrentLevel, row->TargetLevel});
        // Creates the list before the Line test, so a weapon whose steps have no line gets an
        // empty list rather than null.
        RowList<Row>& lines = m_levelUpLineDic[row->WeaponId];
        if (!row->Line.empty()) lines.push_back(row);
    }
}

const WeaponUpgradeConfig* TbWeaponUpgrade::GetWeaponUpgradeConfig(int weaponId, int currentLevel) const {
    return base::ValueOr(m_weaponUpgradeConfigDic, {weaponId, currentLevel});
}

const RowList<WeaponUpgradeConfig>* TbWeaponUpgrade::GetWeaponUpgradeConfigsByLine(int weaponId) const {
    return base::Find(m_levelUpLineDic, weaponId);
}

int TbWeaponUpgrade::GetWeaponMaxLevel(int weaponId) const {
    // Gives 0 for a weapon without steps.
    return base::ValueOr(m_weaponMaxLevelDic, weaponId);
}

void WeaponBreakConfig::PostInit() {
    AttrList = ConfigUtil::Get<std::string, int>(*this, PropertyName::AttributeName, PropertyName::AttributeValue);
}

TbWeaponBreak::TbWeaponBreak(ConfigByteBuffer& buffer) : RowTable(buffer) {
    for (const Row* row : DataList())
        AddUnique(m_dataMapUnion, {row->WeaponId, row->LevelRequirement}, *row, "LevelRequirement");
    GroupBy(m_weaponBreakConfigDic, DataList(), &Row::WeaponId);
}

const WeaponBreakConfig* TbWeaponBreak::Get(int weaponId, int levelRequirement) const {
    return base::ValueOr(m_dataMapUnion, {weaponId, levelRequirement});
}

const RowList<WeaponBreakConfig>* TbWeaponBreak::GetWeaponBreakConfigsByLine(int weaponId) const {
    return base::Find(m_weaponBreakConfigDic, weaponId);
}

const WeaponBreakConfig* TbWeaponBreak::GetWeaponBreakConfig(int weaponId, int currentStar) const {
    return FirstWith(GroupOrEmpty(m_weaponBreakConfigDic, weaponId), &Row::CurrentStar, currentStar);
}

const WeaponBreakConfig* TbWeaponBreak::GetNextWeaponBreakConfig(int weaponId, int currentLv) const {
    const auto* steps = GetWeaponBreakConfigsByLine(weaponId);
    if (!steps) return nullptr;
    // Takes the first match in list order, so the steps must ascend by LevelRequirement. With 10,
    // 20 and 30, level 10 finds 10, level 11 finds 20, and level 31 falls back to 10.
    const Row* next = FirstWhere(*steps, [&](const Row& step) { return step.LevelRequirement >= currentLv; });
    // A group exists only once a row has been put in it, so front() has an element.
    return next ? next : steps->front();
}

} // namespace config

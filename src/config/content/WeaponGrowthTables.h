// The level-up and star-up steps of a weapon outside the run.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

struct WeaponUpgradeConfig : ConfigRowBase {
    VORLEK_COLUMNS(WeaponUpgradeConfig, (int, Id), (int, WeaponId), (int, CurrentLevel), (int, TargetLevel),
                   (int, StarRequirement), (int, UpgradeCost), (int, UpgradeItemCost), (int, UpgradeItemAmount),
                   (std::string, AttributeName1), (float, AttributeValue1), (std::string, AttributeName2),
                   (float, AttributeValue2), (std::string, AttributeName3), (float, AttributeValue3),
                   (std::string, AttributeName4), (float, AttributeValue4), (std::string, AttributeName5),
                   (float, AttributeValue5), (std::string, Line), (float, LineValue), (int, SpiritExp));

    std::vector<std::pair<std::string, int>> AttrList;

    void PostInit() override;
};

class TbWeaponUpgrade : public Table<WeaponUpgradeConfig> {
public:
    explicit TbWeaponUpgrade(ConfigByteBuffer& buffer);

    const WeaponUpgradeConfig* GetWeaponUpgradeConfig(int weaponId, int currentLevel) const;
    // The steps that have a Line; null only when the weapon has no steps at all.
    const RowList<WeaponUpgradeConfig>* GetWeaponUpgradeConfigsByLine(int weaponId) const;
    int GetWeaponMaxLevel(int weaponId) const;

private:
    PairIndex<int, int, WeaponUpgradeConfig> m_weaponUpgradeConfigDic;
    std::map<int, int> m_weaponMaxLevelDic;
    RowGroups<int, WeaponUpgradeConfig> m_levelUpLineDic;
};

struct WeaponBreakConfig : ConfigRowBase {
    VORLEK_COLUMNS(WeaponBreakConfig, (int, Id), (int, WeaponId), (int, CurrentStar), (int, TargetStar),
                   (int, LevelRequirement), (int, UpgradeCost), (int, UpgradeItemCost), (int, UpgradeItemAmount),
                   (std::string, AttributeName1), (float, AttributeValue1), (std::string, AttributeName2),
                   (float, AttributeValue2), (std::string, AttributeName3), (float, AttributeValue3),
                   (std::string, AttributeName4), (float, AttributeValue4), (std::string, AttributeName5),
                   (float, AttributeValue5), (std::string, Line), (float, LineValue), (int, SpiritExp));

    std::vector<std::pair<std::string, int>> AttrList;

    void PostInit() override;
};

// The one table keyed by two columns.
class TbWeaponBreak : public RowTable<WeaponBreakConfig> {
public:
    explicit TbWeaponBreak(ConfigByteBuffer& buffer);

    // Null when there is no such step, unlike Get of the other tables.
    const WeaponBreakConfig* Get(int weaponId, int levelRequirement) const;
    const RowList<WeaponBreakConfig>* GetWeaponBreakConfigsByLine(int weaponId) const;
    const WeaponBreakConfig* GetWeaponBreakConfig(int weaponId, int currentStar) const;
    // The first step due at or after this level; past the last one, the weapon's first step.
    const WeaponBreakConfig* GetNextWeaponBreakConfig(int weaponId, int currentLv) const;

private:
    PairIndex<int, int, WeaponBreakConfig> m_dataMapUnion;
    RowGroups<int, WeaponBreakConfig> m_weaponBreakConfigDic;
};

} // namespace config

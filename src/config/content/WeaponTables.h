// The weapons, their labels, their merge tiers inside a run, and the bonds that equal labels form in the bag.
#pragma once

#include "config/table/AttributeMap.h"
#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

#include <optional>

namespace config {

struct WeaponConfig : ConfigRowBase {
    VORLEK_COLUMNS(WeaponConfig, (int, Id), (std::string, Name), (int, Shape), (std::string, NameEng),
                   (int, FireSoundId), (int, Quality), (int, Label1), (int, Label2), (int, ParentType),
                   (std::string, Icon), (std::string, Description), (float, BulletMoveSpeed),
                   (float, WeaponRotateSpeed), (float, BulletRotateSpeed), (bool, IsRandomStart), (int, BuffId),
                   (std::string, AttributeName1), (int, AttributeValue1), (std::string, AttributeName2),
                   (float, AttributeValue2), (std::string, AttributeName3), (int, AttributeValue3),
                   (std::string, AttributeName4), (int, AttributeValue4), (std::string, AttributeName5),
                   (int, AttributeValue5), (int, DamageType));

    std::vector<int> LabelList;
    std::vector<std::string> AttrNameOrder;

    // The base attributes in column order, which is the order a merge tier's ratios apply in.
    const AttributeList& GetBasicProperty() const { return m_attributeTuple; }
    AttributeMap GetRatioProperty(const std::vector<float>& ratio) const;
    float GetAttrValue(std::string_view attrName) const;
    std::string GetTargetStr() const;
    std::string GetWeaponQualityTopBg() const;
    void PostInit() override;

private:
    AttributeList m_attributeTuple;
};

class TbWeapon : public Table<WeaponConfig> {
public:
    explicit TbWeapon(ConfigByteBuffer& buffer);

    std::vector<int> AllWeaponIds;
};

struct WeaponLabelConfig : ConfigRowBase {
    VORLEK_COLUMNS(WeaponLabelConfig, (int, Id), (std::string, Name), (std::string, Icon));
};

class TbWeaponLabel : public Table<WeaponLabelConfig> {
public:
    using Table::Table;
};

struct WeaponMergeConfig : ConfigRowBase {
    VORLEK_COLUMNS(WeaponMergeConfig, (int, Id), (int, EquipmentId), (std::string, Name), (int, Level),
                   (std::string, Icon), (int, WeaponEntityId), (int, BulletEntityId), (int, ExtraEntityId),
                   (int, HitEntityId), (float, AttributeRatio1), (float, AttributeRatio2), (float, AttributeRatio3),
                   (float, AttributeRatio4), (int, MergeResorce), (int, MergeTarget), (int, Price));

    std::vector<float> RatioArray; // zeros are left out, so a gap shifts the later ratios

    void PostInit() override;
};

class TbWeaponMerge : public Table<WeaponMergeConfig> {
public:
    explicit TbWeaponMerge(ConfigByteBuffer& buffer);

    bool TryGetMinLevelMergeId(int weaponId, int& mergeId) const;
    bool IsPairUpgradeable(int id1, int id2, int& newId) const;
    // The weapon's tiers by ascending Level.
    const RowList<WeaponMergeConfig>& GetWeaponMergeList(int weaponId) const;

private:
    RowGroups<int, WeaponMergeConfig> m_weaponMergeDic;
};

struct BondConfig : ConfigRowBase {
    VORLEK_COLUMNS(BondConfig, (int, Id), (std::string, Name), (int, Label), (int, Amount), (int, Level),
                   (std::string, AttributeName), (std::string, AttributeDes), (std::string, Des),
                   (float, AttributeValue));

    std::optional<std::string> RealAttributeName; // what follows the name's second underscore

    void PostInit() override;
};

class TbBond : public Table<BondConfig> {
public:
    explicit TbBond(ConfigByteBuffer& buffer);

    // The best value of each attribute among the steps that this many weapons of a label reach.
    bool TryGetAttributeByLabelAmount(int labelId, int labelAmount, const AttributeMap*& bondAttrDict) const;

    RowGroups<int, BondConfig> LabelDict; // by ascending Amount

private:
    std::map<int, std::map<int, AttributeMap>> m_bondAttrDict; // label, then threshold
};

} // namespace config

// Equipment pieces, their set bonuses, the strengthening of the slots and the ranges of rolled lines.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

#include <optional>

namespace config {

// Id and EquipmentId are separate columns, and TbEquipment is keyed by the second. PackageClass is
// text here, while ItemConfig stores its column of that name as an int.
struct EquipmentConfig : ConfigRowBase {
    VORLEK_COLUMNS(EquipmentConfig, (int, Id), (int, EquipmentId), (int, EquipmentClass),
                   (std::string, EquipmentClassName), (std::string, PackageClass), (std::string, Name),
                   (std::string, Icon), (std::string, IconBg), (std::string, IconPhase), (int, EquipmentQuality),
                   (int, LinesAmount), (int, Phase), (std::string, Attribute1), (int, Amount1),
                   (std::string, Attribute2), (int, Amount2), (int, EvolveTarget), (int, EvolveItem),
                   (int, EvolveAmount), (int, EquipmentRebuildItem), (int, EquipmentRebuildAmount),
                   (int, DecomposeItem), (int, DecomposeAmount));
};

// The second template argument replaces the default key, so a lookup in this table takes an
// EquipmentId and not the row's Id.
class TbEquipment : public Table<EquipmentConfig, &EquipmentConfig::EquipmentId> {
public:
    explicit TbEquipment(ConfigByteBuffer& buffer);

    // The empty text for a class without rows.
    std::string GetEquipmentClassName(int equipmentClass) const;
    // Static because the path depends on the class number alone; ItemConfig calls it without
    // having an equipment table at hand.
    static std::string GetEquipmentClassIconPath(int equipmentClass);
    // The rows of those ids that have one; nothing for an empty list.
    std::optional<RowList<EquipmentConfig>> GetConfigListWearing(const std::vector<int>& idList) const;
    // Sorts the list by tier, then quality, and gives its weakest piece.
    const EquipmentConfig* GetConfigForSuitShow(RowList<EquipmentConfig>& configList) const;

    // Class number to class name, open to callers that need all the classes at once.
    base::OrderedMap<int, std::string> EquipmentClassNameDic;
};

// The bonus amounts are floats, unlike the whole-number amounts on the pieces themselves.
struct EquipmentSuitConfig : ConfigRowBase {
    VORLEK_COLUMNS(EquipmentSuitConfig, (int, Id), (std::string, Name), (int, MinPhase), (int, MinQuality),
                   (std::string, ExpandAttribute1), (float, ExpandAmount1), (std::string, ExpandAttribute2),
                   (float, ExpandAmount2));
};

class TbEquipmentSuit : public Table<EquipmentSuitConfig> {
public:
    explicit TbEquipmentSuit(ConfigByteBuffer& buffer);

    // Both arguments are ints, so swapping phase and quality compiles and looks up another pair.
    const EquipmentSuitConfig* GetConfigByPhaseAndQuality(int phase, int quality) const;
    // Takes a reference, so a pointer from GetConfigByPhaseAndQuality has to be checked for null
    // before it is passed on.
    AttributeList GetSuitAttrItemList(const EquipmentSuitConfig& config) const;

private:
    PairIndex<int, int, EquipmentSuitConfig> m_byPhaseAndQuality;
};

// A step whose Item1 or Item2 is 0 is the slot's highest level.
struct StrengthenConfig : ConfigRowBase {
    VORLEK_COLUMNS(StrengthenConfig, (int, Id), (int, EquipmentClass), (int, Level), (int, Item1), (int, ItemAmount1),
                   (int, Item2), (int, ItemAmount2), (std::string, Attribute1), (int, Amount1),
                   (std::string, Attribute2), (int, Amount2));
};

// Rows keep their Id as the table key; the class and level pair is a second way in, through the
// private index.
class TbStrengthen : public Table<StrengthenConfig> {
public:
    explicit TbStrengthen(ConfigByteBuffer& buffer);

    const StrengthenConfig* GetConfig(int equipmentClass, int level) const;

private:
    // The key order is class, then level.
    PairIndex<int, int, StrengthenConfig> m_equipmentClassAndLevelDic;
};

// Has the same bonus columns as EquipmentSuitConfig, but its condition is the single number
// RequireEveryLevel instead of a phase and quality pair.
struct StrengthSuitConfig : ConfigRowBase {
    VORLEK_COLUMNS(StrengthSuitConfig, (int, Id), (std::string, Name), (int, RequireEveryLevel),
                   (std::string, ExpandAttribute1), (float, ExpandAmount1), (std::string, ExpandAttribute2),
                   (float, ExpandAmount2));
};

class TbStrengthSuit : public Table<StrengthSuitConfig> {
public:
    using Table::Table;
};

// Min and Max bound the value for one Attribute in one Phase, so the same attribute can have a
// different range in each phase.
struct LinesConfig : ConfigRowBase {
    VORLEK_COLUMNS(LinesConfig, (int, Id), (int, Phase), (std::string, Attribute), (int, AttributeProbabilityPercent),
                   (int, Min), (int, Max));
};

class TbLines : public Table<LinesConfig> {
public:
    explicit TbLines(ConfigByteBuffer& buffer);

    const LinesConfig* GetLinesConfig(int phase, std::string_view attributeStr) const;

private:
    // The text half of the key is a view that owns no characters. It must point at text that lives
    // as long as this index, such as a row's own Attribute; a view of a temporary string would
    // dangle.
    PairIndex<int, std::string_view, LinesConfig> m_phaseAndAttributeStrDic;
};

} // namespace config

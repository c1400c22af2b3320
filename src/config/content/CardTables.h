// The upgrade cards of a run.
#pragma once

#include "config/table/AttributeMap.h"
#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

// EquipmentId is the weapon the card belongs to; 0 is a general card.
struct CardConfig : ConfigRowBase {
    VORLEK_COLUMNS(CardConfig, (int, Id), (int, EquipmentId), (std::string, Name), (bool, IsNegative), (int, Quality),
                   (int, CardLevel), (std::string, Icon), (std::string, AttributeName1), (float, AttributeValue1),
                   (std::string, AttributeName2), (float, AttributeValue2), (int, UnlockEquipmentLevel),
                   (int, UnlockCard), (int, ExclusionCard), (int, Weights), (int, MaxAmount), (bool, IsDisplay),
                   (std::string, TargetName), (std::string, Description), (int, BoolOutside));

    // Filled by PostInit from the two pairs of AttributeName and AttributeValue.
    AttributeMap AttributeDict;

    void PostInit() override;
};

class TbCard : public Table<CardConfig> {
public:
    explicit TbCard(ConfigByteBuffer& buffer);

    // The weapon's cards by ascending CardLevel.
    RowList<CardConfig> GetCardConfigList(int equipmentId) const;
    // Narrows GetCardConfigList to the rows whose BoolOutside equals the argument. Both are int,
    // so pass the column's exact value.
    RowList<CardConfig> GetCardConfigListWithBoolOutsIdle(int equipmentId, int boolOutsIdle) const;
    // Null for a level the weapon lacks, and for weapon 0, whose general cards are not indexed.
    const CardConfig* GetCardConfig(int weaponId, int cardLevel) const;

    // Includes the general cards, under key 0.
    RowGroups<int, CardConfig> EquipmentDict;
    // Each row is in exactly one of these two lists, chosen by IsNegative.
    RowList<CardConfig> PositiveCardList;
    RowList<CardConfig> NegativeCardList;

private:
    // By (EquipmentId, CardLevel), without the general cards.
    PairIndex<int, int, CardConfig> m_weaponAndLvDic;
};

} // namespace config

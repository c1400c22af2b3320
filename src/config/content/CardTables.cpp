/*
 * Splits the cards into positive and negative ones and indexes them by weapon, and by weapon and
 * level, in the constructor. The list getters then work on copies of a weapon's group.
 */
#include "config/content/CardTables.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/table/RowQueries.h"

namespace config {

void CardConfig::PostInit() {
    AttributeDict = GatherAttributes(*this);
}

TbCard::TbCard(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(EquipmentDict, DataList(), &Row::EquipmentId);
    for (const Row* row : DataList()) {
        (row->IsNegative ? NegativeCardList : PositiveCardList).push_back(row);
        // General cards all have EquipmentId 0 and would clash on CardLevel, so they are kept out.
        // If a weapon repeats a level, the first row stays.
        if (row->EquipmentId != 0 && !m_weaponAndLvDic.try_emplace({row->EquipmentId, row->CardLevel}, row).second)
            base::LogLine(base::LogLevel::Warning,
                          base::Format("卡牌配置中，武器{0}等级{1}已存在", row->EquipmentId, row->CardLevel));
    }
}

RowList<CardConfig> TbCard::GetCardConfigList(int equipmentId) const {
    // A copy, so that sorting leaves the group in EquipmentDict as it was.
    RowList<Row> cards = GroupOrEmpty(EquipmentDict, equipmentId);
    SortBy(cards, &Row::CardLevel);
    return cards;
}

RowList<CardConfig> TbCard::GetCardConfigListWithBoolOutsIdle(int equipmentId, int boolOutsIdle) const {
    return AllWith(GetCardConfigList(equipmentId), &Row::BoolOutside, boolOutsIdle);
}

const CardConfig* TbCard::GetCardConfig(int weaponId, int cardLevel) const {
    return base::ValueOr(m_weaponAndLvDic, {weaponId, cardLevel});
}

} // namespace config

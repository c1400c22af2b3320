/*
 * Finds equipment, suits, strengthening steps and lines by the keys that callers have at hand. The
 * constructors fill the maps in one pass and the getters read them. Repeated keys are treated
 * differently: class names and strengthening keep the last row, suits the first, and lines go
 * through AddUnique.
 */
#include "config/content/EquipmentTables.h"

#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

TbEquipment::TbEquipment(ConfigByteBuffer& buffer) : Table(buffer) {
    // Many pieces share a class, so its name is written again for each; the last one stays.
    for (const Row* row : DataList())
        EquipmentClassNameDic[row->EquipmentClass] = row->EquipmentClassName;
}

std::string TbEquipment::GetEquipmentClassName(int equipmentClass) const {
    return base::ValueOr(EquipmentClassNameDic, equipmentClass);
}

std::string TbEquipment::GetEquipmentClassIconPath(int equipmentClass) {
    return "item_class_" + std::to_string(equipmentClass);
}

std::optional<RowList<EquipmentConfig>> TbEquipment::GetConfigListWearing(const std::vector<int>& idList) const {
    // No ids at all gives nullopt, while ids that are all unknown give an empty list.
    if (idList.empty()) return std::nullopt;
    RowList<Row> pieces;
    // Unknown ids are skipped, so the result can be shorter than idList and positions need not
    // match.
    for (const int id : idList)
        if (const Row* piece = GetOrDefault(id)) pieces.push_back(piece);
    return pieces;
}

const EquipmentConfig* TbEquipment::GetConfigForSuitShow(RowList<EquipmentConfig>& configList) const {
    // The second sort decides and the first breaks its ties, which relies on SortBy keeping equal
    // rows in order. Of (phase 2, quality 1), (phase 1, quality 3) and (phase 1, quality 2), the
    // last is returned. The caller's own list is left reordered.
    SortBy(configList, &Row::EquipmentQuality);
    SortBy(configList, &Row::Phase);
    return configList.empty() ? nullptr : configList.front();
}

TbEquipmentSuit::TbEquipmentSuit(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList())
        m_byPhaseAndQuality.try_emplace({row->MinPhase, row->MinQuality}, row);
}

const EquipmentSuitConfig* TbEquipmentSuit::GetConfigByPhaseAndQuality(int phase, int quality) const {
    // An exact match, not a minimum: a suit with MinPhase 2 is not found with phase 3.
    return base::ValueOr(m_byPhaseAndQuality, {phase, quality});
}

AttributeList TbEquipmentSuit::GetSuitAttrItemList(const EquipmentSuitConfig& config) const {
    return ConfigUtil::GetTuples<std::string, float>(config, PropertyName::ExpandAttribute, PropertyName::ExpandAmount);
}

TbStrengthen::TbStrengthen(ConfigByteBuffer& buffer) : Table(buffer) {
    // Plain assignment, so a later row with the same class and level replaces the earlier one.
    for (const Row* row : DataList())
        m_equipmentClassAndLevelDic[{row->EquipmentClass, row->Level}] = row;
}

const StrengthenConfig* TbStrengthen::GetConfig(int equipmentClass, int level) const {
    return base::ValueOr(m_equipmentClassAndLevelDic, {equipmentClass, level});
}

TbLines::TbLines(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList())
        AddUnique(m_phaseAndAttributeStrDic, {row->Phase, row->Attribute}, *row, "Attribute");
}

const LinesConfig* TbLines::GetLinesConfig(int phase, std::string_view attributeStr) const {
    // Null when the phase has no line for that attribute.
    return base::ValueOr(m_phaseAndAttributeStrDic, {phase, attributeStr});
}

} // namespace config

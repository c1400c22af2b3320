/*
 * Derives the attributes of weapons, finds which merge tiers combine, and works out what a bond
 * grants at each amount. PostInit methods gather numbered columns into lists that the weapon
 * getters then read. The merge and bond tables sort their groups at construction, and the later
 * lookups depend on that order.
 */
#include "config/content/WeaponTables.h"

#include "base/Log.h"
#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

void WeaponConfig::PostInit() {
    // GetRatioProperty and GetAttrValue read this list, not the columns, so both find nothing
    // until PostInit has run.
    m_attributeTuple =
        ConfigUtil::GetTuples<std::string, float>(*this, PropertyName::AttributeName, PropertyName::AttributeValue);
    LabelList = ConfigUtil::Get<int>(*this, PropertyName::Label);
    AttrNameOrder = ConfigUtil::Get<std::string>(*this, PropertyName::AttributeName);
}

AttributeMap WeaponConfig::GetRatioProperty(const std::vector<float>& ratio) const {
    AttributeMap scaled;
    for (std::size_t i = 0; i < m_attributeTuple.size(); ++i) {
        const auto& [name, value] = m_attributeTuple[i];
        // Ratios match attributes by position, and attributes beyond the end of the ratios keep
        // their value: 10 and 4 with the single ratio 1.5 give 15 and 4. A repeated name throws,
        // since the map could hold only one of the values.
        if (!scaled.emplace(name, i < ratio.size() ? value * ratio[i] : value).second)
            throw DuplicateKeyException("weapon " + std::to_string(Id) + " repeats the attribute " + name, 0,
                                        "AttributeName");
    }
    return scaled;
}

float WeaponConfig::GetAttrValue(std::string_view attrName) const {
    for (const auto& [name, value] : m_attributeTuple)
        if (name == attrName) return value;
    // An absent attribute looks the same as one whose value is 0.
    return 0;
}

std::string WeaponConfig::GetTargetStr() const {
    switch (AttributeValue1) {
    case 1: return "Self";
    case 2: return "Nearest Target";
    case 3: return "Random Target";
    case 4: return "Directly Ahead";
    default: return "Unknown";
    }
}

std::string WeaponConfig::GetWeaponQualityTopBg() const {
    return "weapon_top_" + std::to_string(Quality);
}

TbWeapon::TbWeapon(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList())
        AllWeaponIds.push_back(row->Id);
}

void WeaponMergeConfig::PostInit() {
    RatioArray = ConfigUtil::Get<float>(*this, PropertyName::AttributeRatio);
}

TbWeaponMerge::TbWeaponMerge(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_weaponMergeDic, DataList(), &Row::EquipmentId);
    // TryGetMinLevelMergeId takes the front of a group as the lowest level, which holds only after
    // this sort.
    SortGroupsBy(m_weaponMergeDic, &Row::Level);
}

bool TbWeaponMerge::TryGetMinLevelMergeId(int weaponId, int& mergeId) const {
    const auto* tiers = base::Find(m_weaponMergeDic, weaponId);
    mergeId = tiers ? tiers->front()->Id : 0;
    return tiers != nullptr;
}

bool TbWeaponMerge::IsPairUpgradeable(int id1, int id2, int& newId) const {
    constexpr int kHighestMergingLevel = 3;
    newId = 0;
    const Row* first = GetOrDefault(id1);
    const Row* second = GetOrDefault(id2);
    // Level 3 may still merge; a pair with either tier at level 4 or above is refused, as is an
    // unknown id.
    if (!first || !second || std::max(first->Level, second->Level) > kHighestMergingLevel) return false;
    // Tries the pair both ways, so either tier may name the other as its partner. If both do, the
    // target of id1 wins.
    for (const auto& [tier, partner] : {std::pair(first, id2), std::pair(second, id1)}) {
        // A target that is not in the table counts as no merge, so a true result always comes with
        // an existing newId.
        if (tier->MergeResorce != partner || !GetOrDefault(tier->MergeTarget)) continue;
        newId = tier->MergeTarget;
        return true;
    }
    return false;
}

const RowList<WeaponMergeConfig>& TbWeaponMerge::GetWeaponMergeList(int weaponId) const {
    base::LogLine(base::LogLevel::Debug, "xxxxxxxxGetWeaponMergeList: " + std::to_string(weaponId));
    return GroupOrEmpty(m_weaponMergeDic, weaponId);
}

void BondConfig::PostInit() {
    const std::size_t first = AttributeName.find('_');
    const std::size_t second = first == std::string::npos ? first : AttributeName.find('_', first + 1);
    // Keeps what follows the second underscore, including further ones: "a_b_c_d" gives "c_d".
    // With fewer than two underscores RealAttributeName is left as it was.
    if (second != std::string::npos) RealAttributeName = AttributeName.substr(second + 1);
}

TbBond::TbBond(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(LabelDict, DataList(), &Row::Label);
    SortGroupsBy(LabelDict, &Row::Amount);
    for (const auto& [label, steps] : LabelDict) {
        // Accumulates over the steps of one label by ascending amount. Attack 5 at 2, crit 3 at 4
        // and attack 8 at 6 give attack 5, then attack 5 with crit 3, then attack 8 with crit 3.
        AttributeMap reached;
        for (const Row* step : steps) {
            // Seeds a new attribute with the step's own value; starting from 0 would turn a
            // negative value into 0 in the max below.
            reached.emplace(step->AttributeName, step->AttributeValue);
            float& best = reached[step->AttributeName];
            best = std::max(best, step->AttributeValue);
            // Stores a copy of the totals so far, so later steps do not alter it.
            if (!m_bondAttrDict[label].emplace(step->Amount, reached).second) ThrowRepeatedKey(*step, "Amount");
        }
    }
}

bool TbBond::TryGetAttributeByLabelAmount(int labelId, int labelAmount, const AttributeMap*& bondAttrDict) const {
    bondAttrDict = nullptr;
    if (const auto label = m_bondAttrDict.find(labelId); label != m_bondAttrDict.end()) {
        // Finds the first amount above the one asked for, so the entry before it is the highest
        // step reached. With steps at 2, 4 and 6, an amount of 5 gives step 4, 9 gives step 6, and
        // 1 gives null.
        const auto above = label->second.upper_bound(labelAmount);
        if (above != label->second.begin()) bondAttrDict = &std::prev(above)->second;
    }
    return bondAttrDict != nullptr;
}

} // namespace config

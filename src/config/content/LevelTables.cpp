/*
 * Finds the highest player level, links talents to their neighbours and groups them by type and
 * required level. All of this happens in the constructors, which throw when the level table is
 * empty or a talent names a missing predecessor; the lookups then read the finished groups.
 */
#include "config/content/LevelTables.h"

#include "config/table/RowQueries.h"

namespace config {

namespace {

constexpr int kLeftTalent = 1;
constexpr int kBigTalent = 2;

} // namespace

TbLevel::TbLevel(ConfigByteBuffer& buffer) : Table(buffer) {
    const Row* highest = RowWithMax(DataList(), &Row::Level);
    if (!highest) throw RowException("Sequence contains no elements", 0, "Level");
    MaxLevel = highest->Level;
}

TbTalent::TbTalent(ConfigByteBuffer& buffer) : Table(buffer) {
    // Goes through the owned rows because the links must be written, and DataList hands out const
    // rows.
    for (const auto& owned : Rows()) {
        auto& talent = static_cast<Row&>(*owned);
        // A PreId of 0 marks the start of a chain, whose preTalentConfig stays null.
        if (talent.PreId == 0) continue;
        const Row* before = GetOrDefault(talent.PreId);
        if (!before)
            throw RowException("no talent has the Id " + std::to_string(talent.PreId), IndexOf(talent), "PreId");
        talent.preTalentConfig = before;
        // The lookup gave a const row, so the predecessor is fetched again in writable form. If
        // two talents share a PreId, the later one takes the forward link.
        static_cast<Row&>(*Rows()[IndexOf(*before)]).nextTalentConfig = &talent;
    }
    GroupBy(m_talentConfigTypeDic, DataList(), &Row::TalentType);
    RowGroups<int, Row> byLevel;
    GroupBy(byLevel, GroupOrEmpty(m_talentConfigTypeDic, kLeftTalent), &Row::RequireLevel);
    for (const auto& [level, talents] : byLevel)
        TalentLeftListData.push_back(talents);
}

const RowList<TalentConfig>* TbTalent::GetByTalentType(int talentType) const {
    return base::Find(m_talentConfigTypeDic, talentType);
}

base::OrderedMap<int, const TalentConfig*> TbTalent::GetRightTalentData() const {
    base::OrderedMap<int, const Row*> byLevel;
    for (const Row* talent : GroupOrEmpty(m_talentConfigTypeDic, kBigTalent))
        byLevel.emplace(talent->RequireLevel, talent);
    return byLevel;
}

const TalentConfig* TbTalent::GetNextBigTalent(int level) const {
    // Takes the first match in list order, which is the nearest level only while the rows ascend
    // by RequireLevel: with 5, 10 and 15, level 10 gives 15.
    return FirstWhere(GroupOrEmpty(m_talentConfigTypeDic, kBigTalent),
                      [&](const Row& talent) { return talent.RequireLevel > level; });
}

const TalentConfig* TbTalent::GetByTalentTypeAndLevel(int talentType, int level) const {
    return FirstWith(GroupOrEmpty(m_talentConfigTypeDic, talentType), &Row::RequireLevel, level);
}

} // namespace config

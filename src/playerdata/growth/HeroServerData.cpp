/*
 * Keeps the owned heroes as a list and as a map by id, and answers what each can do next as a set
 * of flags. The full list and later changes feed both containers, and DataUpdated passes the list
 * to the snapshot. SetData derives the worn hero and the display order from them; it runs at each
 * red dot calculation and when CurWearHero has nothing stored. Statuses are worked out at the time
 * of the call, except that the worn flag relies on the stored hero.
 */
#include "playerdata/growth/HeroServerData.h"

#include "config/content/HeroTables.h"
#include "playerdata/growth/StepCost.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void HeroServerData::hero(const Json& data) {
    _data = FromJson<Records<Hero>>(data);
    _dataDic = IndexBy(_data, &Hero::hero_id);
    _heroConfigs = Tb().TbHero->DataList();
    // Forgets the worn hero, so that the next CurWearHero looks it up in the new list.
    _CurWearHero = nullptr;
}

void HeroServerData::_hero(const Json& data) {
    for (const auto& changed : FromJson<Records<Hero>>(data)) {
        // List and map must both take the change: the worn hero is sought in the list, while
        // levels and statuses come from the map.
        UpsertBy(_data, &Hero::hero_id, changed);
        _dataDic[changed->hero_id] = changed;
    }
}

void HeroServerData::DataUpdated() {
    Snapshot().hero = _data;
}

FirstCalculators HeroServerData::AddFirstCalRedDot() {
    // A step's material comes and goes with replies of its own, so any of them can change what can be paid for.
    const base::Action<> calculate{this, &HeroServerData::OnCalRedDot};
    return {{EFirstType::Hero, calculate},     {EFirstType::Main, calculate},  {EFirstType::MainTo, calculate},
            {EFirstType::ItemCost, calculate}, {EFirstType::award, calculate}, {EFirstType::new_award, calculate}};
}

std::shared_ptr<Hero> HeroServerData::CurWearHero() {
    if (!_CurWearHero) SetData();
    return _CurWearHero;
}

std::shared_ptr<Hero> HeroServerData::GetHero(int heroId) const {
    return base::ValueOr(_dataDic, heroId);
}

bool HeroServerData::IsHeroGotLv(int heroId, int lv) const {
    // The map test comes first, because a hero that is not owned has no record to read a level
    // from.
    return IsHadHero(heroId) && GetHero(heroId)->level >= lv;
}

bool HeroServerData::IsHeroGotStar(int heroId, int targetStar) const {
    return IsHadHero(heroId) && GetHero(heroId)->star >= targetStar;
}

int HeroServerData::DiffLvStarUp(int heroId) const {
    const auto owned = GetHero(heroId);
    // A hero not owned counts as level 0 and star 0. If the next star requires level 20, level 15
    // gives 5; without a further star the answer is 0.
    const int level = owned ? owned->level : 0;
    const auto* next = Tb().TbHeroBreak->NextBreakLv(heroId, level, owned ? owned->star : 0);
    return next ? WrappingSub(next->LevelRequirement, level) : 0;
}

const config::HeroConfig* HeroServerData::GetHeroConfig(int heroId) {
    return Tb().TbHero->GetOrDefault(heroId);
}

// Worked out at each question: whether a step can be paid for changes with amounts that other blocks keep.
HeroServerData::EHeroStatus HeroServerData::GetHeroStatus(int heroId) const {
    return static_cast<EHeroStatus>(InternalGetHeroStatus(heroId));
}

void HeroServerData::SetData() {
    _CurWearHero = FindBy(_data, &Hero::bool_wear, true);
    // Owned heroes of equal level compare as equal, so the stable sort leaves them in their
    // previous order.
    std::ranges::stable_sort(_heroConfigs, [this](const auto* a, const auto* b) { return HeroConfigsSort(*a, *b); });
}

int HeroServerData::InternalGetHeroStatus(int heroId) const {
    const auto owned = GetHero(heroId);
    if (!owned) return None;
    // The flags add up: a worn hero that can pay for its next level ends with 1 + 2 + 4 + 8 = 15,
    // and with 7 when copies or material fall short.
    const int status = UnLock | (_CurWearHero && _CurWearHero->hero_id == heroId ? Equip : None);
    if (!GetHeroConfig(heroId)) return status;

    using Step = config::TbHeroUpgrade::EUpgradeStatus;
    const config::TbHeroUpgrade& levels = *Tb().TbHeroUpgrade;
    switch (levels.GetUpgradeStatus(heroId, owned->level, owned->star)) {
    case Step::CanUpdate:
        return status | ConfigUp |
               (CanPayStep(levels.GetHeroUpgradeConfig(heroId, owned->level), owned->amount) ? ResUp : None);
    case Step::CanBreak:
        return status | ConfigBreak |
               (CanPayStep(Tb().TbHeroBreak->GetByHeroIdAndStar(heroId, owned->star), owned->amount) ? ResBreak : None);
    case Step::Max: return status | Max;
    default: return status;
    }
}

bool HeroServerData::HeroConfigsSort(const config::HeroConfig& a, const config::HeroConfig& b) const {
    const auto first = GetHero(a.Id);
    const auto second = GetHero(b.Id);
    if (first && second) return first->level > second->level;
    return first || (!second && a.Id < b.Id);
}

void HeroServerData::OnCalRedDot() {
    SetData();
    const auto canGrow = [this](const auto* row) { return IsHeroBreak(row->Id) || IsHeroUpgrade(row->Id); };
    SetRedDot(ERedDotSingleType::Hero, std::ranges::any_of(_heroConfigs, canGrow));
}

} // namespace playerdata

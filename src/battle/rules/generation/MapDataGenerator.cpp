/*
 * Builds a stage as one list of objects to spawn. For a chapter the way is cut into areas of equal
 * length: PlanAreas gives them their types from the spawn ranges and the event queue, StageBuilder
 * fills them by type, and Create works out the positions, adds the finish line and sorts. The
 * run's MaxMeters must be set before that. The club boss's stage does without planner and builder,
 * as its event queue alone decides what each area holds.
 */
#include "battle/rules/generation/MapDataGenerator.h"

#include "base/Math.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/Settings.h"
#include "battle/rules/generation/ObjectUtil.h"
#include "config/ConfigUtil.h"
#include "config/content/ChapterTables.h"
#include "config/content/EnemyTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/util/Collections.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using namespace ObjectUtil;
using config::EnemyStatus;
using config::Tb;
using RangeQueue = std::queue<const config::ChapterSpawnConfig*>;

// The chapter's ordinary enemies, the frailest first.
std::vector<int> EnemiesByLife(RangeQueue ranges) {
    // The queue is a copy and is used up here, which leaves the caller's whole for PlanAreas. An
    // id is kept once, at its first appearance; equal lives keep that order, and an id without a
    // row sorts as life 0.
    std::vector<int> ids;
    for (; !ranges.empty(); ranges.pop())
        for (const auto& [total, id] : ranges.front()->WeightTuple)
            if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    std::ranges::stable_sort(ids, {}, [](int id) {
        const config::EnemyConfig* enemy = Tb().TbEnemy->GetOrDefault(id);
        return enemy ? AttributeOf(enemy->AttributeDict, AttrName::Life) : 0;
    });
    return ids;
}

std::vector<SpawnArea> PlanAreas(RangeQueue ranges, MapDataGenerator::EventQueue events, int maxMeters) {
    std::vector<SpawnArea> areas;
    int specialAreas = 0;
    // The division drops the remainder, so a last stretch shorter than AreaHeight gets no area.
    for (int index = 0; index < maxMeters / SpawnGrid::AreaHeight; ++index) {
        SpawnArea& area = areas.emplace_back(index);
        // RangeEnd is exclusive: an area that starts at 100 is past a range that ends at 100. The
        // loop may drop several ranges at once, when short ones end within a single area.
        while (!ranges.empty() && area.StartLogicalMeters >= ranges.front()->RangeEnd)
            ranges.pop();
        // Leaving here, before the event queue is touched, means that the first area uses up no
        // event.
        if (index == 0 || ranges.empty()) continue;
        area.Config = ranges.front();

        // One event goes to each area, and plain enemies follow once they run out. The event is
        // used up even where the boss rule below replaces it.
        area.Type = events.empty() ? SpawnAreaType::Enemy : events.front();
        if (!events.empty()) events.pop();

        // A boss or a warden stands alone, after an empty area that lets the player see it coming.
        const EnemyStatus status = area.Config->Status;
        // Counts boss and warden areas in a row. A boss range of three areas gives counts of 1, 2
        // and 3, which become empty, boss and empty; an area of another status sets the count back
        // to 0.
        specialAreas = status == EnemyStatus::Boss || status == EnemyStatus::Warden ? specialAreas + 1 : 0;
        if (specialAreas == 2)
            area.Type = status == EnemyStatus::Boss ? SpawnAreaType::Boss : SpawnAreaType::Warden;
        else if (specialAreas > 0)
            area.Type = SpawnAreaType::Empty;
    }
    return areas;
}

class StageBuilder {
public:
    // Places 0 and 1 of the list by life: the weak enemy is the chapter's frailest, the strong one
    // the next.
    explicit StageBuilder(const std::vector<int>& enemiesByLife)
        : m_weak(shell::ExtensionList::GetOrDefault(enemiesByLife, 0)),
          m_strong(shell::ExtensionList::GetOrDefault(enemiesByLife, 1)) {}

    Objects objects;

    void Fill(const SpawnArea& area) {
        namespace Hint = EntityAsset::GuideAsset;
        using enum SpawnAreaType;
        switch (area.Type) {
        case Empty:
        // These two get their objects in CreateAllianceBoss; in a chapter's stage such an area
        // stays empty.
        case CardSimple:
        case AllianceBoss: return;
        case Enemy: return AreaEnemy(area);
        case Card: return AreaEvent(area, SpawnObjectType::Card);
        case Store: return AreaEvent(area, SpawnObjectType::Store);
        case Transform: return AreaEvent(area, SpawnObjectType::Transform);
        case GuideStore: return AreaEvent(area, SpawnObjectType::Store, SpawnObjectGuideType::StoreWeapon);
        case Boss: return AreaBoss(area);
        case Warden: return AreaWarden(area);
        case GuideSlideMove: return AddHint(area, Hint::SlideMove);
        // From -2 to 2 only offset -1 is left free, which is the gap to slip through.
        case GuideAvoidSlime: AddEndLine(area, m_weak, {-2, 0, 1, 2}); return AddHint(area, Hint::AvoidSlime);
        case GuideAttackWeak:
            // Two strong enemies stand on either side of the weak one at offset 0.
            AddEndLine(area, m_strong, {2, -2, 1, -1});
            AddEndLine(area, m_weak, {0});
            return AddHint(area, Hint::AttackWeak);
        case KillEnemyDropReward:
            AddEndLine(area, m_weak, {-2, -1, 0, 1, 2});
            return AddHint(area, Hint::KillEnemyDropReward);
        case GuideWave:
            AddGuideDoors(area, {IntSetting(BasicName::BATTLE_GUIDE_WAVE_CARD_ID)}, SpawnObjectGuideType::None);
            return AddHint(area, Hint::CrossDoor);
        case GuideChooseRightDoor:
            AddGuideDoors(area,
                          {IntSetting(BasicName::BATTLE_GUIDE_COMBO_CARD_ID),
                           IntSetting(BasicName::BATTLE_GUIDE_NEGATIVE_CARD_ID)},
                          SpawnObjectGuideType::ChooseRightDoor);
            return AddHint(area, Hint::ChooseRightDoor);
        case SliverCoinAndEnemy:
            Add(RandomAssignCenterPosition(Coins(area, 3)));
            // A range without weights has no enemy to draw, so its area gets the coins alone.
            if (area.Config->WeightCount() > 0) Add(InternalGetEndEnemyObject(area));
        }
    }

private:
    void Add(Objects more) { std::ranges::move(more, std::back_inserter(objects)); }

    void AreaEnemy(const SpawnArea& area) {
        // Density is the number of objects wanted, capped at what an area holds. The end line is
        // served first and the centre gets the rest: were AreaWidth 5, a density of 8 would give 5
        // and 3.
        const int total = std::min(area.Config->Density, SpawnGrid::AreaMaxAmount);
        if (total <= 0) return;
        const int end = std::min(total, SpawnGrid::AreaWidth);
        Add(InternalGetEndEnemyObject(area, end));
        Add(RandomAssignCenterPosition(GetEnemyAndCoinList(area, total - end, SpawnGrid::AreaCenterCount)));
    }

    void AreaEvent(const SpawnArea& area, SpawnObjectType type, SpawnObjectGuideType guide = {}) {
        using namespace SpawnGrid;
        // The reference may dangle once Add makes the list grow, so the gate's fields are set
        // before anything else is added.
        SpawnObject& gate = objects.emplace_back(area, type);
        gate.RelativeMeters = EventPosition;
        gate.GuideType = guide;
        Add(InternalGetEndEnemyObject(area));
        const int total = Truncate(static_cast<float>(area.Config->Density) * EventDensityPercent);
        // AreaWidth is taken off for the end line, and the clamp keeps a thin area from asking for
        // a negative number: were AreaWidth 5, a scaled density of 3 would give 0 and not -2.
        const int center = base::Clamp(total - AreaWidth, 0, EventAreaCenterCount);
        Add(RandomAssignEventCenterPosition(GetEnemyAndCoinList(area, center, EventAreaCenterCount)));
    }

    void AreaBoss(const SpawnArea& area) { AddSpecial(area, SpawnObjectType::Boss, EnemyStatus::Boss); }
    void AreaWarden(const SpawnArea& area) { AddSpecial(area, SpawnObjectType::Warden, EnemyStatus::Warden); }
    void AddSpecial(const SpawnArea& area, SpawnObjectType type, EnemyStatus status) {
        objects.emplace_back(area, type).Detail = SpawnEnemyDetail{area.Config->SpecialEnemyId, 0, status};
    }

    void AddEndLine(const SpawnArea& area, int enemyId, std::initializer_list<int> offsets) {
        for (const int offset : offsets)
            objects.push_back(EndEnemy(area, enemyId, offset));
    }

    void AddGuideDoors(const SpawnArea& area, std::vector<int> cards, SpawnObjectGuideType guide) {
        SpawnObject& doors = objects.emplace_back(area, SpawnObjectType::Card);
        doors.RelativeMeters = SpawnGrid::GuideEventPosition;
        doors.GuideType = guide;
        doors.Detail = SpawnCardDetail{std::move(cards)};
    }

    void AddHint(const SpawnArea& area, const char* asset) {
        // A hint is an object of its own beside the area's enemies or doors, and carries only the
        // name of the asset to show.
        objects.emplace_back(area, SpawnObjectType::Guide).Detail = SpawnGuideDetail{asset};
    }

    // The tutorial's two enemies.
    int m_weak;
    int m_strong;
};

} // namespace

MapDataGenerator::EventQueue MapDataGenerator::GetEventQueueByBasic(std::string_view basicName) {
    EventQueue events;
    // The order of the setting is the order of the areas. In a chapter the first number goes to
    // area 1, because area 0 takes no event; in the club boss's stage it goes to area 0.
    for (const int number : ListSetting(basicName))
        events.push(config::ConfigUtil::ToEnum<SpawnAreaType>(number));
    return events;
}

std::vector<SpawnObject> MapDataGenerator::Create(RangeQueue configQueue, EventQueue eventQueue) {
    const int maxMeters = RoleData().RunData.MaxMeters;
    // Has to read configQueue before the next line moves it away.
    StageBuilder stage(EnemiesByLife(configQueue));
    for (const SpawnArea& area : PlanAreas(std::move(configQueue), std::move(eventQueue), maxMeters))
        stage.Fill(area);
    for (SpawnObject& object : stage.objects)
        object.CalculatePositionByArea();
    // Lies one metre past the run's length. It belongs to no area, so it is placed by metres,
    // after the loop that places the others by area.
    stage.objects.emplace_back(SpawnObjectType::FinishLine, maxMeters + 1).CalculatePositionByMeters();
    // The builder lists a gate before its end line and centre, whatever their metres, so the list
    // is put in order here. Objects at equal metres keep the order in which they were made.
    std::ranges::stable_sort(stage.objects, {}, &SpawnObject::Meters);
    // A member of a local object is not moved by a plain return, so the list would be copied
    // without this.
    return std::move(stage.objects);
}

std::vector<SpawnObject> MapDataGenerator::CreateAllianceBoss(EventQueue eventQueue) {
    Objects objects;
    // The index goes up with every event, so a type that has no branch below leaves an area's
    // length empty. The boss is placed at the start of its area, the gates at EventPosition within
    // theirs.
    for (int index = 0; !eventQueue.empty(); ++index, eventQueue.pop()) {
        const SpawnArea area(index, eventQueue.front());
        const int gateMeters = area.StartLogicalMeters + SpawnGrid::EventPosition;
        if (area.Type == SpawnAreaType::Store)
            objects.emplace_back(SpawnObjectType::Store, gateMeters).AreaIndex = index;
        else if (area.Type == SpawnAreaType::CardSimple)
            objects.emplace_back(SpawnObjectType::Card, gateMeters).AreaIndex = index;
        else if (area.Type == SpawnAreaType::AllianceBoss)
            objects.emplace_back(SpawnObjectType::Enemy, area.StartLogicalMeters).Detail =
                SpawnEnemyDetail{IntSetting(BasicName::ALLIANCE_BOSS_ENEMY_ID), 0, EnemyStatus::Boss};
    }
    for (SpawnObject& object : objects)
        object.CalculatePositionByMeters();
    return objects;
}

} // namespace battle

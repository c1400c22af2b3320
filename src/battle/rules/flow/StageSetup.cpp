/*
 * Turns a battle request into a filled run and its first entities. CanSetUp is asked first and
 * checks the config rows that the stage rests on. BuildBattleData then fills the run behind
 * RoleData(), with the stage's objects going into its spawn queue or, for tower defence, into a
 * list of its own. The Spawn functions place the hero and his company, reading the play mode from
 * BattleRequest().
 */
#include "battle/rules/flow/StageSetup.h"

#include "battle/entities/managers/BarManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/Settings.h"
#include "battle/rules/generation/MapDataGenerator.h"
#include "battle/rules/generation/StoreDataGenerator.h"
#include "battle/rules/generation/TDMapGenerator.h"
#include "config/content/ChapterTables.h"
#include "config/content/DefenceTables.h"
#include "config/content/ProgressTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/ConfigComponent.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "server/routing/MainServerData.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace battle::StageSetup {
namespace {

using config::Tb;
using MapDataGenerator::GetEventQueueByBasic;

// Both BuildStage and WhyNot use this id, so that the terrain checked is the one that is set.
constexpr int kAllianceBossTerrain = 1;
constexpr float kAllianceBossRunOut = 7.2f;

// Appends behind what the queue already holds, in the order given.
void Enqueue(BattleRoleData& run, std::vector<SpawnObject> objects) {
    std::ranges::move(objects, std::back_inserter(run.RunData.SpawnQueue));
}

void BuildChapter(BattleRoleData& run, int chapter, std::string_view sequence) {
    // Comes before the stage is generated, because MapDataGenerator::Create reads the run's length
    // from RunData.MaxMeters.
    run.SetChapterRelatedData(chapter);
    if (auto ranges = Tb().TbChapterSpawn->GetSpawnRangeQueue(chapter))
        Enqueue(run, MapDataGenerator::Create(*std::move(ranges), GetEventQueueByBasic(sequence)));
}

// A chapter's lessons are only given until it has been won.
std::string MainlineSequence(int chapter) {
    // Without the server's data the player counts as standing at chapter 1. Lessons need the
    // requested chapter to be the one he stands at and the basic table to hold a sequence for it:
    // a player at chapter 5 who replays chapter 2 gets the common sequence.
    const auto& main = server::Block<server::MainServerData>().ReadData();
    const std::string lessons = BasicName::GetGuideEventSequence(chapter);
    const bool teaches = chapter == (main ? main->chapter : 1) && Tb().TbBasic->GetOrDefault(lessons);
    return teaches ? lessons : BasicName::BATTLE_EVENT_SEQUENCE;
}

void BuildStage(BattleRoleData& run, const BattleInterfaceData& request) {
    switch (request.BattleType) {
    case EBattleType::Mainline:
        run.SilverCoin.SetValue(IntSetting(BasicName::BATTLE_SILVER_COIN_INITIAL_VALUE));
        return BuildChapter(run, request.ChapterId, MainlineSequence(request.ChapterId));
    case EBattleType::Challenge:
        run.SilverCoin.SetValue(IntSetting(BasicName::BATTLE_SILVER_COIN_INITIAL_VALUE));
        run.ChapterChallengeId = request.ChapterChallengeId;
        run.ChapterChallengeCfg = Tb().TbChapterChallenge->GetOrDefault(request.ChapterChallengeId);
        if (run.ChapterChallengeCfg)
            BuildChapter(run, run.ChapterChallengeCfg->Chapter, BasicName::BATTLE_EVENT_SEQUENCE);
        return;
    case EBattleType::AllianceBoss:
        run.SilverCoin.SetValue(IntSetting(BasicName::ALLIANCE_BOSS_INIT_SILVER));
        run.SetTerrainData(kAllianceBossTerrain);
        Enqueue(run, MapDataGenerator::CreateAllianceBoss(
                         GetEventQueueByBasic(BasicName::BATTLE_ALLIANCE_BOSS_EVENT_SEQUENCE)));
        // The run's length follows from the last object queued: at a PositionY of 100 it is 107,
        // as 107.2 is rounded down. With an empty queue MaxMeters keeps its value.
        if (const auto& queue = run.RunData.SpawnQueue; !queue.empty())
            run.RunData.MaxMeters = base::FloorToInt(queue.back().PositionY + kAllianceBossRunOut);
        return;
    case EBattleType::TowerDefence:
        run.TDChapterId = request.TDChapterId;
        run.TDChapterCfg = Tb().TbTDChapter->GetOrDefault(request.TDChapterId);
        // Tower defence fills TDData.SpawnList and leaves the run's SpawnQueue alone.
        TDMapGenerator::Create(request.TDChapterId, run.TDData.SpawnList);
        if (run.TDChapterCfg) run.SetTerrainData(run.TDChapterCfg->TerrainId);
        return;
    case EBattleType::Unknown: return;
    }
}

// `tables` arrives with the files that led to this terrain, and its own is added last. For a
// challenge the list ends up as tolv_tbchapterchallenge, tolv_tbchapter, tolv_tbterrain; any of
// these may hold the wrong reference, so CanSetUp hands all of them to TakeBack.
std::optional<Fault> TerrainFault(int terrain, std::string_view whose, std::vector<std::string> tables) {
    if (Tb().TbTerrain->GetOrDefault(terrain)) return std::nullopt;
    tables.emplace_back("tolv_tbterrain");
    return Fault{fmt::format("{} lies in the terrain {}, which TbTerrain does not have", whose, terrain),
                 std::move(tables)};
}

std::optional<Fault> ChapterFault(int chapter, std::vector<std::string> tables) {
    tables.emplace_back("tolv_tbchapter");
    const config::ChapterConfig* row = Tb().TbChapter->GetOrDefault(chapter);
    // With no chapter row there is no terrain to look at, so the fault stops at the chapter's
    // table.
    if (!row) return Fault{fmt::format("the chapter {} is no row of TbChapter", chapter), std::move(tables)};
    return TerrainFault(row->TerrainId, fmt::format("the chapter {}", chapter), std::move(tables));
}

} // namespace

// What BuildStage looks up, and the terrain manager then needs.
std::optional<Fault> WhyNot(const BattleInterfaceData& request) {
    switch (request.BattleType) {
    case EBattleType::Mainline: return ChapterFault(request.ChapterId, {});
    case EBattleType::Challenge:
        if (const auto* challenge = Tb().TbChapterChallenge->GetOrDefault(request.ChapterChallengeId))
            return ChapterFault(challenge->Chapter, {"tolv_tbchapterchallenge"});
        return std::nullopt;
    case EBattleType::AllianceBoss: return TerrainFault(kAllianceBossTerrain, "the club boss", {});
    case EBattleType::TowerDefence:
        if (const auto* chapter = Tb().TbTDChapter->GetOrDefault(request.TDChapterId))
            return TerrainFault(chapter->TerrainId, fmt::format("the defence chapter {}", chapter->Id),
                                {"tolv_tbtdchapter"});
        return std::nullopt;
    case EBattleType::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

// The request is taken by value, so that the task has its own copy across the frames it may wait;
// a reference could dangle by then.
base::Task<bool> CanSetUp(BattleInterfaceData request) {
    config::ConfigComponent& config = *startup::GameEntry::Config();
    // Tables on their way back ask for a moment's patience; the request is then set up from them.
    while (config.TakingBack())
        co_await engine::Time::NextFrame();
    const std::optional<Fault> fault = WhyNot(request);
    if (!fault) co_return true;
    startup::Logger::Error("The run cannot be set up: " + fault->why);
    if (!co_await config.TakeBack(fault->tables, fault->why))
        ui::UIExtension::OpenTips("The battle could not be loaded.", true);
    // False also after a successful TakeBack, as this request has not been checked against the
    // restored tables.
    co_return false;
}

void BuildBattleData() {
    BattleRoleData& run = RoleData();
    const BattleInterfaceData& request = BattleRequest();
    run.InitData();
    run.InitAvatar();
    run.BattleType = request.BattleType;
    run.PlayMode = request.PlayMode;
    BuildStage(run, request);
    PlayerCalculator::ProcessOutside();
    PlayerCalculator::RefreshWeapon();
    StoreDataGenerator::InitRefresh();
}

void SpawnOpeningDoors() {
    // Placed by metres, since the doors belong to no area, and handed straight to the node manager
    // without passing through the SpawnQueue.
    const auto doors = std::make_shared<SpawnObject>(SpawnObjectType::Card, -100);
    doors->Detail = SpawnCardDetail{{1, 2}};
    doors->CalculatePositionByMeters();
    Entities().Node->Spawn(doors);
}

base::Task<> SpawnHero() {
    const EPlayMode mode = BattleRequest().PlayMode;
    const float y = mode == EPlayMode::Run ? -10 : mode == EPlayMode::TowerDefence ? -1 : 0;
    co_await Entities().Player->SpawnPlayerEntityLogic({0, y, 0}, mode);
    // Follows the await, so that the hero's spawning has finished before his bar is asked for.
    Entities().Bar->SpawnPlayerHealthBar();
}

base::Task<> SpawnParty() {
    PlayerManager& players = *Entities().Player;
    // Each step is awaited before the next begins, so the hero is there before his elf and his
    // transformation are asked for. Only tower defence has a fence to wait for.
    co_await SpawnHero();
    co_await players.SpawnPlayerElf();
    co_await players.PreloadPlayerTransform();
    if (BattleRequest().PlayMode == EPlayMode::TowerDefence) co_await players.SpawnFence();
}

} // namespace battle::StageSetup

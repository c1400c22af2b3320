/*
 * Runs the generators of stages, defence waves, card deals and shop offers on the game's tables
 * and checks the rules their results keep. The generators read the role data and the text
 * settings, so tests set these first, sometimes bending table rows, and then generate. Where the
 * draw is random, a test either repeats it many times and looks at all that turned up, or sets the
 * weights so that hardly any other result is possible.
 */
#include "battle/rules/data/Settings.h"
#include "battle/rules/flow/StageSetup.h"
#include "battle/rules/generation/CardDataGenerator.h"
#include "battle/rules/generation/MapDataGenerator.h"
#include "battle/rules/generation/StoreDataGenerator.h"
#include "battle/rules/generation/TDMapGenerator.h"
#include "config/content/CardTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/WeaponTables.h"
#include "tests/battle/RulesTest.h"
#include "tools/drive/Game.h"

namespace {

using namespace battle;
using config::Tb;
using testing::ElementsAre;
using Type = SpawnObjectType;

struct GenerationTest : tests::RulesTest {
    static std::vector<SpawnObject> Stage(int chapter, std::string_view sequence) {
        // Comes first, because it sets the chapter's values in the role data, such as the length
        // of the run, that belong to the stage built next.
        RoleData().SetChapterRelatedData(chapter);
        return MapDataGenerator::Create(*Tb().TbChapterSpawn->GetSpawnRangeQueue(chapter),
                                        MapDataGenerator::GetEventQueueByBasic(sequence));
    }

    static std::vector<int> MetersOf(const std::vector<SpawnObject>& stage, Type type) {
        std::vector<int> meters;
        for (const SpawnObject& object : stage)
            if (object.Type == type) meters.push_back(object.Meters);
        return meters;
    }

    // Gathers the cards of 300 deals of twelve. A card missing from the result was therefore as
    // good as certainly barred, not merely unlucky.
    static std::set<int> CardsSeen() {
        std::set<int> seen;
        for (int deal = 0; deal < 300; ++deal)
            for (const int card : CardDataGenerator::GetGenerator()(12, CardDataGenerator::Lottery))
                seen.insert(card);
        return seen;
    }

    static int GridOffers() {
        return static_cast<int>(std::ranges::count_if(RoleData().SaleObjectList, [](const auto& offer) {
            return offer->ObjectType == EBattleStoreSaleObjectType::Grid;
        }));
    }
};

TEST_F(GenerationTest, EveryChapterIsInOrderWithOneThingToACellClearGatesAndABossBeforeTheFinish) {
    for (const config::ChapterConfig* chapter : Tb().TbChapter->DataList()) {
        SCOPED_TRACE(chapter->Id);
        const auto stage = Stage(chapter->Id, "battle_event_sequence");
        EXPECT_TRUE(std::ranges::is_sorted(stage, {}, &SpawnObject::PositionY));
        EXPECT_GE(stage.front().Meters, 8);
        EXPECT_THAT(MetersOf(stage, Type::FinishLine), ElementsAre(RoleData().RunData.MaxMeters + 1));
        // The finish line comes last, so the boss is the entry just before it.
        EXPECT_EQ(stage[stage.size() - 2].Type, Type::Boss);

        std::set<std::pair<int, int>> cells;
        for (const SpawnObject& object : stage)
            EXPECT_TRUE(cells.emplace(object.Meters, object.Offset).second) << object.ToString();
        // The gate itself is one of the cells counted, so a count of 1 means that nothing else
        // lies on its meter or on those next to it.
        for (const int gate : MetersOf(stage, Type::Store))
            EXPECT_EQ(std::ranges::count_if(cells, [&](auto cell) { return std::abs(cell.first - gate) <= 1; }), 1);
    }
}

TEST_F(GenerationTest, TheSequenceNamesTheAreasFromTheSecondOnAndAWardensRangeUsesUpItsEntries) {
    // The warden's range is the areas 10 and 11.
    SetText("battle_event_sequence", "[6,99,10,0,0,0,0,0,0,3,3,2]");
    // Areas are 8 meters long and entry 0 belongs to area 1. The 6 gives the slimes of area 1, the
    // unknown 99 leaves area 2 empty, and the 10 puts the store at 3 * 8 + 1 = 25. The two 3s fall
    // to areas 10 and 11 and are used up by the warden at 88. The last entry then makes the cards
    // of area 12, at 12 * 8 + 1 = 97.
    const auto stage = Stage(1, "battle_event_sequence");
    std::vector<int> lanes;
    for (const SpawnObject& object : stage) {
        if (object.AreaIndex == 1 && object.Type == Type::Enemy) {
            EXPECT_EQ(object.DetailAs<SpawnEnemyDetail>()->EnemyId, kSlime);
            lanes.push_back(object.Offset);
        }
        EXPECT_NE(object.AreaIndex, 2);
        EXPECT_EQ(object.GuideType == SpawnObjectGuideType::StoreWeapon, object.Type == Type::Store);
    }
    EXPECT_THAT(lanes, ElementsAre(-2, 0, 1, 2));
    EXPECT_THAT(MetersOf(stage, Type::Store), ElementsAre(25));
    EXPECT_THAT(MetersOf(stage, Type::Warden), ElementsAre(88));
    EXPECT_THAT(MetersOf(stage, Type::Card), ElementsAre(97));
}

TEST_F(GenerationTest, LessonsAreLaidOnlyInTheCurrentChapterAndTheClubBossRunEndsPastItsBoss) {
    const auto load = [] {
        // Building adds to the queue, so what an earlier load left there must go first or it would
        // be counted again.
        RoleData().RunData.SpawnQueue.clear();
        StageSetup::BuildBattleData();
        return std::ranges::count(RoleData().RunData.SpawnQueue, Type::Guide, &SpawnObject::Type);
    };
    BattleInterfaceData& request = BattleRequest();
    request.Clear();
    request.SetMainline(1);
    EXPECT_GT(load(), 0);
    // The request still asks for chapter 1 while the player has moved on to 2.
    drive::SetField(driver, "chapter", 2);
    EXPECT_EQ(load(), 0) << "a chapter already won is played without its lessons";

    SetText("battle_alliance_boss_event_sequence", "[3,0,0,0,0,0,0,0,0,0,0,0,0,13]");
    request.Clear();
    request.SetAllianceBoss();
    load();
    EXPECT_EQ(RoleData().RunData.MaxMeters, 100); // the boss at meter 104, 93.6 units, and 7.2 beyond
    EXPECT_EQ(RoleData().SilverCoin.Value(), IntSetting(BasicName::ALLIANCE_BOSS_INIT_SILVER));
}

TEST_F(GenerationTest, TheClubBossAndTheDefenceWavesFollowTheirTables) {
    using enum SpawnAreaType;
    const auto stage =
        MapDataGenerator::CreateAllianceBoss(MapDataGenerator::EventQueue({Store, Enemy, CardSimple, AllianceBoss}));
    EXPECT_THAT(MetersOf(stage, Type::Store), ElementsAre(1));
    EXPECT_THAT(MetersOf(stage, Type::Card), ElementsAre(17));
    // The club boss is of the type Enemy and is told apart by its status. It is the only one of
    // that type here, at 3 * 8 = 24, so the area named Enemy adds none.
    EXPECT_THAT(MetersOf(stage, Type::Enemy), ElementsAre(24));
    EXPECT_EQ(stage.back().DetailAs<SpawnEnemyDetail>()->Status, config::EnemyStatus::Boss);

    std::vector<TDSpawnEnemy> waves;
    TDMapGenerator::Create(1, waves);
    EXPECT_EQ(std::ranges::count(waves, 2, &TDSpawnEnemy::Wave), 8 + 3);
    EXPECT_TRUE(std::ranges::is_sorted(waves, {}, [](const auto& enemy) { return std::pair(enemy.Wave, enemy.Time); }));
    // The list still holds the waves of the first call, and an unknown id has to leave it empty
    // rather than as it was.
    TDMapGenerator::Create(404, waves);
    EXPECT_TRUE(waves.empty());
}

TEST_F(GenerationTest, CardsNeedTheirWeaponItsLevelTheirForerunnerAndRoom) {
    using testing::Contains, testing::Not;
    constexpr int kWave = 1, kTwinWaves = 6, kMightySword = 80001, kShatteringSword = 80003;
    BattleRoleData& run = RoleData();
    run.SceneExistCard.clear();
    EXPECT_THAT(CardsSeen(), testing::AllOf(Contains(kWave), Not(Contains(kTwinWaves)), Not(Contains(kMightySword))));

    // This 80001 is a row of the weapon table. The card kMightySword has the same number but is a
    // separate row, which becomes available through this weapon.
    run.AddWeapon2(0, 0, &Tb().TbWeaponMerge->Get(80001));
    run.CurrentCard.push_back(&Tb().TbCard->Get(kWave));
    // Holding the first wave card takes it out of the deals and opens the one that builds on it.
    // The shattering sword still lacks the weapon level, which is raised below.
    EXPECT_THAT(CardsSeen(), testing::AllOf(Not(Contains(kWave)), Contains(kTwinWaves), Contains(kMightySword),
                                            Not(Contains(kShatteringSword))));

    run.OutsideWeaponLevel[8] = 3;
    // Cards lying on the track count against the limit like those already held, so this one has no
    // room left.
    run.SceneExistCard[kTwinWaves] = Tb().TbCard->Get(kTwinWaves).MaxAmount;
    Bend(Tb().TbCard->Get(kMightySword)).ExclusionCard = kWave;
    EXPECT_THAT(CardsSeen(),
                testing::AllOf(Contains(kShatteringSword), Not(Contains(kTwinWaves)), Not(Contains(kMightySword))));
}

TEST_F(GenerationTest, DoorsPairAGoodCardWithABadOneAndADealKeepsToTheLimits) {
    const auto draw = CardDataGenerator::GetGenerator();
    std::set<bool> firstIsBad;
    for (int deal = 0; deal < 50; ++deal) {
        const std::vector<int> doors = draw(2, CardDataGenerator::CardDoor);
        // Exactly one of the two is negative. Which side it stands on varies, as the set of both
        // values shows after the loop.
        EXPECT_NE(Tb().TbCard->Get(doors.at(0)).IsNegative, Tb().TbCard->Get(doors.at(1)).IsNegative);
        firstIsBad.insert(Tb().TbCard->Get(doors[0]).IsNegative);
    }
    EXPECT_EQ(firstIsBad.size(), 2u);

    // Asks for far more than there is: the deal ends when the cards run out, having given each one
    // exactly as often as its limit allows.
    const std::vector<int> all = draw(1000, CardDataGenerator::Lottery);
    for (const int card : all) {
        EXPECT_FALSE(Tb().TbCard->Get(card).IsNegative);
        EXPECT_EQ(std::ranges::count(all, card), Tb().TbCard->Get(card).MaxAmount);
    }
}

TEST_F(GenerationTest, AfterTheFallbackGaveADoorThePreferenceTurnsAwayFromWhatItGave) {
    // Only these five are left. The good X is all but sure to be drawn again and refused until the bad B1 takes it off
    // the table; a door that the bad pool gave in place of the good one is then followed by a good one, Y, not by B2.
    struct Card {
        int id;
        bool bad;
        int weight, most = 1, excludes = 0;
    };
    const Card cards[] = {
        {1, false, 1'000'000, 2}, {2, false, 1}, {51, true, 1'000'000'000}, {52, true, 100'000, 1, 1}, {53, true, 1}};
    // A limit of 0 takes every card out of the draw; the loop below lets five of them back in.
    for (const config::CardConfig* row : Tb().TbCard->DataList())
        Bend(*row).MaxAmount = 0;
    for (const Card& card : cards) {
        config::CardConfig& row = Bend(Tb().TbCard->Get(card.id));
        std::tie(row.IsNegative, row.Weights, row.MaxAmount, row.ExclusionCard) =
            std::tuple(card.bad, card.weight, card.most, card.excludes);
        // Without a weapon or a forerunner to wait for, only weight, limit and exclusion decide.
        row.EquipmentId = row.UnlockCard = 0;
    }
    RoleData().CurrentCard.clear();
    RoleData().SceneExistCard.clear();

    std::set<std::vector<int>> deals;
    for (int deal = 0; deal < 30; ++deal)
        deals.insert(CardDataGenerator::GetGenerator()(4, CardDataGenerator::CardDoor));
    // Card 1 is X, 2 is Y, 52 is B1 and 53 is B2, while 51 outweighs the other bad ones and fills
    // the first bad door. The first pair may stand either way round, then 52 comes in for the
    // refused X and 2 follows. The set folds thirty deals into these two.
    EXPECT_THAT(deals, ElementsAre(ElementsAre(1, 51, 52, 2), ElementsAre(51, 1, 52, 2)));
}

TEST_F(GenerationTest, TheStoreSellsOwnedWeaponsAndAtMostOnePieceOfBag) {
    BattleRoleData& run = RoleData();
    const auto stock = [](const char* weights) {
        SetText("battle_store_refresh_weight", weights);
        // The weights are read here, so a new text has no effect on the shop until this call.
        StoreDataGenerator::InitRefresh();
    };
    run.OutsideActiveWeapon = {7};
    stock("[100000,1]");
    StoreDataGenerator::Refresh();
    // The first weight belongs to the piece of bag. At 100000 to 1 nearly every draw would be one,
    // yet a single piece is offered and the rest are weapons.
    EXPECT_EQ(GridOffers(), 1);
    EXPECT_EQ(run.SaleObjectList.at(2)->WeaponMergeId, 70001);

    StoreDataGenerator::Refresh({.LevelTwoWeapon = true, .Grid = true});
    EXPECT_EQ(run.SaleObjectList.at(0)->WeaponMergeId, 70002);
    EXPECT_EQ(GridOffers(), 1);

    // As many entries as the bag can ever hold leave nothing to enlarge, so no piece is offered
    // despite its weight.
    run.CurrentMergeList.assign(BattleRoleData::MaxBagCount, &Tb().TbWeaponMerge->Get(70001));
    StoreDataGenerator::Refresh();
    EXPECT_EQ(GridOffers(), 0);

    // Without a weapon to draw, it stops instead of drawing for ever.
    run.CurrentMergeList.clear();
    stock("[5,0]");
    StoreDataGenerator::Refresh();
    // Weapons now weigh 0 and the piece of bag may appear once, so the list ends after that one
    // offer.
    EXPECT_EQ(run.SaleObjectList.size(), 1u);
}

} // namespace

/*
 * Sends the hero up the road and checks what he meets there: pickups, doors, the store gate, the
 * forms he turns into and the ground itself. Most tests spawn a thing some way ahead, steer him if
 * the side matters, let game time pass until he has reached it, and then compare the run's data
 * and the entities still shown with what the tables say.
 */
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/entities/managers/TerrainManager.h"
#include "battle/entities/player/PlayerSkinHelper.h"
#include "battle/entities/player/PlayerTransformEntityLogic.h"
#include "battle/entities/track/NodeEntities.h"
#include "battle/entities/track/SceneItemEntity.h"
#include "battle/entities/track/TerrainEntity.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/content/CardTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/HeroTables.h"
#include "config/loading/GameTables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Label.h"
#include "framework/event/EventComponent.h"
#include "tests/battle/ArenaTest.h"

#include <ranges>

namespace tests {
namespace {

using namespace battle;
using TrackTest = ArenaTest;

TEST_F(TrackTest, EachPickupGivesWhatItsRowSays) {
    Writeable<int>& hp = Hero().PlayerData()->CurHp;
    const int max = hp.Value();
    const struct {
        int item;
        const Writeable<int>& counter;
        int least, most;
    } cases[] = {
        {10001, RoleData().SilverCoin, 1, 1},          {10002, RoleData().SilverCoin, 2, 5},
        {40001, RoleData().GoldCoin, 10, 20},          {20001, hp, max * 15 / 100 - 1, max * 15 / 100},
        {20002, hp, max * 5 / 100 - 1, max * 5 / 100},
    };
    for (const auto& each : cases) {
        // Half health leaves room for the full heal. The limits let a heal come out one lower
        // through rounding: with a maximum of 110, 15 percent is 16, and 15 passes too.
        hp.SetValue(max / 2);
        const int before = each.counter.Value();
        Entities().SceneItem->Spawn(Ahead(1.5f, SpawnObjectType::SilverCoin, SpawnBattleItemDetail{each.item}));
        driver.Wait(1.2f);
        EXPECT_THAT(each.counter.Value() - before, testing::AllOf(testing::Ge(each.least), testing::Le(each.most)))
            << each.item;
        EXPECT_TRUE(Shown<SceneItemEntityLogic>().empty()) << each.item;
    }
}

TEST_F(TrackTest, DropsTakeTheFirstFreeRowOfSevenAndWhatIsLeftBehindGoes) {
    Hero().isPauseMove = true;
    // The rows lie 0.9 apart. This is the first at or above the hero, and the drops are expected
    // from the next one on.
    const float row = std::ceil(Hero().Position().y / 0.9f);
    for (int drop = 0; drop < 8; ++drop) {
        Entities().SceneItem->SpawnBattleItem({1.64f, row * 0.9f, 0}, 10001);
        driver.Wait(0.4f);
    }
    const auto items = Shown<SceneItemEntityLogic>();
    // Eight drops at one spot fill seven rows; the eighth finds none free and is not shown.
    ASSERT_EQ(items.size(), 7u);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_NEAR(items[i]->Position().y, (row + 1 + static_cast<float>(i)) * 0.9f, 1e-3);

    // This puts item 2 at 10.1 behind the hero and item 3, one row higher, at 9.2. The first three
    // go and four stay, so the limit lies between those two distances.
    Entities().SceneItem->OnPlayerMarching(items[2]->Position().y + 10.1f);
    EXPECT_EQ(Shown<SceneItemEntityLogic>().size(), 4u);
}

TEST_F(TrackTest, OneDoorOfARowGivesItsCardAndEveryDoorReleasesItsOwnOnce) {
    std::vector<int> released;
    // Declared after the list that the listener fills, the scope is destroyed before it.
    const base::Scope listening;
    startup::GameEntry::Event()->Subscribe<CardReleaseEvent>(
        {listening, [&](const CardReleaseEvent& event) { released.push_back(event.CardId); }});
    const struct {
        const char* way;
        float x;
        std::vector<int> cards;
        int taken;
    } cases[] = {
        {"the only door", 1.6f, {1}, 1},          {"the right door", 1, {2, 51}, 51},
        {"along the edge", -2.05f, {3, 52}, 3},   {"into the post between", 0, {4, 5}, 0},
        {"the middle of three", 0, {2, 3, 4}, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        const std::size_t held = RoleData().CurrentCard.size();
        released.clear();
        SteerTo(each.x);
        Entities().Node->Spawn(Ahead(2, SpawnObjectType::Card, SpawnCardDetail{each.cards}));
        driver.Wait(2);
        // Exactly one card joins the hand, however many doors the row has. A 0 under taken means
        // that either neighbour of the post will do, so only the count is checked then.
        ASSERT_EQ(RoleData().CurrentCard.size(), held + 1);
        if (each.taken != 0) EXPECT_EQ(RoleData().CurrentCard.back()->Id, each.taken);

        driver.Until([] { return Shown<NodeEntityLogicBase>().empty(); }, "the row to fall behind", 7);
        // One more frame, in which the last release can still be heard.
        driver.Step();
        EXPECT_THAT(released, testing::UnorderedElementsAreArray(each.cards));
    }
}

// The narrowest door, three to a row, and the smallest that its name may shrink to: no word of any card is broken.
TEST_F(TrackTest, EveryCardNameFitsADoorOfARowOfThree) {
    Entities().Node->Spawn(Ahead(4, SpawnObjectType::Card, SpawnCardDetail{{1, 2, 3}}));
    driver.Until([] { return Shown<NodeCardEntityLogic>().size() == 3; }, "the doors", 2);
    const auto& title = base::Deref(Shown<NodeCardEntityLogic>().at(0)->GetComponentInChildren<engine::Label>());
    engine::TextStyle smallest = title.style;
    // At the smallest size and without wrapping, the measured width is that of the whole word on
    // one line; a word wider than the title would have to be broken on the door.
    smallest.size = smallest.minSize;
    smallest.wrap = false;
    for (const config::CardConfig* card : config::Tb().TbCard->DataList())
        for (const auto word : std::views::split(card->Name, ' ')) {
            engine::TextBlock block;
            block.Set(std::string_view(word.begin(), word.end()), smallest);
            EXPECT_LE(block.Measure().x, title.GetNode()->Size().x) << card->Name;
        }
}

TEST_F(TrackTest, TheStoreGateOpensTheBag) {
    SteerTo(2.05f);
    Entities().Node->Spawn(Ahead(2, SpawnObjectType::Store));
    driver.UntilForm("UIBattleStoreBag2Form", 3);
    EXPECT_TRUE(RoleData().IsInShop);
}

TEST_F(TrackTest, EveryFormClearsARoadAndGivesTheHeroBack) {
    for (const config::HeroConfig* form : config::Tb().TbHero->DataList()) {
        SCOPED_TRACE(form->Name);
        // Set before the gate is spawned, since it decides which form the hero takes there.
        RoleData().PlayerTransformConfig = form;
        const int kills = RoleData().TotalKillCount();
        Entities().Node->Spawn(Ahead(2, SpawnObjectType::Transform));
        driver.Until([] { return !Shown<PlayerTransformEntityLogic>().empty(); }, "the form", 5);
        EXPECT_TRUE(Shown<MoveDoorEntityLogic>().empty());
        EXPECT_TRUE(Hero().Skin()->IsSkinSkinDisabled());

        // Duration is in milliseconds, while the driver waits in seconds.
        driver.Wait(static_cast<float>(form->Duration) / 1000);
        EXPECT_GE(RoleData().TotalKillCount() - kills, 15);
        driver.Until([] { return Shown<PlayerTransformEntityLogic>().empty(); }, "its end", 2);
        EXPECT_FALSE(Hero().Skin()->IsSkinSkinDisabled());
        // Enemies left over could otherwise still be killed in the next round and count for the
        // wrong form.
        for (EnemyEntityLogic* survivor : Shown<EnemyEntityLogic>())
            survivor->Close();
    }
}

TEST_F(TrackTest, TheGroundKeepsUpWithoutGapsAndItsBlockHoldsTheHero) {
    driver.Wait(20);
    std::vector<float> tiles;
    for (const TerrainEntityLogic* tile : Shown<TerrainEntityLogic>())
        tiles.push_back(tile->Position().y - Hero().Position().y);
    std::ranges::sort(tiles);
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_LT(tiles.front(), -7);
    EXPECT_GT(tiles.back(), 12);
    // Seven tiles have six steps between them, so tiles laid edge to edge span six heights; a gap
    // among them would make it more.
    EXPECT_LE(tiles.back() - tiles.front(), 6 * TerrainManager::TerrainHeight);

    SteerTo(2.5f);
    EXPECT_NEAR(Hero().Position().x, 1.75f, 0.05f);
}

TEST_F(TrackTest, AnOddTerrainRowStillLoadsAndAMissingOneFails) {
    TerrainManager& terrain = *Entities().Terrain;
    // Takes the old tiles away and sets the row before SpawnTerrain, so that what is shown
    // afterwards comes from the new row alone.
    const auto respawn = [&](const config::TerrainConfig* row) {
        terrain.OnDisable();
        for (TerrainEntityLogic* tile : Shown<TerrainEntityLogic>())
            tile->Close();
        RoleData().TerrainCfg = row;
        terrain.SpawnTerrain();
        driver.Wait(0.3f);
    };
    // The run holds a mere pointer to these rows, so they are declared outside the loop and
    // outlive each respawn in it.
    config::TerrainConfig bare, repeated;
    repeated.RandomList = {{"ground_desert_1", ""}, {"ground_desert_1", ""}};
    // A row with nothing filled in falls back to the meadow road, and one that lists the same
    // ground twice still loads it.
    for (const auto& [row, sprite] :
         {std::pair(&bare, "ground_meadow_road"), std::pair(&repeated, "ground_desert_1")}) {
        respawn(row);
        ASSERT_TRUE(terrain.IsReady());
        EXPECT_EQ(Shown<TerrainEntityLogic>()[0]->GetComponent<engine::SpriteRenderer>()->ShownSprite(), sprite);
    }
    respawn(nullptr);
    EXPECT_TRUE(terrain.HasFailed());
}

} // namespace
} // namespace tests

/*
 * Plays the hero through small battle scenes and checks how he moves, strikes, heals, dies and
 * leaves the track. A test sets attributes or health, places a slime if it needs one, lets the
 * driver advance the game, then reads the hero's state, position and the entities on show.
 * Attributes are set before the hero is refreshed or respawned, and anything spawned is waited for
 * before it is used.
 */
#include "battle/entities/base/EffectEntity.h"
#include "battle/entities/base/FsmBehaviour.h"
#include "battle/entities/bullets/PlayerWaveBulletEntityLogic.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/BarManager.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/BarEntities.h"
#include "battle/entities/player/PlayerElfEntityLogic.h"
#include "battle/entities/track/NodeEntities.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/SlideMoveManager.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "tests/battle/ArenaTest.h"

namespace tests {
namespace {

using namespace battle;
using testing::ElementsAre;

// State and Hp look the hero up on each call, so they still work after Respawn; a reference kept
// from before it would belong to the closed hero.
class HeroTest : public ArenaTest {
protected:
    static std::string State() { return Hero().GetBehaviour<FsmBehaviour>()->Machine()->CurrentStateName(); }
    static Writeable<int>& Hp() { return Hero().PlayerData()->CurHp; }

    // One that takes a lot of killing.
    EntityRef<EnemyEntityLogic> SpawnSlime(float ahead) {
        Entities().Enemy->SpawnEnemy(1001, Hero().Position() + base::Vec3(0, ahead, 0), config::EnemyStatus::Normal,
                                     200);
        // Spawning is not immediate. The front enemy is then taken as the new one, so no other
        // enemy may be on show when this is called.
        driver.Until([] { return !Shown<EnemyEntityLogic>().empty(); }, "the slime");
        EnemyEntityLogic* slime = Shown<EnemyEntityLogic>().front();
        slime->CharacterData()->MaxHealth.SetValue(100000);
        slime->CharacterData()->CurHp.SetValue(100000);
        return slime;
    }

    // The position is read before the hero closes, and the attributes are in place before the new
    // one spawns. The wait also asks for the FsmBehaviour, which State dereferences. The health
    // bar is spawned separately, once there is a hero.
    void Respawn(const config::AttributeMap& attributes, EPlayMode mode = EPlayMode::Run) {
        const base::Vec3 position = Hero().Position();
        Hero().Close();
        driver.Step();
        RoleData().PlayerAttributeDict = attributes;
        const auto spawn = Entities().Player->SpawnPlayerEntityLogic(position, mode);
        driver.Until([&] { return spawn.IsCompleted() && Hero().ExistBehaviour<FsmBehaviour>(); }, "the hero");
        Entities().Bar->SpawnPlayerHealthBar();
        driver.Wait(0.1f);
    }
};

TEST_F(HeroTest, StopsAtAnEnemyAndStrikesInChainsUntilItFalls) {
    AttributeMap& blade = RoleData().BladeNormalizedAttr;
    blade["blade_combo_times"] = 3;
    blade["blade_wave_attack_times"] = 4;
    blade["blade_wave_bullet_amount"] = 3;
    RoleData().WaveNormalizedAttr["attack"] = 1;
    Hero().RefreshAttribute();
    const auto slime = SpawnSlime(1.5f);

    // Starts with the present state, so back() is valid and the walk up to the slime counts as the
    // first of the six.
    std::vector<std::string> states{State()};
    std::size_t waves = 0;
    driver.Until(
        [&] {
            if (State() != states.back()) states.push_back(State());
            // Keeps the peak, because bullets come and go while the chain runs.
            waves = std::max(waves, Shown<PlayerWaveBulletEntityLogic>().size());
            return states.size() == 6;
        },
        "one chain", 5);
    EXPECT_THAT(states, ElementsAre("PlayerMove", "PlayerMeleeAttack1", "PlayerMeleeAttack2", "PlayerMeleeAttack3",
                                    "PlayerMeleeAttack1", "PlayerMove"));
    EXPECT_EQ(waves, 3u);
    EXPECT_LT(Hero().Position().y, slime->Position().y);
    // The chain has four strikes, each worth at least the hero's attack; the waves may take more,
    // hence an upper bound.
    EXPECT_LE(slime->CharacterData()->CurHp.Value(), 100000 - 4 * Hero().AttackStateData().PlayerAttackInfo.Attack);
    EXPECT_EQ(Shown<EnemyBarEntityLogic>().size(), 1u);

    const float stopped = Hero().Position().y;
    // With one point left, the next hit clears the way.
    slime->CharacterData()->CurHp.SetValue(1);
    driver.Until([&] { return Hero().Position().y > stopped + 2; }, "the way to clear", 4);
    EXPECT_FALSE(Hero().IsTouchingEnemy());
    EXPECT_TRUE(Shown<EnemyBarEntityLogic>().empty());
}

TEST_F(HeroTest, HealsHimselfUntilHeHasDiedOnce) {
    Respawn({{"life", 1000},
             {"hot_byround", 5},
             {"hot_percent_byround", 0.015f},
             {"first_aid", 1},
             {"first_aid_percent", 0.25f}});
    // First aid answers within SetValue: 300 + 0.25 * 1000 = 550.
    Hp().SetValue(300);
    EXPECT_EQ(Hp().Value(), 550);
    Hp().SetValue(200);
    // Each tick heals 5 + 0.015 * 1000 = 20, so two ticks lift 200 to 240.
    driver.Wait(2);
    EXPECT_EQ(Hp().Value(), 240) << "two ticks, and no second aid";
    const engine::Node& bar = *Shown<PlayerBarEntityLogic>().at(0)->GetNode();
    // The clipped part is the health that is missing: 1 - 240 / 1000 = 0.76.
    EXPECT_FLOAT_EQ(bar.Child(1)->GetComponent<engine::SpriteRenderer>()->clipRight, 0.76f);

    Hp().SetValue(0);
    driver.Wait(0.1f);
    const float fell = Hero().Position().y;
    driver.Wait(0.5f);
    EXPECT_EQ(State(), "PlayerDead");
    EXPECT_EQ(Hero().Position().y, fell);

    Hero().RebirthPlayer();
    EXPECT_EQ(Hp().Value(), 1000);
    Hp().SetValue(200);
    // Longer than one tick, so unchanged health shows that neither the ticks nor first aid outlive
    // the death.
    driver.Wait(1.2f);
    EXPECT_EQ(Hp().Value(), 200);
    EXPECT_EQ(State(), "PlayerMove");
    EXPECT_GT(Hero().Position().y, fell + 2);
}

// Each heal glows once; a run of ticks leaves no trail of spent glows riding on the hero.
TEST_F(HeroTest, HealsGlowAndAreGone) {
    Respawn({{"life", 1000}, {"hot_byround", 5}});
    Hp().SetValue(100);
    driver.Wait(6);
    EXPECT_GE(Hp().Value(), 100 + 6 * 5);
    EXPECT_LE(Shown<EffectEntityLogic>().size(), 1u);
}

// A hard slide moves him more than a lane a step; an enemy in the next lane still stops him at its side.
TEST_F(HeroTest, CannotSteerThroughAnEnemyBesideHim) {
    Entities().Enemy->SpawnEnemy(1001, Hero().Position() + base::Vec3(0.82f, 0.2f, 0), config::EnemyStatus::Normal,
                                 200);
    driver.Until([] { return !Shown<EnemyEntityLogic>().empty(); }, "the slime");
    const float slime = Shown<EnemyEntityLogic>().front()->Position().x;
    const base::Vec2 from{375, 600};
    // Asks for 1.64 world units sideways, twice the slime's offset, so an unhindered hero would
    // end up beyond it.
    const base::Vec2 to = from + base::Vec2(1.64f / shell::CustomGameEntry::Get<SlideMoveManager>()->UIToWorldX, 0);
    driver.Press(from);
    Steps(1);
    driver.MoveTo(to);
    Steps(4);
    EXPECT_GT(Hero().Position().x, 0.1f) << "he steers";
    // Half of both widths is 0.54, with 0.02 to spare: from x = 0 and a slime at 0.82, he must
    // stay below 0.30.
    EXPECT_LT(Hero().Position().x, slime - (0.64f + 0.44f) / 2 + 0.02f) << "he stops at its side";
    driver.Release(to);
}

TEST_F(HeroTest, StandsAndShootsInTowerDefence) {
    Respawn({{"life", 100}}, EPlayMode::TowerDefence);
    const base::Vec3 post = Hero().Position();
    EXPECT_EQ(State(), "PlayerIdle");
    const auto slime = SpawnSlime(2);
    // SpawnSlime sets the health to 100000, so anything less means a hit.
    driver.Until([&] { return slime->CharacterData()->CurHp.Value() < 100000; }, "a hit", 4);
    EXPECT_EQ(Hero().Position(), post);
}

TEST_F(HeroTest, FightsOnWithoutSkinRowsAndAmongEmptyBarsAndDoors) {
    // Both are cleared before Respawn, so the new hero is built without them.
    RoleData().SkinAvatarConfig = RoleData().BladeAvatarConfig = nullptr;
    Respawn({{"life", 1000}});
    int cardEvents = 0;
    startup::GameEntry::Event()->Subscribe<CardReleaseEvent>(
        {Hero().Showing(), [&](const CardReleaseEvent&) { ++cardEvents; }});
    using startup::EntityComponentExtension::ShowEntity;
    // This bar and the card below are shown without an owner or contents, and closed again that
    // way.
    ShowEntity<EnemyBarEntityLogic>("Enemy", BarEntityData::Create("Bar/EnemyHealthBar"));
    ShowEntity<NodeCardEntityLogic>("SceneItem", NodeCardEntityData::Create("SceneItem/card_event"));
    const auto slime = SpawnSlime(2);
    Shown<EnemyBarEntityLogic>().at(0)->Close();
    Shown<NodeCardEntityLogic>().at(0)->Close();
    driver.Until([&] { return slime->CharacterData()->CurHp.Value() < 100000; }, "a strike", 4);
    EXPECT_EQ(cardEvents, 0);
}

TEST_F(HeroTest, LeavesTheTrackWithoutAnElf) {
    PlayerManager& players = *Entities().Player;
    // The elf goes first, so HideAllPlayer has to manage with it already closed.
    players.PlayerElf->Close();
    players.HideAllPlayer();
    EXPECT_FALSE(players.PlayerEntity);
    EXPECT_TRUE(Shown<PlayerBarEntityLogic>().empty());
}

} // namespace
} // namespace tests

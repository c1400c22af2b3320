/*
 * Puts enemies of the real tables into a running battle and checks how they attack, move, heal,
 * wait, die, pay and pick up buffs. A test places enemies, lets the driver run for a time or until
 * a condition holds, then reads damage, state names and the entities on show. Hits on enemies go
 * straight to AttackManager, so they need no weapon. Sweep separates the scenes within one test,
 * and some tests edit table rows before they place the enemy that reads them.
 */
#include "battle/entities/base/FsmBehaviour.h"
#include "battle/entities/enemy/AttackAlertEntity.h"
#include "battle/entities/enemy/BulletEntityNew.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/damage/BuffManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/WeaponBase.h"
#include "config/content/EnemyTables.h"
#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/battle/RangeTest.h"

namespace tests {
namespace {

using namespace battle;
using config::EnemyStatus;
using shell::CustomGameEntry::Get;
using Kind = config::EnemyActiveBehaviourType;

class EnemyTest : public RangeTest {
protected:
    static constexpr int kHornet = 1003, kMoneyBag = 1012, kOgre = 1021, kPixie = 3004, kWolf = 3010, kScorpion = 4008;

    static std::string StateOf(const Enemy& enemy) {
        return base::Deref(enemy->GetBehaviour<FsmBehaviour>()).Machine()->CurrentStateName();
    }
    static AttackInfo Blow(int amount) {
        AttackInfo blow(amount);
        blow.RangeType = EAttackRangeType::Other;
        return blow;
    }
    static void Hit(const Enemy& enemy, int amount) { Get<AttackManager>()->Attack(Blow(amount), enemy); }
};

// Every behaviour of the table with an attack, under steady fire: a flinch must not keep it from striking.
TEST_F(EnemyTest, EachAttackerHurtsTheHeroByItsAttack) {
    std::set<int> seenLogic;
    std::set<Kind> seenKinds;
    for (const auto& row : config::Tb().TbEnemy->DataList()) {
        const config::EnemyLogicConfig& logic = config::Tb().TbEnemyLogic->Get(row->LogicId);
        const Kind kind = logic.ActiveBehaviorType;
        // The insert stands last, so a row skipped for its kind never enters seenLogic, and
        // several enemies sharing one logic are tried once. A healer is left out because it does
        // not strike the hero.
        if (kind == Kind::None || kind == Kind::CureOtherUnit || !seenLogic.insert(logic.Id).second) continue;
        SCOPED_TRACE(logic.Name);
        seenKinds.insert(kind);
        Sweep();

        const Enemy enemy = Place(row->Id, {0, 1.5f}, logic.Id > 20 ? EnemyStatus::Boss : EnemyStatus::Normal);
        bool warned = false;
        driver.Until(
            [&] {
                Hit(enemy, 1);
                // The alert may be gone by the time the blow lands, so having seen it once is
                // remembered.
                warned = warned || !Shown<AttackAlertEntityLogic>().empty();
                return DamageTo(&Hero()) > 0;
            },
            "a blow", 90);
        // The wait stops at the first damage, so the amount is that of one blow and not a sum of
        // several.
        EXPECT_EQ(DamageTo(&Hero()), IntAttributeOf(row->AttributeDict, "attack"));
        EXPECT_EQ(warned, logic.AttackWaringId != 0);
    }
    // Guards the loop itself: if the filter let too few rows through, the checks above would pass
    // without having tried every kind.
    EXPECT_EQ(seenKinds.size(), 8u);
}

TEST_F(EnemyTest, ABomberDropsAtLeastOneAndWhatHasNoTemplateIsSkipped) {
    // The tables hand out constant rows. The cast changes the shared row itself, not a copy, so
    // each edit comes before the enemy concerned is placed.
    const auto rowOf = [](int enemyId) -> config::EnemyLogicConfig& {
        return const_cast<config::EnemyLogicConfig&>(
            config::Tb().TbEnemyLogic->Get(config::Tb().TbEnemy->Get(enemyId).LogicId));
    };
    config::EnemyLogicConfig& hornet = rowOf(kHornet);
    hornet.ActiveBehaviorType = Kind::FireRandomTopBullet;
    hornet.HorizontalRange = 0;
    Place(kHornet, {1.64f, 3});
    // The range of the drop is zero here, and still one bomb has to fall.
    driver.Until([] { return Shown<BulletEntityLogicNew>().size() == 1; }, "a bomb", 1);

    Sweep();
    rowOf(kScorpion).BulletId = rowOf(kScorpion).AttackWaringId = 404;
    const Enemy scorpion = Place(kScorpion, {0, 3});
    // With neither a bullet nor an alert to be found under 404, the attack must still run through
    // to its rest instead of hanging in the strike.
    driver.Until([&] { return StateOf(scorpion) == "EnemyColdDown"; }, "its rest", 4);
    driver.Wait(1);
    EXPECT_EQ(DamageTo(&Hero()), 0);
}

TEST_F(EnemyTest, WalkersGoForTheFenceAndThenForTheHero) {
    PlayerManager& players = *Entities().Player;
    Hero().SetSkinState(false);
    players.SpawnFence();
    // The fence does not exist right after SpawnFence, so its node may be touched only once the
    // handle is filled.
    driver.Until([&] { return players.Fence.Get() != nullptr; }, "the fence", 1);
    players.Fence->GetNode()->SetPosition(Hero().Position() + base::Vec3(0, 1, 0));
    const Enemy wolf = Place(kWolf, {1.64f, 4});
    driver.Until([&] { return !players.Fence; }, "its fall", 60);
    // The fence stood 1 above the hero and the wolf ends 2 above him, so it halted 1 short of the
    // fence and bit from there. The hero is unhurt until the fence has fallen.
    EXPECT_NEAR(wolf->Position().y - Hero().Position().y, 2, 0.11f);
    EXPECT_EQ(DamageTo(&Hero()), 0);
    driver.Until([] { return DamageTo(&Hero()) > 0; }, "a bite", 10);
}

TEST_F(EnemyTest, AHealerMendsOneWoundedNeighbourAtATime) {
    const Enemy first = Place(kSlime, {-0.82f, 4}), second = Place(kSlime, {0.82f, 4});
    Hit(first, 100);
    Hit(second, 100);
    const Enemy pixie = Place(kPixie, {0, 5});
    driver.Until([&] { return DamageTo(first) < 100; }, "a cure", 4);
    // A healer's attack value is the amount it restores. The wait ends with the first cure, and
    // the second slime still lacking its full 100 shows that the cure was not shared.
    EXPECT_EQ(DamageTo(first), 100 - IntAttributeOf(pixie->EnemyData()->AttrDict, "attack"));
    EXPECT_EQ(DamageTo(second), 100);
}

TEST_F(EnemyTest, WaitsForTheHeroAndSleepsOnceHeIsPast) {
    const Enemy far = Place(kHornet, {1.64f, 9}), warden = Place(kOgre, {0, 3}, EnemyStatus::Warden);
    const Enemy passed = Place(kHornet, {1.64f, -1}), walker = Place(kWolf, {0, -2});
    driver.Wait(6);
    EXPECT_EQ(StateOf(far), "EnemyIdleDetect");
    // The ogre is only 3 ahead and idles like the hornet at 9, so nearness alone does not wake a
    // warden.
    EXPECT_EQ(StateOf(warden), "EnemyIdleDetect");
    EXPECT_EQ(StateOf(passed), "EnemySleep");
    EXPECT_EQ(StateOf(walker), "EnemySleep");
}

TEST_F(EnemyTest, DeathCallsOffTheStrikesToCome) {
    const Enemy scorpion = Place(kScorpion, {0, 4});
    driver.Until([] { return !Shown<AttackAlertEntityLogic>().empty(); }, "a warning", 2);
    Hit(scorpion, kPlenty);
    const auto threatens = [] { return Shown<AttackAlertEntityLogic>().size() + Shown<BulletEntityLogicNew>().size(); };
    // The first check runs before any step, so alerts and bullets must vanish with the killing hit
    // itself, and the following steps show that none comes later.
    for (int step = 0; step < 100; ++step, Steps(1))
        ASSERT_EQ(threatens(), 0u);
    EXPECT_FALSE(scorpion) << "it has flown off";
    EXPECT_FALSE(Entities().Enemy->HasEnemy());
    EXPECT_EQ(RoleData().KillEnemy, 1);
}

TEST_F(EnemyTest, AWardenBarsEveryLaneAndComesBackCleanFromThePool) {
    const Enemy ogre = Place(kOgre, {0, 2}, EnemyStatus::Warden);
    Hero().isPauseMove = false;
    SteerTo(2);
    driver.Wait(2);
    // The hero steers to lane 2 while the ogre stands in lane 0, and he is stopped below it all
    // the same.
    EXPECT_LT(Hero().Position().y, ogre->Position().y);
    EXPECT_TRUE(Hero().IsTouchingEnemy());

    // The reference is kept across Sweep and compared by address below. It stays usable only
    // because the figure goes back to a pool and is not destroyed.
    const engine::Animator& figure = *ogre->EnemyAnimator();
    Hero().isPauseMove = true;
    Hit(ogre, kPlenty);
    driver.Wait(0.8f);
    EXPECT_GT(figure.burn, 0);
    EXPECT_EQ(figure.CurrentClip()->name, "dead");

    Sweep();
    EXPECT_EQ(Place(kOgre, {0, 4}, EnemyStatus::Warden)->EnemyAnimator(), &figure);
    EXPECT_EQ(figure.burn, 0);
    EXPECT_EQ(figure.CurrentClip()->name, "idle");
    driver.Wait(1);
    EXPECT_FALSE(drive::Driver::HasForm("UIBattleLotteryForm")) << "the roulette's timer ended with the showing";
}

TEST_F(EnemyTest, AMoneyBagPaysByTheHealthItLoses) {
    const Enemy bag = Place(kMoneyBag, {0, 4});
    const int before = RoleData().SilverCoin.Value();
    const int perCoin = kPlenty / bag->EnemyData()->EnemyLogic->ChestSilverCoin;
    // The damage in coins, and all that has been paid after it. Only a small hit cashes in the fractions.
    for (const auto& [coins, paid] : {std::pair(0.6f, 0), {0.6f, 1}, {2.9f, 3}, {0.1f, 4}, {100.0f, 10}}) {
        // Traced in coins: 0.6 pays nothing, the next 0.6 makes 1.2 and pays one. The 2.9 pays its
        // two whole coins and leaves 0.2 + 0.9 = 1.1 waiting, of which the small 0.1 releases one
        // more. A hit worth 100 coins brings the total no further than 10.
        Hit(bag, base::ToInt(coins * float(perCoin)));
        EXPECT_EQ(RoleData().SilverCoin.Value() - before, paid) << coins;
    }
}

TEST_F(EnemyTest, EachKindOfBuffTellsOnIt) {
    constexpr int kPoisoned = 1, kExposed = 2, kHearty = 101;
    const Enemy poisoned = Place(kSlime, {-1, 4}), exposed = Place(kSlime, {1, 4});
    Get<BuffManager>()->AddBuffToCharacterEntity(poisoned, kPoisoned);
    Get<BuffManager>()->AddBuffToCharacterEntity(exposed, kExposed);
    Hit(exposed, 100);
    // Exposed adds a quarter to the 100. After the wait the same hit counts plain, so the total is
    // 125 + 100.
    EXPECT_EQ(DamageTo(exposed), 125);
    driver.Wait(5);
    Hit(exposed, 100);
    EXPECT_EQ(DamageTo(exposed), 225) << "it has worn off";
    EXPECT_EQ(DamageTo(poisoned), 6 * 8);

    Sweep();
    // Spawned directly, since the list of starting buffs is handed over here. Health is then
    // compared with the life in the table, which the buff has not touched.
    Entities().Enemy->SpawnEnemy(kSlime, Hero().Position() + base::Vec3(0, 4, 0), EnemyStatus::Normal, 0, {{kHearty}});
    Steps(3);
    const EnemyEntityData& hearty = *Shown<EnemyEntityLogic>().at(0)->EnemyData();
    EXPECT_EQ(hearty.CurHp.Value(), base::ToInt(1.5f * AttributeOf(hearty.EnemyCfg->AttributeDict, "life")));
}

TEST_F(EnemyTest, ContactHurtsOnceAnIntervalUnlessFrozen) {
    const Enemy slime = Place(kSlime, {0, 0.77f});
    const int touch = IntAttributeOf(slime->EnemyData()->AttrDict, "collision_attack");
    driver.Wait(1.5f);
    // The first touch counts at once and the second after the interval; two fit into this wait.
    EXPECT_EQ(DamageTo(&Hero()), 2 * touch);
    slime->SetFreezeState(true);
    driver.Wait(2);
    EXPECT_EQ(DamageTo(&Hero()), 2 * touch);
}

TEST_F(EnemyTest, TargetsAreAliveAheadOnScreenAndInRange) {
    const Enemy second = Place(kSlime, {0, 3.5f}), first = Place(kSlime, {0.82f, 3});
    Place(kSlime, {0, -1});
    Place(kSlime, {0, 12});
    // A dead boss stands nearest of all, so it would head the list if the dead were counted.
    Hit(Place(kOgre, {0, 2}, EnemyStatus::Boss), kPlenty);

    EnemyManager& enemies = *Entities().Enemy;
    std::vector<base::Vec3> found;
    enemies.GetEnemyPositionList(EquipmentTargetType::Closest, 50, 9, found);
    EXPECT_EQ(found, (std::vector{first->Position(), second->Position()}));
    // Distance is taken on the slant: 0.82 aside and 3 ahead make about 3.11. A range of 3.3
    // therefore leaves one candidate, which makes the random choice certain, and 3.05 leaves none.
    EXPECT_EQ(enemies.TryGetEnemyPosition(EquipmentTargetType::Random, 3.3f), first->Position());
    EXPECT_EQ(enemies.TryGetEnemyPosition(EquipmentTargetType::Closest, 3.05f), std::nullopt);
}

} // namespace
} // namespace tests

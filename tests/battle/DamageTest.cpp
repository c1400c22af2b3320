/*
 * Fires prepared shots at enemies and compares the health they lose with amounts worked out by
 * hand, covering bonuses, reductions, critical hits, shields, cures, running totals and poison.
 * Shots go through AttackManager and buffs through BuffManager, and DamageTo reads the outcome
 * from the target. Damage piles up on an entity, so Hit takes the difference around a single
 * attack.
 */
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/damage/BuffManager.h"
#include "battle/rules/damage/Calculators.h"
#include "config/content/EntityTables.h"
#include "tests/battle/RulesTest.h"

namespace {

using namespace battle;
using testing::ElementsAre;

struct DamageTest : tests::RulesTest {
    static AttackInfo Shot(int attack, const AttributeMap& attributes = {}) {
        AttackInfo info(attack, attributes);
        info.AttackSourceType = EAttackSourceType::Player;
        info.AttackerEntityId = 4242;
        info.AttackerWeaponType = info.DamageType = 1;
        info.RangeType = EAttackRangeType::Far;
        return info;
    }

    static int Hit(const AttackInfo& info, CharacterEntityLogicBase* target) {
        const int before = DamageTo(target);
        The<AttackManager>().Attack(info, target);
        return DamageTo(target) - before;
    }
};

TEST_F(DamageTest, BonusesAddUpBeforeReductionsAndEveryHitCounts) {
    // Bonuses are summed, not multiplied: 100 * (1 + 0.5 + 0.25) is 175. Against the warden 100
    // doubles to 200, the boss bonus stays out, a quarter off leaves 150 and the flat 10 makes it
    // 140. The type 2 reduction has no hold on a shot of type 1, so that case gives 100 * 0.5 - 5
    // = 45.
    const struct {
        AttributeMap attacker, target;
        int damage;
    } cases[] = {
        {{}, {}, 100},
        {{{"crit_percent", 1}, {"crit_damage_percent", 0.5f}, {"per70_attack_percent", 0.25f}}, {}, 175},
        {{{"warden_attack_percent", 1}, {"boss_attack_percent", 5}},
         {{"damage_reduce_percent", 0.25f}, {"damage_reduce", 10}},
         140},
        {{}, {{"damage_reduce_percent_type_1", 0.5f}, {"damage_reduce_type_1", 5}, {"damage_reduce_type_2", 30}}, 45},
        {{}, {{"far_damage_reduce_chance", 1}, {"far_damage_reduce_percent", 0.5f}}, 50},
        {{}, {{"near_damage_reduce_chance", 1}, {"near_damage_reduce_percent", 0.5f}}, 100},
        {{}, {{"far_damage_reduce_chance", 2}, {"far_damage_reduce_percent", 0.5f}}, 100},
        {{}, {{"damage_reduce", 500}}, 1},
    };
    const Enemy warden = Place(kSlime, {0, 4}, config::EnemyStatus::Warden);
    for (const auto& [attacker, target, damage] : cases) {
        CharacterEntityDataBase& data = *warden->CharacterData();
        (data.OriginAttrDict = target)["life"] = 1;
        // The line above replaces the whole dictionary, so life is put back there and the derived
        // attributes are worked out anew before the shot.
        CharacterCalculator::UpdateAttribute(data);
        EXPECT_EQ(Hit(Shot(100, attacker), warden), damage);
    }
}

TEST_F(DamageTest, RhythmFollowsTheAttackerAndStacksFollowTheTarget) {
    const Enemy first = Place(kSlime, {-1, 4}), second = Place(kSlime, {1, 4});
    const AttackInfo shot = Shot(100, {{"crit_per_round", 2}, {"crit_damage_percent", 10}, {"damage_stack", 2}});
    std::vector<int> hits;
    for (const Enemy& target : {first, first, first, first, second, first, second})
        hits.push_back(Hit(shot, target));
    // Each earlier hit on the same target adds 20 up to two stacks, while the critical 1000 falls
    // on the attacker's fourth and seventh shots, whoever is hit: 100 + 40 + 1000, then 100 + 20 +
    // 1000.
    EXPECT_THAT(hits, ElementsAre(100, 120, 140, 1140, 100, 140, 1120));
    EXPECT_EQ(The<AttackManager>().GetPlayerTotalDamage(), 2860);
}

TEST_F(DamageTest, AShieldGoesFirstHealthKeepsItsBoundsAndTotalsSaturate) {
    AttackManager& attacks = The<AttackManager>();
    const Enemy enemy = Place(kSlime, {0, 4});
    attacks.AddShield(enemy, 150);
    EXPECT_EQ(Hit(Shot(100), enemy), 0);
    // The first shot left 50 of the shield, so half of this one reaches health.
    EXPECT_EQ(Hit(Shot(100), enemy), 50);
    attacks.CureCharacter(enemy, INT_MAX);
    EXPECT_EQ(DamageTo(enemy), 0);
    EXPECT_EQ(Hit(Shot(100), Place(kSlime, {0, 12})), 0) << "unhurt and above the screen";

    for (const float x : {-1.0f, 1.0f})
        attacks.Attack(Shot(INT_MAX - 1000), Place(kSlime, {x, 3}));
    EXPECT_EQ(attacks.GetPlayerTotalDamage(), INT_MAX);
}

TEST_F(DamageTest, PoisonTicksByWholeStepsDoesNotRefreshAndMayKill) {
    constexpr int kPoison = 1;
    config::BuffConfig& poison = Bend(config::Tb().TbBuff->Get(kPoison));
    poison.Duration = 1000;
    poison.EffectInterval = 400;
    poison.AttributeDict = {{"attack", 8}};
    const Enemy enemy = Place(kSlime, {0, 4});
    std::vector<int> taken;
    for (const int steps : {1, 19, 1, 28}) {
        The<BuffManager>().AddBuffToCharacterEntity(enemy, kPoison);
        Steps(steps);
        taken.push_back(DamageTo(enemy));
        EXPECT_EQ(enemy->CharacterData()->BuffList.size(), 1u);
    }
    EXPECT_THAT(taken, ElementsAre(8, 8, 16, 16));
    // The stretches above make 49 steps. The buff goes on the 50th, counted from its first
    // application, although it was applied three times more.
    Steps(1);
    EXPECT_TRUE(enemy->CharacterData()->BuffList.empty());

    // Hidden by the tick itself, which releases the list that is being walked.
    enemy->CharacterData()->CurHp.Register(base::Action<int>([&] { enemy->Close(); }));
    The<BuffManager>().AddBuffToCharacterEntity(enemy, kPoison);
    The<BuffManager>().AddBuffToCharacterEntity(enemy, 2);
    Steps(2);
    EXPECT_FALSE(enemy);
}

} // namespace

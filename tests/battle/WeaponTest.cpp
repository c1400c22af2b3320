/*
 * Fires each kind of weapon at slimes and counts what comes of it. Equip turns one weapon of the
 * run into a copy with chosen attributes and shows it, PlaceCrowd sets up the targets, and after
 * some game time the tests read the damage through DamageTo and the bullets through Shown. The
 * later tests look at the life of weapons and bullets: halos, beams, missing carriers, and
 * refreshes in the middle of loading or of a volley.
 */
#include "battle/entities/bullets/LaserBullets.h"
#include "battle/entities/bullets/PlayerBulletEntityLogicBase.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/managers/WeaponManager.h"
#include "battle/entities/player/PlayerElfEntityLogic.h"
#include "battle/entities/weapons/WeaponEntityLogicBase.h"
#include "battle/entities/weapons/WeaponKinds.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "tests/battle/RangeTest.h"

#include <map>

namespace tests {
namespace {

using namespace battle;
using enum EquipmentIdType;

class WeaponTest : public RangeTest {
protected:
    // At its first merge level, with these attributes besides. It fires once.
    static const WeaponBase& Equip(EquipmentIdType kind, const AttributeMap& extra = {}) {
        BattleRoleData& run = RoleData();
        run.CurrentMergeList = {config::Tb().TbWeaponMerge->GetWeaponMergeList(static_cast<int>(kind)).front()};
        // Builds the weapon from the merge list. The altered copy below then takes its place in
        // the equipment list, and RefreshEquipment brings it into the arena, so calling
        // RefreshWeapon again would lose the extra attributes.
        PlayerCalculator::RefreshWeapon();
        std::shared_ptr<WeaponBase>& weapon = run.CurrentEquipmentList.at(0);
        AttributeMap attributes = weapon->AttrDict;
        attributes["colddown"] = 1000;
        // A chance critical hit would upset the count of blows. The extras are applied after this,
        // so a test may still override what is set here.
        attributes.erase("crit_percent");
        for (const auto& [name, value] : extra)
            attributes[name] = value;
        weapon = std::make_shared<WeaponBase>(*weapon->WeaponConfig, *weapon->MergeConfig, attributes, 0);
        Entities().Weapon->RefreshEquipment();
        return *weapon;
    }

    // Three rows of five, the nearest that far ahead.
    std::vector<Enemy> PlaceCrowd(float nearest) {
        std::vector<Enemy> crowd;
        for (int cell = 0; cell < 15; ++cell)
            crowd.push_back(Place(kSlime, {0.82f * float(cell % 5 - 2), nearest + 0.9f * float(cell / 5)}));
        return crowd;
    }
};

struct Between {
    // Left out, most equals least, so {3} asks for exactly 3.
    int least, most = least;
};

struct Shot {
    const char* what;
    EquipmentIdType weapon;
    AttributeMap extra;
    Between enemiesHurt;
    Between blows; // All the damage dealt, in attacks of the weapon, rounded down.
};

TEST_F(WeaponTest, EachDoesToACrowdWhatItsKindAndAttributesSay) {
    // Blows add up over the whole crowd. The sword that splits deals one hit and three more from
    // its parts, which makes 4; the staff hurts the first enemy and three by leaping, also 4; the
    // storm adds 50 to an attack of 10, and 60 / 10 makes 6.
    const Shot shots[] = {
        {"bounces twice", Durian, {}, {2, 3}, {3}},
        {"burns the first ahead", Laser, {}, {1}, {7, 8}},
        {"reflects", Laser, {{"laser_reflect", 1}}, {3, 15}, {10, 50}},
        {"pierces, with side beams", Laser, {{"laser_fixed_dir", 2}}, {3, 6}, {40, 100}},
        {"poisons", Grenade, {}, {1}, {4}},
        {"poisons all round", Grenade, {{"drug_aoe", 1}}, {3, 9}, {11, 32}},
        {"orbits", FishBone, {}, {3}, {5, 9}},
        {"bursts", Musket, {}, {3, 6}, {4, 7}},
        {"orbits in a pair", FireRing, {}, {3}, {11, 15}},
        {"hits one", Dagger, {}, {1}, {1}},
        {"hits one", Sword, {}, {1}, {1}},
        {"throws a volley", Sword, {{"bullet_amount", 3}}, {1, 3}, {3}},
        {"splits, once", Sword, {{"nor_split_fixed_dir", 3}}, {3, 4}, {4}},
        {"hits an area", Sword, {{"attack", 9}, {"nor_aoe_damage", 9}, {"nor_aoe_damage_range", 1}}, {3, 6}, {4, 7}},
        {"pierces one", Bow, {}, {2}, {2}},
        {"shoots a fan", Bow, {{"bullet_amount", 3}}, {2, 6}, {6}},
        {"cuts through three", Boomerang, {}, {3}, {3, 6}},
        {"turns back at the first", Boomerang, {{"cyvlet_per_round", 1}}, {1}, {1}},
        {"hits one", Pistol, {}, {1}, {1}},
        {"strikes two", Conductor, {}, {2}, {2}},
        {"storms", Conductor, {{"bullet_amount", 1}, {"attack", 10}, {"storm_damage", 50}}, {1}, {6}},
        {"leaps thrice", ZeusStaff, {}, {4}, {4}},
        {"ploughs on", Axe, {}, {3}, {3}},
        {"hits all round", Axe, {{"penetrate", 0}, {"axe_aoe", 1}}, {3, 6}, {4, 7}},
        {"opens the ground", FireAxe, {}, {3, 9}, {1, 5}},
        {"pierces", Sniper, {}, {1, 3}, {1, 3}},
    };
    Hero().SetSkinState(false); // Keeps his blade out of the count.
    for (const Shot& shot : shots) {
        SCOPED_TRACE(base::EnumName(shot.weapon) + " " + shot.what);
        Sweep();
        const bool orbits = shot.weapon == FishBone || shot.weapon == FireRing;
        // What orbits stays close to the hero, so its crowd has to stand nearer to be touched.
        const std::vector<Enemy> crowd = PlaceCrowd(orbits ? 1 : 3);
        const int attack = Equip(shot.weapon, shot.extra).Attack.Value();
        driver.Wait(4.5f);

        int hurt = 0, damage = 0;
        for (const Enemy& enemy : crowd) {
            hurt += DamageTo(enemy) > 0;
            damage += DamageTo(enemy);
        }
        using namespace ::testing;
        EXPECT_THAT(hurt, AllOf(Ge(shot.enemiesHurt.least), Le(shot.enemiesHurt.most)));
        // Measured in attacks, the limits do not depend on the attack that a weapon's row happens
        // to give.
        EXPECT_THAT(damage / attack, AllOf(Ge(shot.blows.least), Le(shot.blows.most)));
        EXPECT_EQ(Shown<PlayerBulletEntityLogicBase>().empty(), !orbits) << "a bullet ends by itself";
    }
}

TEST_F(WeaponTest, ACountOfThingsMadeAtOnceIsHeldToTheBound) {
    // Each comes of one count among the attributes, which sums rows of several tables over a run.
    const std::pair<EquipmentIdType, AttributeMap> shots[] = {
        {Bow, {{"bullet_amount", 1000}}},         {FishBone, {{"bullet_amount", 1000}}},
        {Laser, {{"laser_fixed_dir", 1000}}},     {Dagger, {{"nor_bezier_sector", 1000}}},
        {Sword, {{"nor_split_fixed_dir", 1000}}}, {Sword, {{"nor_split_font_random_dir", 1000}}},
    };
    Hero().SetSkinState(false);
    for (const auto& [weapon, extra] : shots) {
        SCOPED_TRACE(base::EnumName(weapon) + " " + extra.begin()->first);
        Sweep();
        PlaceCrowd(3);
        Equip(weapon, extra);
        // Bullets come and go, so the peak over 60 frames is kept. More than half the bound shows
        // that the large count did take effect; with the upper limit alone, a single bullet would
        // pass.
        std::size_t most = 0;
        for (int frame = 0; frame < 60; ++frame, driver.Step())
            most = std::max(most, Shown<PlayerBulletEntityLogicBase>().size());
        EXPECT_THAT(most, testing::AllOf(testing::Gt(kMostAtOnce / 2), testing::Le(kMostAtOnce + 1)));
    }
}

TEST_F(WeaponTest, AHaloRidesOnItsWeaponAndBurnsWhatItTouches) {
    Hero().SetSkinState(false);
    Equip(FireRing);
    // Takes away the weapon in the arena but not its data in the run's list, which the halo below
    // is given. The halo is then the one thing left that can burn.
    Entities().Weapon->ClearAllEquipment();
    const Enemy near = Place(kSlime, {0, 3}), far = Place(kSlime, {0, 6});
    const auto data = WeaponEntityData::Create("Weapon/mount");
    data->WeaponAttribute = RoleData().CurrentEquipmentList.at(0);
    data->Position = near->Center();
    startup::EntityComponentExtension::ShowEntity<WeaponFireHaloEntityLogic>("Player", data);
    driver.Until([&] { return DamageTo(near) > 0; }, "a burn", 1);
    EXPECT_EQ(DamageTo(far), 0);
    // Closing the weapon has to take its halo along at once, with no frame in between.
    Shown<WeaponFireHaloEntityLogic>().at(0)->Close();
    EXPECT_TRUE(Shown<PlayerBulletEntityLogicBase>().empty());
}

TEST_F(WeaponTest, AColliderBeamEndsJustPastTheRowThatItCannotPierce) {
    constexpr float kTemplateLength = 0.36f;
    PlaceCrowd(2);
    // The rows stand at 2, 2.9 and 3.8. Without piercing, the beam ends half a unit past the
    // first, at 2.5; piercing one, it ends past the second, at 3.4. Three pierces are enough for
    // all three rows, so nothing stops the beam and it keeps the template's length.
    for (const auto& [pierced, length] : {std::pair(0.f, 2.5f), {1.f, 3.4f}, {3.f, kTemplateLength}}) {
        Equip(Bow, {{"penetrate", pierced}});
        Entities().Weapon->ClearAllEquipment();
        Entities().PlayerBullet->SpawnBullet("Bullet/wave", framework::EntityLogicType::Of<BulletOldLaserEntityLogic>(),
                                             [](PlayerBulletEntityData& data) {
                                                 data.Arm(RoleData().CurrentEquipmentList.at(0), AttackInfo(1));
                                                 data.Position = Hero().Position();
                                             });
        driver.Wait(0.3f);
        const engine::Node* beam = Shown<BulletOldLaserEntityLogic>().at(0)->GetNode();
        EXPECT_NEAR(beam->LocalScale().y * kTemplateLength, length, 0.01f) << pierced;
        driver.Wait(0.3f);
        EXPECT_TRUE(Shown<BulletOldLaserEntityLogic>().empty());
    }
}

TEST_F(WeaponTest, AWeaponWithoutItsCarrierIsLeftOutAndTakesNoAngle) {
    Entities().Player->PlayerElf->Close();
    RoleData().CurrentMergeList.clear();
    // The dagger loses its carrier with the elf. It is listed between the other two so that an
    // angle kept for it would show: FireRing has to get 22.5, the next one after FishBone's 0.
    for (const EquipmentIdType kind : {FishBone, Dagger, FireRing})
        RoleData().CurrentMergeList.push_back(
            config::Tb().TbWeaponMerge->GetWeaponMergeList(static_cast<int>(kind)).front());
    PlayerCalculator::RefreshWeapon();
    Entities().Weapon->RefreshEquipment();
    Steps(2);
    std::map<EquipmentIdType, float> angles;
    for (const WeaponEntityLogicBase* weapon : Shown<WeaponEntityLogicBase>())
        angles[weapon->WeaponAttr->IdType] = weapon->WeaponEntityData->AngleZ;
    EXPECT_EQ(angles, (std::map<EquipmentIdType, float>{{FishBone, 0}, {FireRing, 22.5f}}));
}

TEST_F(WeaponTest, ARefreshAtAnyMomentLeavesOneSetOfWeaponsAndNoStrayBullet) {
    // With 0 to 3 frames in between, the second Equip meets the first set at different stages.
    // FishBone suits this because its bullet orbits and does not end by itself, so a stray one
    // would still be there to count.
    for (int frames = 0; frames < 4; ++frames) {
        Equip(FishBone);
        for (int i = 0; i < frames; ++i)
            driver.Step();
        Equip(FishBone);
        Steps(5);
        EXPECT_EQ(Shown<WeaponEntityLogicBase>().size(), 1u) << frames;
        EXPECT_EQ(Shown<PlayerBulletEntityLogicBase>().size(), 1u) << frames;
    }
}

TEST_F(WeaponTest, AVolleyEndsWithItsWeaponButBulletsInFlightLand) {
    const Enemy slime = Place(kSlime, {0, 3});
    // The number is copied out at once, since the weapon behind the returned reference may go when
    // the list is cleared.
    const int attack = Equip(Sword, {{"bullet_amount", 20}}).Attack.Value();
    driver.Until([] { return Shown<PlayerBulletEntityLogicBase>().size() == 2; }, "two swords", 1);
    // Cuts the volley short after two of its 20 swords. The two in the air must still land, and no
    // further one may follow, which makes the damage exactly two attacks.
    RoleData().CurrentEquipmentList.clear();
    Entities().Weapon->RefreshEquipment();
    driver.Wait(3);
    EXPECT_EQ(DamageTo(slime), 2 * attack);
}

} // namespace
} // namespace tests

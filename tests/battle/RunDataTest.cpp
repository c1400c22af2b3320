/*
 * Checks how a run's data follows from tables, settings, cards and gear. The tests bend rows or
 * fill the run's dictionaries, call the step that derives something from them, such as
 * ProcessOutside or RefreshWeapon, and compare the outcome with sums worked out by hand. The first
 * test needs no run and exercises Writeable alone.
 */
#include "backend/Command.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/Settings.h"
#include "battle/rules/data/WeaponBase.h"
#include "config/content/CardTables.h"
#include "config/content/ShapeTables.h"
#include "config/content/WeaponTables.h"
#include "tests/battle/RulesTest.h"
#include "tools/drive/Game.h"

namespace {

using namespace battle;
using config::Tb;
using testing::ElementsAre;

TEST(WriteableTest, TellsOfChangesOnlyAndPairsAWriteFromAListenerWithEachOldValue) {
    Writeable<int> health(10);
    std::vector<std::pair<int, int>> heard;
    const base::Action<int> firstAid = [&](int value) {
        if (value < 3) health.SetValue(5);
    };
    const base::Action<int, int> watcher = [&](int value, int old) { heard.emplace_back(value, old); };
    health.Register(firstAid);
    health.RegisterWithValue(watcher);
    health.Register(watcher);
    health.SetValue(10);
    health.SetValue(1);
    health.Unregister(watcher);
    health.SetValue(7);
    // RegisterWithValue calls at once, giving 10 and 10, and the second Register of the same
    // watcher adds no further call. Setting 10 again is no change. Setting 1 runs firstAid first,
    // whose nested write tells the watcher 5 from 1; then the outer write goes on and tells it the
    // current 5 with its own old value, 10. The 7 comes after Unregister and is not heard.
    EXPECT_THAT(heard, ElementsAre(std::pair(10, 10), std::pair(5, 1), std::pair(5, 10)));
}

struct RunDataTest : tests::RulesTest {
    static auto Weapon(int id) { return &Tb().TbWeaponMerge->Get(id); }

    // A row a line: '#' locked, '.' free, else the level of the weapon anchored there.
    static std::vector<std::string> Bag() {
        std::vector<std::string> lines;
        for (const auto& row : RoleData().CurrentBagMergeList2) {
            std::string& line = lines.emplace_back();
            for (const BattleStoreCellObjcet& cell : row)
                line += cell.IsHasWeapon()                           ? char('0' + cell.WeaponMergeConfig->Level)
                        : cell.Status == BattleStoreCellStatus::Lock ? '#'
                                                                     : '.';
        }
        return lines;
    }

    static void TakeCard(int weapon, AttributeMap attributes) {
        // The number of cards held picks the row, so successive calls bend different rows; at()
        // throws once the table runs out.
        const config::CardConfig* card = Tb().TbCard->DataList().at(RoleData().CurrentCard.size());
        Bend(*card).EquipmentId = weapon;
        Bend(*card).AttributeDict = std::move(attributes);
        RoleData().CurrentCard.push_back(card);
    }
};

TEST_F(RunDataTest, TheBagKeepsItsWeaponsInGridOrderAndClipsWhatLiesOutside) {
    BattleRoleData& run = RoleData();
    run.AddWeapon2(2, 0, Weapon(70001));
    run.AddWeapon2(0, 2, Weapon(70002));
    run.AddWeapon2(-1, 0, Weapon(70003));
    run.AddWeapon2(0, 6, Weapon(70003));
    const config::ShapeConfig corner({{1, 1}, {0, 1}, {1, 1}});
    run.AddCurrentMerginBagGrid2(3, 4, &corner);
    // The corner opens cells 4 and 5 of row 3 and cell 5 of row 4; its third line falls below the
    // last row. The weapons at row -1 and at column 6 are dropped, and the list follows the grid,
    // not the order of adding.
    EXPECT_THAT(Bag(), ElementsAre("..2###", "...###", "1..###", "####..", "#####."));
    EXPECT_THAT(run.CurrentMergeList, ElementsAre(Weapon(70002), Weapon(70001)));

    run.MoveUnlockGrid2(3, 1);
    // Everything moved three rows down and one column right: the weapon at row 0, column 2 is now
    // at row 3, column 3, while the one in row 2 would be in row 5 and is lost.
    EXPECT_THAT(Bag(), ElementsAre("######", "######", "######", "#..2##", "#...##"));
    EXPECT_THAT(run.CurrentMergeList, ElementsAre(Weapon(70002)));
}

// Each cell of the largest bag is made as a run starts, so a settings table may not make it larger than the bound.
TEST_F(RunDataTest, TheBagIsNoLargerThanTheBoundWhateverTheSettingsSay) {
    Bend(Tb().TbBasic->Get("battle_store_max_rows")).IntValue = 1000;
    Bend(Tb().TbBasic->Get("battle_store_max_cols")).IntValue = 100;
    RoleData().ClearAllMerginData2();
    const auto& bag = RoleData().CurrentBagMergeList2;
    ASSERT_EQ(std::ssize(bag), kMostBagSide);
    EXPECT_EQ(std::ssize(bag.back()), kMostBagSide);
    RoleData().AddWeapon2(kMostBagSide - 1, kMostBagSide - 1, Weapon(70001));
    EXPECT_TRUE(bag.back().back().IsHasWeapon());
}

TEST_F(RunDataTest, RefreshesCostTheLastPriceFromThenOnAndOneWithoutPrices) {
    for (const auto& [prices, third] : {std::pair("[3,4,9,20]", 9), {"[3,4]", 4}, {"[]", 1}, {"", 1}}) {
        SetText("battle_store_refresh_silver_cost_by_times", prices);
        RoleData().InitStore();
        // With two refreshes done, the price at index 2 counts: 9 of the four prices, but the last
        // one, 4, where there are only two, and 1 for an empty list.
        RoleData().StoreRefreshTimes = 2;
        EXPECT_EQ(RoleData().StoreRefreshCost(), third) << prices;
    }
}

TEST_F(RunDataTest, ThePlayersAttributesAreSortedByWhatTheyApplyTo) {
    drive::EditPlayer(driver, [](backend::Command& command) {
        for (const auto& [key, value] : {std::pair("life", 1000.0f), {"blade_attack", 40}, {"weapon_1_penetrate", 7}})
            Bend(command.tables.TbBase->Get(std::string("attribute_") + key)).FloatValue = value;
        command.player.equipment.clear();
    });
    BattleRoleData& run = RoleData();
    static_cast<OutsideAttributes&>(run) = {};
    PlayerCalculator::ProcessOutside();
    EXPECT_EQ(run.OutsideAttrWeapon.at(1).at("penetrate"), 7);
    EXPECT_EQ(run.OutsideAttrBlade.at("blade_attack"), 40);
    EXPECT_FLOAT_EQ(run.PlayerAttributeDict.at("life"),
                    1000 * (1 + AttributeOf(run.OutsideAttrPlayer, "life_percent")));
    EXPECT_TRUE(run.OutsideTransform.contains(1));
    EXPECT_FALSE(run.PlayerAttributeDict.contains("first_aid_percent"));
    EXPECT_FALSE(run.PlayerAttributeDict.contains("blade_attack"));
}

TEST_F(RunDataTest, WeaponsAndTheBladeSumLevelsCardsAndBonds) {
    BattleRoleData& run = RoleData();
    run.OutsideAttrRawWeaponAttr[7] = {{"target", 2}, {"colddown", 2}, {"attack", 10}, {"range", 5}};
    run.OutsideAttrWeapon = {{7, {{"attack", 5}}}};
    run.OutsideAttrBlade = {{"blade_attack", 100}, {"blade_colddown", 1}};
    run.OutsideAttrAllCommon = {{"all_weapon_attack", 7}};
    run.OutsideAttrLabel.clear();
    Bend(*Weapon(70002)).RatioArray = {1, 0.5f, 2};
    Bend(Tb().TbWeapon->Get(7)).LabelList = {1}; // Three of this label give a tenth more attack.
    run.CurrentMergeList.assign(3, Weapon(70002));
    TakeCard(7, {{"attack_percent", 0.4f}, {"fly_range_percent", 1}, {"colddown_percent", 3}});
    TakeCard(0, {{"all_attack_percent", 0.5f}, {"boss_attack_percent", 0.3f}, {"gold_per_round", 8.9f}});
    TakeCard(0, {{"wave_damge_by_blade_ratio", 2}, {"blade_wave_attack_times", 3}, {"blade_colddown_percent", 0.25f}});
    TakeCard(0, {{"blade_wave_reduce_attack_times", 1.9f}, {"blade_wave_penetrate_amount", 2}});

    // The second pass must give the same figures, which shows that a refresh starts its sums
    // afresh and does not add to the last ones.
    for (int pass = 0; pass < 2; ++pass) {
        PlayerCalculator::RefreshWeapon();
        const WeaponBase& dagger = *run.CurrentEquipmentList.at(2);
        // The raw attack of 10 counts twice, then the flat 5 and 7 join it to make 32; the shares
        // 0.4 and 0.5 of the cards and 0.1 of the label add up to 1 and double that to 64.
        EXPECT_EQ(dagger.Attack.Value(), (10 * 2 + 5 + 7) * 2);
        // A cut of 3, which is 300 percent, would take the cooldown below zero; it stops at 0.
        EXPECT_EQ(dagger.ColdDown.Value(), 0);
        EXPECT_EQ(dagger.Range.Value(), 10);
        EXPECT_EQ(dagger.BulletCount.Value(), 1);
        EXPECT_EQ(dagger.AttrDict.at("crit_damage_percent"), 0.5f);
        EXPECT_EQ(dagger.AttrDict.at("boss_attack_percent"), 0.3f);
        EXPECT_EQ(run.SilverCoinPerRound, 8);
        EXPECT_EQ(run.BladeNormalizedAttr.at("attack"), 150);
        EXPECT_EQ(run.BladeNormalizedAttr.at("colddown"), 0.75f);
        EXPECT_EQ(run.BladeAttributeDict.at("blade_wave_attack_times"), 2);
        EXPECT_EQ(run.WaveNormalizedAttr.at("attack"), 300);
        EXPECT_EQ(run.WaveNormalizedAttr.at("penetrate"), 2);
    }
}

} // namespace

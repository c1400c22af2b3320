/*
 * Checks how a player's strength grows through equipment, gems, talents, weapons, heroes and
 * skins. A test gives the materials, sends the command, and then compares the bag, the stored
 * player or a single attribute worked out from it. Expected bonuses are mostly read from the
 * config tables rather than written out, so they follow the tables, while costs and levels are
 * written as numbers. The constructor empties the bag and the purse first, and the exact counts
 * and the NotEnough refusals rely on that.
 */
#include "backend/state/GrowthStrength.h"
#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "config/content/WeaponTables.h"
#include "tests/backend/ServerTest.h"

namespace backend {
namespace {

constexpr int kBook = 10005;
constexpr int kStone = 11001, kOre = 11002, kHammer = 11003, kDust = 11004, kElixir = 11005, kCrystal = 11006;
constexpr int kFineGloves = 101102, kRuby = 20101, kFinerRuby = 20102, kFlawlessRuby = 20105;

class GrowthTest : public ServerTest {
protected:
    // Runs before each test, so that whatever a new player is given cannot pay for a step or
    // appear in a count.
    GrowthTest() {
        Edit([](Command& command) {
            command.player.item.clear();
            command.player.main.money = 0;
        });
    }

    // Commands on the bag name a record by its own id and not by its item id. The item must be in
    // the bag, and a record's id should be looked up after the item has been given.
    int RecordOf(int itemId) {
        const Player player = Stored();
        return Existing(FindBy(player.item, &Item::item_id, itemId)).id;
    }
    void Wear(int equipmentId) {
        Give({{equipmentId, 1}});
        Do("wear_equipment", {{"package_item_id", RecordOf(equipmentId)}});
    }
    // Worked out anew from the stored player at each call, so a value to compare with must be
    // saved before the change.
    float Attribute(const std::string& name) { return StrengthOf(server->GetWorld(), Stored()).total[name]; }

    const Json gloves = {{"equipment_class", 1}};
};

TEST_F(GrowthTest, WearingSwapsPiecesAndAFullSetAddsItsBonus) {
    const float bare = Attribute("blade_attack");
    Wear(101101);
    // A slot adds its strengthening amount even at level 0, so a first piece brings more than its
    // own amount.
    EXPECT_EQ(Attribute("blade_attack"),
              bare + Tables().TbEquipment->Get(101101).Amount1 + Tables().TbStrengthen->GetConfig(1, 0)->Amount1);
    Wear(101201);
    EXPECT_EQ(Stored().equipment.size(), 1u);
    // 101201 goes into the same slot, so 101101 comes back to the bag, where it is the only item
    // because the bag began empty.
    EXPECT_EQ(Stored().item.at(0).item_id, 101101);
    Give({{kStone, 1}});
    ExpectRefusal(Code::NotFound, "wear_equipment", {{"package_item_id", RecordOf(kStone)}});

    // With the gloves this makes five pieces, still without a bonus. The sixth, 106101, completes
    // the set.
    for (const int piece : {102101, 103101, 104101, 105101})
        Wear(piece);
    EXPECT_EQ(Attribute("all_attack_percent"), 0);
    Wear(106101);
    EXPECT_EQ(Attribute("all_attack_percent"),
              Tables().TbEquipmentSuit->GetConfigByPhaseAndQuality(1, 1)->ExpandAmount2);
}

TEST_F(GrowthTest, StrengtheningChargesEachStepAndABatchKeepsTheSlotsLevel) {
    const Json once = {{"equipment_class", 1}, {"batch", false}};
    ExpectRefusal(Code::NotFound, "strengthen_equipment", once);
    Wear(101101);
    Wear(102101);
    // Far more money than is needed, so that the stones alone decide how far each command gets.
    Give({{kMoney, 10'000'000}});
    ExpectRefusal(Code::NotEnough, "strengthen_equipment", once);
    ExpectRefusal(Code::NotEnough, "strengthen_equipment_batch");
    // The single step takes 1 and leaves 6. The batch then raises the second slot to 1 for 1
    // stone, and both to 2 for 2 each. 6 - 5 = 1 is left, too little for a third level at 3.
    Give({{kStone, 7}}); // The steps take 1, 2, 3...
    Do("strengthen_equipment", once);
    Do("strengthen_equipment_batch");
    EXPECT_EQ(Stored().equipment_cell[0].strengthen_level, 2);
    EXPECT_EQ(Stored().equipment_cell[1].strengthen_level, 2);
    EXPECT_EQ(Owned(kStone), 1);
    Give({{kStone, 100'000}});
    Do("strengthen_equipment", {{"equipment_class", 1}, {"batch", true}});
    ExpectRefusal(Code::AtMaximum, "strengthen_equipment", once);
}

TEST_F(GrowthTest, LinesGrowWithTheTierAndARerollWaitsForItsConfirmation) {
    Wear(kFineGloves);
    // A known value in place of the rolled one, so that the growth from 7 to 10 can be checked
    // exactly.
    Edit([](Command& command) { command.player.equipment[0].params.lines = Json::parse(R"([{"life":7}])"); });
    ExpectRefusal(Code::NotEnough, "equipment_evolve", gloves);
    // This has to last for both tiers and for the two rerolls below.
    Give({{kOre, 30}, {kHammer, 6}});
    Do("equipment_evolve", gloves);
    EXPECT_EQ(Stored().equipment[0].params.lines[0]["life"], 10);
    Do("equipment_evolve", gloves);
    ExpectRefusal(Code::AtMaximum, "equipment_evolve", gloves);

    // Declining comes first: the old lines stay and the waiting roll is dropped, as the NotReady
    // at the start of the second pass shows. Confirming then puts the rolled lines in place of the
    // old.
    for (const bool confirm : {false, true}) {
        const Json answer = {{"equipment_class", 1}, {"confirm", confirm}};
        ExpectRefusal(Code::NotReady, "confirm_equipment_lines", answer);
        Do("change_equipment_lines", gloves);
        const Params rolled = Stored().equipment[0].params;
        Do("confirm_equipment_lines", answer);
        EXPECT_EQ(Stored().equipment[0].params.lines, confirm ? rolled.temp_lines : rolled.lines);
    }
}

TEST_F(GrowthTest, APieceIsDismantledOnlyOnce) {
    Give({{101101, 1}, {kFineGloves, 1}});
    const int first = RecordOf(101101), second = RecordOf(kFineGloves);
    // The same record named twice is refused as a whole. The first piece is not lost to it, since
    // the next batch still dismantles it.
    ExpectRefusal(Code::NotFound, "recover_item_batch", {{"package_item_ids", {first, first}}});
    ExpectRefusal(Code::BadRequest, "recover_item", {{"package_item_id", first}, {"amount", 5}});
    EXPECT_EQ(Do("recover_item_batch", {{"package_item_ids", {first, second}}}), Json::parse("[[11001,7]]"));
}

TEST_F(GrowthTest, GemsMoveBetweenBagSocketsAndLoadoutsWithoutLossOrGain) {
    const float plain = Attribute("blade_attack_percent");
    Give({{kRuby, 2}, {kFinerRuby, 1}});
    Do("gem_inlaid", {{"item_id", kRuby}, {"index", 2}});
    EXPECT_FLOAT_EQ(Attribute("blade_attack_percent"), plain + Tables().TbItem->Get(kRuby).Amount1);
    // The second ruby is still in the bag, so it is refused by rule and not for want of a gem.
    // Sockets are numbered 0 to 4, so 5 is out of range.
    ExpectRefusal(Code::NotAllowed, "gem_inlaid", {{"item_id", kRuby}, {"index", 0}});
    ExpectRefusal(Code::BadRequest, "gem_inlaid", {{"item_id", kFinerRuby}, {"index", 5}});
    Do("gem_inlaid", {{"item_id", kFinerRuby}, {"index", 2}});
    // The finer gem takes the socket and the ruby in it returns to the bag, which makes two again.
    EXPECT_EQ(Owned(kRuby), 2);

    Do("switch_template", {{"template_id", 2}});
    EXPECT_EQ(Owned(kFinerRuby), 1);
    EXPECT_EQ(Attribute("blade_attack_percent"), plain);
    // The second pass switches to the loadout already in use. It must neither take a gem from the
    // bag again nor put one back.
    for (int again = 0; again < 2; ++again) {
        Do("switch_template", {{"template_id", 1}});
        EXPECT_EQ(Stored().equipment_cell[0].gems, (std::vector{0, 0, kFinerRuby, 0, 0}));
        EXPECT_EQ(Owned(kFinerRuby), 0);
    }
    Do("gem_uninstall", {{"equipment_class", 1}, {"index", 2}});
    ExpectRefusal(Code::NotFound, "gem_uninstall", {{"equipment_class", 1}, {"index", 2}});
    EXPECT_EQ(Owned(kFinerRuby), 1);
}

TEST_F(GrowthTest, MergingAndRecuttingSpareLockedGems) {
    Give({{kRuby, 3}, {kFlawlessRuby, 1}});
    const Json three = {{"item_ids", {kRuby, kRuby, kRuby}}};
    // The lock belongs to the record that holds all three rubies, so it bars the whole merge.
    const auto lock = [&](bool on) {
        Do("lock_item", {{"package_item_id", RecordOf(kRuby)}, {"use_lock", on}, {"type", "item"}});
    };
    ExpectRefusal(Code::BadRequest, "gem_compose", {{"item_ids", {kRuby, kRuby}}});
    lock(true);
    ExpectRefusal(Code::Locked, "gem_compose", three);
    lock(false);
    Do("gem_compose", three);
    EXPECT_EQ(Owned(kFinerRuby), 1);
    ExpectRefusal(Code::NotEnough, "gem_compose", three);

    ExpectRefusal(Code::NotEnough, "gem_rebuild", {{"item_id", kFlawlessRuby}});
    Give({{kDust, 5}});
    ExpectRefusal(Code::NotAllowed, "gem_rebuild", {{"item_id", kFinerRuby}});
    // The answer lists pairs of item and amount, so this is the id of the gem received. It keeps
    // quality 5 but must be another gem, since none of the old kind is left.
    const int recut = Do("gem_rebuild", {{"item_id", kFlawlessRuby}})[0][0];
    EXPECT_EQ(Tables().TbItem->Get(recut).ItemQuality, 5);
    EXPECT_EQ(Owned(kFlawlessRuby), 0);
}

TEST_F(GrowthTest, TalentsAreLearntInOrderAndByLevel) {
    const float life = Attribute("life");
    ExpectRefusal(Code::NotEnough, "add_talent", {{"talent_id", 11}});
    Give({{kBook, 50}});
    // There are books enough by now, so only the missing talent 11 stands in the way of 12.
    ExpectRefusal(Code::Locked, "add_talent", {{"talent_id", 12}});
    for (const int id : {11, 12, 13})
        Do("add_talent", {{"talent_id", id}});
    ExpectRefusal(Code::AlreadyClaimed, "add_talent", {{"talent_id", 13}});
    ExpectRefusal(Code::LevelTooLow, "add_talent", {{"talent_id", 21}});
    EXPECT_GT(Attribute("life"), life);
}

TEST_F(GrowthTest, WeaponsAndHeroesAlternateLevelsWithStars) {
    const Json sword = {{"weapon_id", 8}}, dusty = {{"hero_id", 1}};
    const float transformed = Attribute("hero_1_transform_damage_percent");
    Give({{kMoney, 100'000}, {kElixir, 500}, {kCrystal, 50}});
    // Money, elixir and crystals are not enough by themselves: items 12008 and 13001 are needed as
    // well.
    ExpectRefusal(Code::NotEnough, "weapon_upgrade", sword);
    Give({{12008, 200}, {13001, 50}});
    // A star has to wait for 4 levels of the weapon or 5 of the hero, and the next level then
    // waits for the star. The first name is a std::string so that the command's ending can be
    // added with +.
    for (const auto& [kind, body, levels] : {std::tuple(std::string("weapon"), sword, 4), {"hero", dusty, 5}}) {
        ExpectRefusal(Code::NotReady, kind + "_break", body);
        for (int step = 0; step < levels; ++step)
            Do(kind + "_upgrade", body);
        ExpectRefusal(Code::NotReady, kind + "_upgrade", body);
        Do(kind + "_break", body);
        Do(kind + "_upgrade", body);
    }
    const Player player = Stored();
    const Weapon rated = Rated(Tables(), *FindBy(player.weapon, &Weapon::weapon_id, 8));
    EXPECT_GT(Attribute("weapon_8_attack"), 0);
    // The weapon's rated attack is its table value plus the flat bonus that the player's strength
    // holds for it.
    EXPECT_EQ(rated.attribute.at("attack"),
              Tables().TbWeapon->Get(8).GetAttrValue("attack") + Attribute("weapon_8_attack"));
    EXPECT_GT(player.spirit.star, 0);
    EXPECT_GT(Attribute("hero_1_transform_damage_percent"), transformed);

    ExpectRefusal(Code::NotFound, "hero_wear", {{"hero_id", 2}});
    Give({{13002, 1}});
    Do("hero_wear", {{"hero_id", 2}});
    // Wearing the second hero takes off the first, so one of the two is worn at a time.
    EXPECT_FALSE(Stored().hero[0].bool_wear);
    EXPECT_TRUE(Stored().hero[1].bool_wear);
}

TEST_F(GrowthTest, ASkinIsActivatedAndThenStarredToItsLast) {
    const Json blade = {{"avatar_type", "blade_skin"}, {"avatar_id", 102}};
    ExpectRefusal(Code::NotEnough, "avatar_break", blade);
    ExpectRefusal(Code::NotFound, "avatar_break", {{"avatar_type", "hat"}, {"avatar_id", 102}});
    Give({{11016, 1000}});
    // The first pass activates the skin at star 0 and three more raise it to star 3. Each must
    // strengthen the player, and a fifth call is refused.
    for (int star = 0; star <= 3; ++star) {
        const float before = Attribute("blade_attack_percent");
        Do("avatar_break", blade);
        EXPECT_EQ(Stored().avatar.back().star, star);
        EXPECT_GT(Attribute("blade_attack_percent"), before);
    }
    ExpectRefusal(Code::AtMaximum, "avatar_break", blade);
}

} // namespace
} // namespace backend

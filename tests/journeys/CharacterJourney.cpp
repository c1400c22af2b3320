// Growing stronger by taps from the hall: equipment, gems, heroes, talents, weapons and skins, and the two guides.
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/ItemTables.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationData.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/Blemishes.h"
#include "ui/item/ItemMono.h"

namespace {

using backend::FindBy, backend::kMoney;
using drive::Driver;

// Ids under which the tests grant things through Awards and count them again with Owned, whichever
// part of the player's record holds them.
constexpr int kStone = 11001, kOre = 11002, kHammer = 11003, kDust = 11004, kElixir = 11005, kCrystal = 11006;
constexpr int kThread = 11014, kFeather = 11015, kEssence = 11016, kTicket = 11017, kBook = 10005;
// The gems' ids rise with their tier: three of kRuby merge into kRuby + 1, and kFlawlessRuby
// stands four above kRuby.
constexpr int kRuby = 20101, kFlawlessRuby = 20105;
// Two numbers for one hero: kDusty is his key in the battle's role data, kDustyCopy the item
// granted to raise him.
constexpr int kDusty = 1, kDustyCopy = 13001;
constexpr auto kNotEnough = "You do not have enough for that.";

// Each test sets the stored record, taps through the screens and then checks both sides: what the
// labels show and what Stored() holds. The helpers lean on the form that Enter leaves open.
class CharacterJourney : public tests::JourneyTest {
protected:
    // With exactly this in the bag and the purse, on one of the bottom bar's screens.
    void Enter(const std::string& form, const backend::Awards& belongings, int level = 1) {
        // Only the bag and the money are emptied, the money by itself because it is kept in the
        // main record. Whatever else a test's own Edit put into the record before, such as worn
        // pieces or inlaid gems, is still there.
        Edit([belongings](backend::Command& command) {
            command.player.item.clear();
            command.player.main.money = 0;
            command.Grant(belongings);
        });
        // The record is written before the hall is entered, so the screens open on these
        // belongings and not on the ones from before.
        EnterHall(2, level);
        Play("tap " + form + "\n until form " + form);
    }

    // The query goes in quotes so that a caption with a space, such as Quality Upgrade, stays one
    // argument of the script's tap.
    void Tap(const std::string& query, int times = 1) {
        for (int i = 0; i < times; ++i)
            Play("tap \"" + query + "\"");
    }

    // Taps a button that must do nothing but show the toast. The stored record is compared before
    // and after, without its ledger, so a change in the ledger alone does not fail the test.
    void ExpectRefused(const std::string& button, std::string_view toast) {
        const auto belongings = [this] {
            base::Json player = Stored().ToJson();
            player.erase("ledger");
            return player;
        };
        const base::Json before = belongings();
        Tap(button);
        EXPECT_TRUE(Shows(toast)) << button;
        // The difference of two equal records is an empty array. Comparing against that, and not
        // the records themselves, makes a failure print just the fields that changed.
        EXPECT_EQ(base::Json::diff(before, belongings()), base::Json::array()) << button;
    }

    // Lines of talents are listed from the top, so the first talents are the last cells.
    static std::string LastCell(const std::string& cell) {
        // Counts on while a next cell shows: with Left#0 to Left#4 on the page it stops at 4 and
        // answers Left#4. Cell 0 is not looked for, so with no cell at all the answer is still #0.
        int index = 0;
        while (Shows(fmt::format("{}#{}", cell, index + 1)))
            ++index;
        return fmt::format("{}#{}", cell, index);
    }

    // Needs the equipment list open. A query without a number takes the first match, so this
    // relies on the bag listing its best piece first. The piece then leaves the bag, and a second
    // call wears the next one.
    void WearBest() { Play("tap BagSlot \n tap m_Btn_Replace"); }
    static std::string SpriteOf(std::string_view query) {
        return base::Deref(Driver::Find(query)).GetComponent<engine::Image>()->ShownSprite();
    }
};

TEST_F(CharacterJourney, EquipmentIsComparedWornAndDismantled) {
    Enter("UICharacterForm", {{101103, 1}, {101101, 1}, {102101, 3}, {102202, 1}});
    // Kept as text, since the test asks only that wearing a piece changes it, not by how much.
    const std::string power = TextOf("m_TxtM_Grade");
    Tap("m_Btn_Equipment");
    WearBest();
    EXPECT_EQ(Stored().equipment.at(0).equipment_id, 101103);
    EXPECT_NE(TextOf("m_TxtM_Grade"), power);

    Tap("BagSlot#1"); // The plain gloves, against the worn ones.
    EXPECT_EQ(TextOf("TxtName"), "Ranger's Gloves");
    EXPECT_THAT(SpriteOf("ImgUpOrLow"), testing::EndsWith("gear_worse"));
    Play("tap m_Btn_Decompose \n tap m_Btn_Submit");
    TakeAward();
    EXPECT_EQ(Owned(kStone), 3);

    Tap("BagSlot"); // A helmet: the gloves must not stay on the left.
    EXPECT_FALSE(Shows("LeftEquipmentDetail"));
    Play("tap m_Btn_LevelUp \n tap Close");
    EXPECT_FALSE(IsOpen("UIEquipmentMadeForm"));

    Tap("m_Btn_Disassemble");
    // Asked before any filter has chosen a piece; once something is chosen the same button would
    // dismantle it.
    ExpectRefused("m_Btn_Decompose", "Please select the equipment you wish to dismantle");
    Play("tap m_Btn_PhaseSelection \n tap \"1 Tier\"");
    // Three helmets of 102101 are chosen, at 3 stones each. The single 102202 is not among them.
    EXPECT_EQ(TextOf("m_AwardItemMono"), "9");
    // Tapping a chosen piece drops it again, so two of the three are dismantled.
    Play("tap Piece#0 \n tap m_Btn_Decompose");
    TakeAward();
    // 3 stones from the gloves dismantled earlier and 2 x 3 from the helmets.
    EXPECT_EQ(Owned(kStone), 3 + 6);
    for (const auto& [filter, entry] :
         {std::pair("m_Btn_PhaseSelection", "3 Tier and below"), {"m_Btn_QualitySelection", "Rare Below"}}) {
        Play(fmt::format("tap {}", filter));
        EXPECT_TRUE(Shows(entry)) << filter;
        EXPECT_THAT(drive::Blemishes(), testing::IsEmpty()) << filter;
        Play("tap None");
    }
    Play("tap m_Btn_Exit \n until form UICharacterForm");
    // Two pieces are left, in slots 0 and 1: the 102202 and the helmet that was dropped from the
    // choice.
    EXPECT_TRUE(Shows("BagSlot#1") && !Shows("BagSlot#2"));
}

TEST_F(CharacterJourney, TheForgeStrengthensRaisesAndRefinesTheChosenPiece) {
    Enter("UICharacterForm", {{101104, 1}, {102103, 1}, {102101, 1}});
    Tap("m_Btn_Equipment");
    WearBest();
    // The first piece has left the bag by now, so the same taps wear a piece for another slot. The
    // third piece stays behind and gives the next step a BagSlot to tap.
    WearBest();
    Play("tap BagSlot \n tap m_Btn_LevelUp \n until form UIEquipmentMadeForm");
    EXPECT_EQ(TextOf("QualityFontComp"), "Ranger's Helmet");
    // The refusal comes before Give, while the bag and purse hold nothing to pay with.
    ExpectRefused("EnhanceOne", kNotEnough);
    Give({{kMoney, 5000}, {kStone, 6}, {kOre, 15}, {kHammer, 2}});
    Tap("EnhanceOne");
    EXPECT_EQ(TextOf("m_Text_CurrentLevel"), "Level 1");
    Tap("EnhanceAll");
    // The level belongs to the slot, not to the piece. EnhanceOne took the chosen slot to 1, and
    // EnhanceAll brings both worn slots to 2.
    EXPECT_EQ(Stored().equipment_cell[0].strengthen_level, 2);
    EXPECT_EQ(Stored().equipment_cell[1].strengthen_level, 2);

    Play("tap \"Quality Upgrade\" \n tap m_Btn_LevelUp");
    EXPECT_EQ(TextOf("QualityFontComp"), "Ranger's Helmet II");
    // What Give brought pays for one quality upgrade, so the second must be refused.
    ExpectRefused("m_Btn_LevelUp", kNotEnough);

    Tap("Refinement");
    // Before a roll there is nothing to compare or keep: the next value is a question mark and the
    // save button is hidden.
    EXPECT_EQ(TextOf("TxtNext"), "?");
    EXPECT_FALSE(Shows("m_GoSaveBtn"));
    Tap("Refine");
    // The outcome of a roll is not known beforehand, so it is read off the screen and looked for
    // again as the current value after saving.
    const std::string rolled = TextOf("TxtNext");
    Tap("m_GoSaveBtn");
    EXPECT_EQ(TextOf("TxtCurrent"), rolled);
    EXPECT_FALSE(Shows("m_GoSaveBtn"));
    ExpectRefused("Refine", kNotEnough); // The roll took both hammers.
    EXPECT_FALSE(Shows("m_GoSaveBtn"));
}

TEST_F(CharacterJourney, AFullSetShowsBothOfItsBonuses) {
    Edit([](backend::Command& command) {
        // One piece for every slot, its id made from the slot's class: class 1 gives 101307, class
        // 6 gives 106307. This is done before Enter, which leaves the equipment alone.
        for (backend::EquipmentCell& cell : command.player.equipment_cell) {
            cell.strengthen_level = 12;
            command.player.equipment.push_back(
                {cell.equipment_class, cell.equipment_class, 100307 + cell.equipment_class * 1000});
        }
    });
    Enter("UICharacterForm", {});
    Tap("m_Btn_Suit");
    EXPECT_EQ(TextOf("_titleText"), "Current (Max Level))");
    Tap("m_Btn_Strength");
    // The bonus goes by steps, so slots at level 12 count for the +10 step. A further step exists,
    // which is why the next level shows too.
    EXPECT_EQ(TextOf("_suitName"), "Hardened+10 (6 pcs)");
    EXPECT_TRUE(Shows("Next Level"));
}

// Both tabs hang from the dialog's lower edge, in front of it and over it, chosen or not, and each says what earns its
// own set. They hung clear below it, with the gear screen showing between, and both said the same.
TEST_F(CharacterJourney, TheSetsTabsHangFromTheirDialogAndSayWhatEachWants) {
    // Nothing is worn here, so the dialog has no set to list and shows the text that is read
    // below.
    Enter("UICharacterForm", {});
    Tap("m_Btn_Suit");
    std::map<std::string, std::string> says;
    for (const std::string tab : {"m_Btn_Strength", "m_Btn_Suit"}) {
        Tap(tab);
        Play("wait 0.5"); // The tabs' slide.
        // Heights count upwards: the sheet's y is its lower edge and a tab's Max().y its top. With
        // the sheet's edge at 200, a tab's top at 230 overlaps it by 30 and passes, while one at
        // 190 hangs clear and fails.
        const float edge = engine::Screen::RectOf(Driver::Find("Sheet")).y;
        for (const char* hanging : {"m_Btn_Suit", "m_Btn_Strength"})
            EXPECT_THAT(engine::Screen::RectOf(Driver::Find(hanging)).Max().y - edge,
                        testing::AllOf(testing::Ge(16), testing::Le(40)))
                << hanging << " with " << tab;
        EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
        says[tab] = TextOf("Trans_nocontent/Text");
    }
    EXPECT_THAT(says["m_Btn_Suit"], testing::HasSubstr("six slots"));
    EXPECT_THAT(says["m_Btn_Strength"], testing::HasSubstr("+5"));
}

TEST_F(CharacterJourney, GemsAreInlaidReplacedRemovedAndKeptInTemplates) {
    Edit([](backend::Command& command) {
        command.player.equipment.push_back({1, 1, 101101});
        // A slot has five sockets, and 0 stands for an empty one. Just the third is free, so the
        // first gem added must land there.
        command.player.equipment_cell[0].gems = {20101, 20102, 0, 20103, 20104};
    });
    Enter("UICharacterForm", {{20106, 1}, {kFlawlessRuby, 2}, {20301, 1}});
    const auto sockets = [this] { return Stored().equipment_cell[0].gems; };
    Play("tap BagSlot \n tap m_Btn_Add");
    EXPECT_FALSE(IsOpen("UIGemDetailForm")); // It was the last one.
    // The sockets are full now, so the gem has to take another's place. Socket#3 gives up its
    // 20103, while Socket#0, tapped before the button, keeps 20101.
    Play("tap BagSlot \n tap Socket#0 \n tap m_Btn_Add \n tap Socket#3");
    EXPECT_EQ(sockets(), (std::vector{20101, 20102, 20106, kFlawlessRuby, 20104}));
    EXPECT_FALSE(Shows("m_Btn_Add"));

    Play("tap Close \n tap WornSlot \n tap BtnUninstall#1 \n tap Close");
    EXPECT_EQ(Owned(20102), 1);
    Tap("m_Btn_GemStone");
    EXPECT_EQ(TextOf("TitleTxt"), "Blade Damage +66%");
    Play("tap m_Btn_Close \n tap m_Btn_Suit2");
    // The second template starts empty. The parentheses matter: they make five zeros, where braces
    // would make a vector of the two numbers 5 and 0.
    EXPECT_EQ(sockets(), std::vector(5, 0));
    Tap("m_Btn_Suit1");
    // Going back to the first template restores the gems as they were left, with the gap at index
    // 1 where one was removed.
    EXPECT_EQ(sockets(), (std::vector{20101, 0, 20106, kFlawlessRuby, 20104}));

    Play("tap m_Btn_Selection \n tap Armour");
    // The bag holds several kinds by now, among them the removed 20102, the second flawless ruby
    // and 20301. The filter must leave exactly one slot.
    EXPECT_TRUE(Shows("BagSlot") && !Shows("BagSlot#1"));
}

TEST_F(CharacterJourney, GemsAreLockedMergedAndRecut) {
    Enter("UICharacterForm", {{kFlawlessRuby, 1}, {kRuby, 7}, {kDust, 6}});
    // The flawless ruby is in the first slot and the seven rubies are in the second. Locking the
    // rubies takes away the only gems of which there are three.
    Play("tap BagSlot#1 \n tap m_Btn_Lock \n tap Close \n tap m_Btn_Compose");
    EXPECT_TRUE(Shows("No three gems are alike"));
    EXPECT_TRUE(LooksGrey("m_Btn_Submit"));
    ExpectRefused("m_Btn_Submit", "No Gems Available for Merging");
    Play("tap m_Btn_Cancel \n tap BagSlot#1 \n tap m_Btn_Lock \n tap Close \n tap m_Btn_Compose");
    EXPECT_FALSE(LooksGrey("m_Btn_Submit"));
    Play("tap m_Btn_Submit");
    TakeAward();
    // Seven rubies make two groups of three with one left over. The two merged gems are too few to
    // merge again.
    EXPECT_EQ(Owned(kRuby), 1);
    EXPECT_EQ(Owned(kRuby + 1), 2);

    Play("tap BagSlot \n tap m_Btn_Rebuild \n tap m_Btn_Submit");
    EXPECT_EQ(Owned(kFlawlessRuby), 0);
    // A recut costs 5 dust, so 1 of the 6 is left and the label reads 1/5. That is also why the
    // next try is refused.
    EXPECT_EQ(TextOf("m_TxtM_ResourceAmount"), "1/5");
    ExpectRefused("m_Btn_Submit", "Insufficient resources");
    Tap("m_Btn_Close");
    EXPECT_FALSE(IsOpen("UIGemDetailForm"));
}

TEST_F(CharacterJourney, AHeroIsLevelledStarredAndWorn) {
    Enter("UICharacterForm", {{13002, 30}});
    Play("tap m_Btn_Hero \n tap HeroCard#1");
    EXPECT_EQ(TextOf("m_TxtM_hearoName"), "Captain Cluck");
    ExpectRefused("m_Btn_LevelUp", kNotEnough);
    Give({{kElixir, 100}, {kCrystal, 5}});
    Tap("m_Btn_LevelUp", 5);
    EXPECT_EQ(TextOf("m_TxtM_heroLv"), "Level 5");
    Play("tap m_Btn_LevelUpSkip \n tap m_Btn_StarUp \n tap m_Btn_wear");
    // The first star came at level 5 and the next is due at 10, which leaves 5 levels to go.
    EXPECT_EQ(TextOf("m_TxtM_starUpTip"), "Can Ascend Stars After Leveling Up 5 More Times");
    const backend::Hero cluck = Stored().hero.at(1);
    EXPECT_EQ(std::tuple(cluck.level, cluck.star, cluck.bool_wear), std::tuple(5, 1, true));

    Tap("m_Btn_right", 2); // On to one that is not owned.
    EXPECT_FALSE(Shows("m_Btn_wear") || Shows("m_Trans_CostLayout") || Shows("m_Btn_StarUpSkip"));
    Play("tap m_Btn_Exit \n tap HeroCard#1");
    // The worn hero has moved to the front of the cards: the second card was Captain Cluck's at
    // the start and is Sheriff Dusty's now.
    EXPECT_EQ(TextOf("m_TxtM_hearoName"), "Sheriff Dusty");
}

TEST_F(CharacterJourney, TalentsAreLearntOnThePageAndInTheTree) {
    Enter("UICharacterForm", {{kBook, 3}}, 3);
    // Learnt, next and waiting tell themselves apart at a glance.
    const auto tile = [](const std::string& cell, std::string_view tileName = "Bg") {
        const engine::Node& node = base::Deref(base::Deref(Driver::Find(cell)).Find(tileName));
        const engine::Image& image = *node.GetComponent<engine::Image>();
        // The grey flag is part of the answer, so a tile with the right sprite that is drawn grey
        // does not match the plain name.
        return image.ShownSprite() + (image.grey ? " grey" : "");
    };
    Tap("m_Btn_Weapon");
    // Blue is the talent that can be learnt next, navy one that still waits, and green one that is
    // learnt. Learning the first must turn it green and pass the blue on to the second.
    EXPECT_EQ(tile(LastCell("Left")), "button_blue");
    EXPECT_EQ(tile(LastCell("Middle")), "button_navy");
    EXPECT_EQ(tile("Left"), "button_navy"); // The top line, far above the player's level.
    Tap("Left");
    EXPECT_THAT(Toasts(), testing::Contains(testing::StartsWith("Reach level ")));
    Tap(LastCell("Middle"));
    EXPECT_FALSE(Shows("Learn")); // Not its turn yet, which it says.
    EXPECT_THAT(Toasts(), testing::Contains("Learn the talent before it first."));
    Tap(LastCell("Left"));
    Tap("Learn");
    EXPECT_EQ(tile(LastCell("Left")), "button_green");
    EXPECT_EQ(tile(LastCell("Middle")), "button_blue");
    Tap(LastCell("Middle"));
    // A talent costs 2 books here: of the 3 granted, 1 is left after the first, too few for the
    // second.
    ExpectRefused("Learn", "Insufficient resources");
    EXPECT_EQ(Stored().talent.size(), 1u);

    Give({{kBook, 11}});
    Play("open UITalentForm");
    Tap("BigTalent#9");
    Tap("Learn");
    // This tile is tapped by its place on the screen, not by name, so a change in the tree's
    // layout can make the tap miss.
    Play("tap 360 1065");
    Tap("Learn");
    // One talent from the page and two from the tree: both screens add to the same list.
    EXPECT_THAT(Stored().talent, testing::SizeIs(3));
    EXPECT_EQ(tile("BigTalent#9", "iconBg"), "button_gold");
    Play("tap 360 1065");
    // The same tile again, learnt by now: its window still tells the effect but no longer offers
    // to learn it.
    EXPECT_TRUE(Shows("Health +33") && !Shows("Learn"));
    Play("tap 60 1160");
    EXPECT_FALSE(Shows("Health +33"));
}

// A talent's window goes as soon as the tree moves, by the wheel as by a drag, where it stayed with its tile as the
// wheel scrolled the tree and went over the title above it.
TEST_F(CharacterJourney, ATalentsWindowGoesAsTheTreeScrolls) {
    Enter("UICharacterForm", {{kBook, 30}});
    Play("open UITalentForm \n wait 1 \n tap 508 1060");
    // Stops here if the window never opened, since the last check, that it is gone, would then
    // hold for no reason.
    ASSERT_TRUE(Shows("Learn"));
    const base::Vec2 tree{375, 700};
    // The pointer is put over the tree before the wheel turns.
    driver.MoveTo(tree);
    const float before = engine::Screen::RectOf(Driver::Find("talentItemList")).y;
    for (int notch = 0; notch < 4; ++notch) {
        engine::Engine::Get().GetInput().Wheel({0, 1});
        driver.Wait(0.1f);
    }
    // Proof that the tree did scroll; without it the closed window would say nothing about
    // scrolling.
    ASSERT_NE(engine::Screen::RectOf(Driver::Find("talentItemList")).y, before) << "the wheel moved nothing";
    EXPECT_FALSE(Shows("Learn"));
}

// The books are kept in the main record, not in the bag.
TEST_F(CharacterJourney, TheBooksCountedInTheTopBarFollowEachTalentLearnt) {
    Enter("UICharacterForm", {{kBook, 15}});
    Tap("m_Btn_Weapon");
    ASSERT_EQ(TextOf("Counter#1"), "15");
    Tap(LastCell("Left"));
    Tap("Learn");
    // Each of these two talents costs 2 books, so the counter goes from 15 to 13 and then to 11.
    EXPECT_EQ(TextOf("Counter#1"), "13");
    Tap(LastCell("Middle"));
    Tap("Learn");
    EXPECT_EQ(TextOf("Counter#1"), "11");
    EXPECT_EQ(Owned(kBook), 11);
    // Leaving and coming back builds the counter anew, so it must agree with the record and not
    // only with the last tap.
    Play("tap m_Btn_Exit \n tap m_Btn_Weapon");
    EXPECT_EQ(TextOf("Counter#1"), "11");
}

TEST_F(CharacterJourney, AWeaponIsLevelledAndStarred) {
    Enter("UIElfForm", {{12016, 40}});
    Tap("WeaponTile");
    EXPECT_EQ(TextOf("m_QualityFontTmp"), "Sniper");
    ExpectRefused("m_Btn_LevelUpSkip", "Insufficient Upgrade Resources");
    Give({{kMoney, 50'000}, {kCrystal, 3}});
    Tap("m_Btn_levelUpTab");
    // Both numbers are read before levelling, so the test does not depend on the tables' values,
    // only on each of the four levels adding the same gain.
    const int attack = std::stoi(TextOf("AttrValue#2")), gain = std::stoi(TextOf("AttrValueAdd#2"));
    Tap("m_Btn_LevelUp", 4);
    EXPECT_EQ(std::stoi(TextOf("AttrValue#2")), attack + 4 * gain);
    Play("tap m_Btn_LevelUpSkip \n tap m_Btn_StarUp");
    EXPECT_EQ(Stored().weapon.back().star, 1);
    EXPECT_EQ(TextOf("m_TxtM_starUpTip"), "Ascend Stars after 5 more levels");

    Play("tap m_Btn_skin \n tap m_Btn_Right");
    EXPECT_EQ(TextOf("m_TxtM_Content"), "Merge Tier 2");
    Play("tap m_Btn_Close \n tap m_Btn_Exit \n until form UIElfForm");
    EXPECT_NE(TextOf("m_TxtM_AttriAmount"), "0%");
}

// A weapon not yet found has a grey Level Up, which tells where its first copy comes from, where it looked ready and
// said "Insufficient Upgrade Resources".
TEST_F(CharacterJourney, AWeaponNotYetFoundSaysWhereToFindIt) {
    Enter("UIElfForm", {});
    // The path picks a tile by the lock inside it, and so a weapon that is not owned.
    Play("tap WeaponTile/LockGo");
    ASSERT_TRUE(IsOpen("UIElfWeaponInfoForm"));
    EXPECT_TRUE(LooksGrey("m_Btn_LevelUpSkip"));
    Play("tap m_Btn_LevelUpSkip");
    EXPECT_THAT(Toasts(), testing::Not(testing::Contains("Insufficient Upgrade Resources")));
    EXPECT_TRUE(IsOpen("UIItemDetailForm"));
    EXPECT_TRUE(Shows("Where to get it"));
    // Each source's Go is as large as a finger needs, where it was a pill of 96 x 48.
    const base::Vec2 go = engine::Screen::RectOf(Driver::Find("DescItemList/Button/Go")).Size();
    // The shorter side counts, so a button that is wide but flat still fails.
    EXPECT_GE(std::min(go.x, go.y), 72) << go.x << " x " << go.y;
}

// The skins' cards that the panel shows at first are shown whole, where the fourth was cut at the panel's edge.
TEST_F(CharacterJourney, TheSkinsCardsFitTheirPanel) {
    const auto expectWhole = [] {
        const engine::Node& list = base::Deref(Driver::Find("CListS_view"));
        const base::Rect view = list.WorldRect();
        int whole = 0;
        for (const engine::Image* image : list.GetComponentsInChildren<engine::Image>()) {
            const engine::Node& card = *image->GetNode();
            // Cards wholly outside the view are passed over. One that only partly overlaps it is
            // checked and fails: in a view from 0 to 700, a card from 600 to 760 sticks out on the
            // right.
            if (card.Name() != "Skin" || !card.WorldRect().Overlaps(view)) continue;
            EXPECT_GE(card.WorldRect().x, view.x) << card.Path();
            EXPECT_LE(card.WorldRect().Max().x, view.Max().x) << card.Path();
            ++whole;
        }
        // Keeps the check from passing on an empty list, or on one whose cards go by another name.
        EXPECT_GE(whole, 4);
    };
    Enter("UICharacterForm", {});
    Play("tap m_Btn_Avatar");
    expectWhole();
    Play("tap m_Btn_Exit \n tap UIElfForm \n dismiss \n tap m_Btn_skin");
    expectWhole();
}

// Picking a card leaves the row where it is, where it scrolled the picked card to the start and the first out of view.
TEST_F(CharacterJourney, PickingASkinKeepsTheRowInPlace) {
    Enter("UICharacterForm", {});
    Play("tap m_Btn_Avatar");
    const auto at = [](std::string_view card) { return engine::Screen::RectOf(Driver::Find(card)).x; };
    const float first = at("Skin#0"), second = at("Skin#1");
    Tap("Skin#1");
    // Compared exactly, because a row that stays in place has no reason to shift even by a
    // fraction.
    EXPECT_EQ(at("Skin#0"), first);
    EXPECT_EQ(at("Skin#1"), second);
}

TEST_F(CharacterJourney, EachKindOfSkinIsActivatedWornAndStarred) {
    Enter("UICharacterForm", {});
    // The record's name for the kind of skin, the material that pays for it, and the taps that
    // lead from one screen to the next kind's skins.
    const std::tuple<const char*, int, const char*> kinds[] = {
        {"character_skin", kThread, "tap m_Btn_Avatar"},
        {"blade_skin", kEssence, "tap m_Btn_Weapon \n tap \"Avatar Appearance\""},
        {"spirit_skin", kFeather, "tap UIElfForm \n tap m_Btn_skin"}};
    for (const auto& [type, material, way] : kinds) {
        SCOPED_TRACE(type);
        Play(way);
        Tap("Skin#1");
        // It says what is missing, where it said only that something was.
        Tap("m_Btn_Active");
        EXPECT_THAT(Toasts(), testing::Contains(testing::MatchesRegex(
                                  "Activation Conditions Not Met: [0-9]+ [A-Za-z' ]+ needed, 0 owned\\.")));
        // The emptiness is tested first, since back() may not be called on an empty list. From the
        // second round on, the last entry is the skin of the round before.
        EXPECT_TRUE(Stored().avatar.empty() || Stored().avatar.back().avatar_type != type);
        Give({{material, 60}});
        Play("tap m_Btn_Active \n tap m_Btn_Wear \n tap m_Btn_StarUp \n tap m_Btn_StarUp");
        EXPECT_TRUE(Shows("Star Ascension Successful"));
        const backend::Player player = Stored();
        EXPECT_EQ(player.avatar.back().avatar_type, type);
        // The script taps the star button twice yet one star is recorded, so not every tap on it
        // is a star.
        EXPECT_EQ(player.avatar.back().star, 1);
        EXPECT_EQ(player.ledger.worn.at(type), player.avatar.back().avatar_id);
        EXPECT_FALSE(Shows("m_Btn_Wear"));
        Tap("m_Btn_StarUp");
        // The 60 pieces cover the activation and one star, but not a second star.
        ExpectRefused("m_Btn_StarUp", kNotEnough);
        Play("tap m_Btn_Close \n tap m_Btn_Exit");
    }
}

TEST_F(CharacterJourney, GrowthAndTheWornSkinGoIntoTheNextRun) {
    Enter("UICharacterForm", {{101307, 1}, {kThread, 30}, {kDustyCopy, 2}, {kElixir, 6}});
    // Starts a real battle and reads what the growth has become there. It begins at the hall's
    // bottom bar and leaves the battle running, so the two other readers must be called after it,
    // on the same run.
    const auto bladeAttackInRun = [this] {
        Play("tap UIMainBattleForm \n dismiss \n tap m_Btn_start \n until procedure ProcedureBattle \n wait 1");
        return battle::RoleData().BladeNormalizedAttr.at("attack");
    };
    // How many times the blade's attack the hero deals while the player has turned into it.
    const auto heroStrikeInRun = [] { return base::ValueOr(battle::RoleData().OutsideTransform, kDusty); };
    const float plain = bladeAttackInRun();
    const float plainStrike = heroStrikeInRun();
    // Tells the skin by what is drawn: it looks through every figure in the scene for a bone whose
    // sprite name begins with king_. Figures without a skeleton and bones without a sprite are
    // skipped.
    const auto runsAsKing = [] {
        for (const engine::Node* root : engine::Scene::Roots())
            for (const auto* figure : root->GetComponentsInChildren<engine::Animator>())
                if (figure->Skeleton())
                    for (const auto& bone : figure->Skeleton()->bones)
                        if (bone.sprite && bone.sprite->Name().starts_with("king_")) return true;
        return false;
    };
    EXPECT_FALSE(runsAsKing());
    // The first run is still going on. Starting the client again brings the player back to the
    // hall, where the growth for the second run is bought.
    driver.Relaunch();
    Play("hall \n tap UICharacterForm \n tap m_Btn_Equipment");
    WearBest();
    Play("tap m_Btn_Avatar \n tap Skin#1 \n tap m_Btn_Active \n tap m_Btn_Wear \n tap m_Btn_Exit");
    Play(
        "tap m_Btn_Hero \n tap HeroCard \n tap m_Btn_LevelUp \n tap m_Btn_LevelUp \n tap m_Btn_Exit \n tap m_Btn_Exit");
    EXPECT_EQ(Stored().hero.at(0).level, 2);
    EXPECT_GT(bladeAttackInRun(), 2 * plain);
    // Two levels of the hero add 0.15 each, so he strikes for 0.3 more of the blade's attack than
    // in the first run. The comparison allows for rounding in the float sum.
    EXPECT_FLOAT_EQ(heroStrikeInRun(), plainStrike + 2 * 0.15f);
    EXPECT_TRUE(runsAsKing());
}

TEST_F(CharacterJourney, TheGemGuideLetsOnlyItsOwnStepsThrough) {
    EnterHall();
    Play("open UIGemGuideForm");
    EXPECT_FALSE(Driver::CanTap("m_Btn_start"));
    Play("tap GuideTab \n until form UICharacterForm");
    EXPECT_FALSE(Driver::CanTap("m_Btn_Equipment"));
    Tap("BagSlot");
    EXPECT_FALSE(Driver::CanTap("m_Btn_Lock"));
    Tap("m_Btn_Add");
    EXPECT_FALSE(IsOpen("UIGemGuideForm"));
    // The test itself grants no gem. Following the guide must end with a ruby in the first socket
    // of the first slot.
    EXPECT_EQ(Stored().equipment_cell[0].gems[0], kRuby);
}

TEST_F(CharacterJourney, TheElfGuideLeadsThroughADrawToAWeapon) {
    EnterHall();
    Play("open UISpriteGuideForm \n tap GuideTab \n until form UIElfForm");
    // Weapons cannot be tapped until the draw has been made, and after it a second draw cannot be
    // tapped. The guide allows one way through, in this order.
    EXPECT_FALSE(Driver::CanTap("WeaponTile"));
    Play("tap m_Btn_Lotto \n until form UILottoWeaponForm \n tap m_Btn_One \n until form UIAwardForm \n wait 1");
    // What the draw brought reads clear of the lottery behind it, its prompt included.
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
    TakeAward();
    EXPECT_EQ(Owned(kTicket), 0);
    EXPECT_FALSE(Driver::CanTap("m_Btn_One"));
    Play("tap m_Btn_Exit \n tap WeaponTile");
    // Opening the weapon is not yet the end: the guide stays until Level Up is tapped.
    EXPECT_TRUE(IsOpen("UISpriteGuideForm"));
    Tap("Level Up");
    EXPECT_FALSE(IsOpen("UISpriteGuideForm"));
}

// The draw's popup says what each prize is; its icons alone left the player to guess which weapon had come.
TEST_F(CharacterJourney, TheWeaponLotteryNamesEveryWeaponItDraws) {
    Enter("UICharacterForm", {{kTicket, 10}});
    Play("open UILottoWeaponForm \n tap m_Btn_Ten \n until form UIAwardForm \n wait 1.5");
    const engine::Node& panel = base::Deref(Driver::Find("m_Trans_DynHeight"));
    std::vector<std::string> won, shown;
    for (const ui::ItemMono* slot : panel.GetComponentsInChildren<ui::ItemMono>())
        won.push_back(slot->MonoData()->Config.Value()->Name);
    // Without this count an empty list of prizes would pass, as any set of labels contains it.
    ASSERT_EQ(won.size(), 10u);
    for (const engine::Label* label : panel.GetComponentsInChildren<engine::Label>())
        shown.push_back(label->Text());
    // Each prize needs a label of its own, so a weapon drawn twice must be named twice. Other
    // labels in the panel do no harm.
    EXPECT_THAT(shown, testing::IsSupersetOf(won));
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

} // namespace

// The gear's screens agree: the piece's detail gives its own attribute, the forge what its slot's level adds to it, and
// the quality upgrade the piece against what it becomes. The forge's "2 -> 4" read as the gloves' attack beside the
// detail's 6, and the upgrade compared "Common" with "Rookie's Gloves II".
TEST_F(CharacterJourney, TheGearScreensAgreeOnWhatAPieceGives) {
    Enter("UICharacterForm", {{101101, 1}, {101201, 1}});
    Tap("m_Btn_Equipment");
    WearBest();
    Tap("BagSlot");
    std::vector<std::string> worn;
    for (const engine::Label* label :
         base::Deref(Driver::Find("LeftEquipmentDetail")).GetComponentsInChildren<engine::Label>())
        worn.push_back(label->Text());
    // The 6 is the piece's own attack. The forge below shows 2 and 4, which is what the slot's
    // level adds, and the upgrade tab starts from 6 again and goes to 9.
    EXPECT_THAT(worn, testing::IsSupersetOf({"Rookie's Gloves", "Blade Attack", "6"}));
    Play("tap m_Btn_LevelUp \n until form UIEquipmentMadeForm");
    EXPECT_EQ(TextOf("TxtCurrent"), "Blade Attack: +2");
    EXPECT_EQ(TextOf("TxtNext"), "Blade Attack: +4");
    Tap("Quality Upgrade");
    EXPECT_EQ(TextOf("m_CurrentPhase"), "Rookie's Gloves");
    EXPECT_EQ(TextOf("m_NextPhase"), "Rookie's Gloves II");
    // The same label names serve both tabs of the forge, so these lines read the upgrade only
    // because its tab was tapped first.
    EXPECT_EQ(TextOf("TxtCurrent"), "Blade Attack: 6");
    EXPECT_EQ(TextOf("TxtNext"), "Blade Attack: 9");
}

// The dispatcher, the main and item blocks, red dots and feature unlocks.
#include "server/records/GrowthRecords.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/DataContainer.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainServerData.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/time/TimeUtils.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/MessengerInfo.h"
#include "tests/client/ScriptedServerTest.h"

namespace server {
namespace {

using base::ParseJson;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace startup::ATolvEventName;

// Handlers registered through On capture locals of the test by reference, so nothing may send
// those events after the test body has returned.
class Routing : public tests::ScriptedServerTest {
protected:
    static void On(std::uint32_t event, startup::RegistFunction handler) {
        startup::GameEntry::Messenger()->RegisterEvent(event, handler);
    }
    // Gives one amount for each stack, in the block's own order, so a removed stack and an emptied
    // one look different.
    static std::vector<int> Stacks() {
        std::vector<int> amounts;
        std::ranges::transform(Block<ItemServerData>().ItemData, std::back_inserter(amounts), &Item::amount);
        return amounts;
    }
};

TEST_F(Routing, FinalValuesLandLastAndEventsFollowTheBlocksOwnOrder) {
    Listen({"main#money", "main#jade", "main", "main_to", "cost", "item_cost", "buy"});
    LogIn(R"({"main":{"money":100,"jade":9},"cost":{"money":1}})");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Player().money, 100);

    // The cost is taken off first and main_to overwrites it: 100 - 5 = 95, then 40. Were it the
    // other way round, money would end at 35. Item 2 stands for jade, hence 9 - 3 = 6. The events
    // still put main_to before cost, and those of a cost carry the amount charged, not the new
    // balance.
    Apply(R"({"main_to":{"money":40},"cost":{"money":5},"item_cost":{"2":3},"unknown":1})", "buy");
    EXPECT_EQ(Player().money, 40);
    EXPECT_EQ(Player().jade, 6);
    EXPECT_THAT(heard, ElementsAre("main#money:40", R"(main_to:{"money":40})", "main#money:5", R"(cost:{"money":5})",
                                   "main#jade:3", R"(item_cost:{"2":3})", testing::StartsWith("buy:{")));
}

TEST_F(Routing, AFullFetchIsAnnouncedKeyByKeyButNotToANewPlayer) {
    LogIn();
    int runs = 0;
    Hall().RedDotManager().AddCalRedDot(EFirstType::test3, [&] { ++runs; });
    Listen({"main#chapter", "main#money", "main", "item", "get_character_info"});
    // An empty list still counts as a key that was sent: item is announced with [] and triggers
    // the calculators like main does.
    Hall().InitAllData(ParseJson(R"({"main":{"chapter":5,"money":3},"item":[]})"), "get_character_info");
    EXPECT_THAT(heard, ElementsAre("main#chapter:5", "main#money:3", R"(main:{"chapter":5,"money":3})", "item:[]",
                                   testing::StartsWith("get_character_info:{")));
    EXPECT_EQ(runs, 2); // every trigger, once for each key

    // A player still in the first chapter hears nothing of a full fetch, but does hear each change.
    heard.clear();
    Hall().InitAllData(ParseJson(R"({"main":{"chapter":1}})"), "get_character_info");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(runs, 2);
    Apply(R"({"main":{"money":1}})");
    EXPECT_THAT(heard, ElementsAre("main#money:1", R"(main:{"money":1})"));
}

TEST_F(Routing, ABadKeyEndsItsDispatchAndAFailedCalculatorLeavesNoMarks) {
    LogIn();
    // There is no rollback. The exp from main stays although award then throws, and energy is not
    // reached, so a reply can end up half applied.
    EXPECT_THROW(Apply(R"({"main":{"exp":1},"award":{"x":1},"energy":9})"), base::JsonError);
    EXPECT_EQ(Player().exp, 1);
    EXPECT_EQ(Player().energy, 0);

    int runs = 0;
    RedDotManager& dots = Hall().RedDotManager();
    dots.AddCalRedDot(ESecondType::MainSubMoney, [&] { ++runs; });
    dots.AddCalRedDot(EFirstType::test3, [] { throw std::runtime_error("broken"); });
    dots.AddCalRedDot(EFirstType::CanLevelUp, [] { SetRedDot(ERedDotSingleType::PublicMail, true); });
    // Both keys touch money, yet MainSubMoney runs once, because a reply only marks calculators
    // and runs them afterwards. The test3 calculator then throws out of Apply. Its mark must be
    // gone by then, or the next Apply, which names only money, would throw again.
    EXPECT_THROW(Apply(R"({"main":{"money":1},"cost":{"money":1}})", "test3"), std::runtime_error);
    EXPECT_EQ(runs, 1);
    Apply(R"({"main":{"money":1}})");
    EXPECT_EQ(runs, 2);

    EXPECT_FALSE(dots.CheckRedDot(ERedDotBundleType::MainFold));
    // Unlike a dispatch, a full refresh keeps the exception in and goes on to the other
    // calculators. That is how CanLevelUp gets to set PublicMail, which lights the MainFold bundle
    // that holds it.
    dots.RefreshAll();
    expectedExceptions = 1;
    EXPECT_TRUE(dots.CheckRedDot(ERedDotBundleType::MainFold));
    EXPECT_FALSE(dots.CheckRedDot(ERedDotBundleType::OudaStart));
}

TEST_F(Routing, MergesTouchOnlyWhatIsNamedAndAllOrNothing) {
    Main main = base::FromJson<Main>(ParseJson(R"({"money":100,"energy":5,"name":"Ann","jade":2147483647})"));
    // Whole numbers in quotes are accepted, and a negative amount lowers the value: 100 + 50 =
    // 150, 5 - 1 = 4. A text field is logged and left alone, INT_MAX + 1 wraps to INT_MIN, and
    // names are case-sensitive, so "Level" does not reach level.
    UpdateDataFromJsonOnlyAddInt(ParseJson(R"({"money":"50","energy":-1,"name":"x","jade":1,"Level":3})"), &main);
    EXPECT_EQ(std::tie(main.money, main.energy, main.name, main.jade, main.level),
              std::tuple(150, 4, "Ann", INT_MIN, 0));
    EXPECT_TRUE(Logged("Type mismatch for field name"));
    UpdateDataFromJsonOnlySubInt(ParseJson(R"({"money":20})"), &main);
    // One value that cannot be converted rejects the whole object: money stays 150 - 20 = 130
    // instead of becoming 1. A null in the next call is merely skipped, so level still becomes 7.
    UpdateDataFromJson(ParseJson(R"({"money":1,"level":"high"})"), &main);
    UpdateDataFromJson(ParseJson(R"({"name":null,"level":7})"), &main);
    EXPECT_EQ(std::tie(main.money, main.name, main.level), std::tuple(130, "Ann", 7));

    EXPECT_EQ(GetFeildValue(&main, "money", 0), 130);
    // The type of the fallback picks the type asked for. It has to match the field exactly: money
    // is an int, so a 64-bit request logs a mismatch and returns the fallback.
    EXPECT_EQ(GetFeildValue(&main, "money", std::int64_t{-1}), -1);
    EXPECT_TRUE(Logged("Field money type mismatch in Main"));
}

TEST_F(Routing, ItemsAreChargedFromTheNewestStackAndCountedWhereverTheyLive) {
    UseTables({{"TbItem", std::string(kItems) + "5,alliance_params,spell,0,0,0\n6,weapon,31,0,0,0"}});
    LogIn(R"({"main":{"money":8},"item":[{"id":1,"item_id":1001,"amount":10},{"id":2,"item_id":1001,"amount":3}],
              "alliance":{"alliance_params":{"spell":4}},"weapon":[{"weapon_id":31,"amount":2}]})");
    const auto& bag = Block<ItemServerData>();
    // The table row decides where an item is counted: 1001 sums its stacks (10 + 3), 1 reads the
    // player's money, 5 a field of the alliance's parameters, and 6 the weapon with id 31. An id
    // without a row or stack counts as 0.
    for (const auto& [itemId, amount] : {std::pair(1001, 13), {1, 8}, {5, 4}, {6, 2}, {77, 0}})
        EXPECT_EQ(bag.GetItemAmountById(itemId), amount) << itemId;

    Listen({"cus#item#id#1001"});
    // The newer stack of 3 is used up and removed, and the remaining 3 come off the older one, 10
    // - 3 = 7. The listener hears of the item once, not once for each stack touched.
    Apply(R"({"item_cost":{"1001":6}})");
    EXPECT_THAT(Stacks(), ElementsAre(7));
    EXPECT_EQ(heard.size(), 1u);
    // Charging exactly what is left leaves one stack with amount 0 in the list, so readers of
    // ItemData must expect empty stacks.
    Apply(R"({"item_cost":{"1001":7},"award":{"1002":5}})");
    EXPECT_THAT(Stacks(), ElementsAre(0));
}

TEST_F(Routing, GemsMergeInWholeGroupsOfUnlockedUnsavedGems) {
    UseTables({{"TbItem", std::string(kItems) + "11,,,2,1,1\n12,,,2,1,1\n13,,,2,1,1\n14,,,2,1,9"}});
    // Each gem is ruled out for a different reason: 11 has too few, 12 is locked, 13 is used in a
    // saved template, and 14 differs from the others in the last column of its row.
    LogIn(R"({"item":[{"id":1,"item_id":11,"amount":2},{"id":2,"item_id":12,"amount":9,"bool_lock":1},
                      {"id":3,"item_id":13,"amount":9},{"id":4,"item_id":14,"amount":9}],
              "template":[{"gems_temp":[{"gems":[13]}]}]})");
    EXPECT_FALSE(Dot(ERedDotSingleType::GemCompose));
    // Now there are 2 + 3 = 5 of gem 11. Only one whole group of three can be merged, so three
    // gems are offered and two are left over.
    Apply(R"({"award":{"11":3}})");
    EXPECT_TRUE(Dot(ERedDotSingleType::GemCompose));
    EXPECT_EQ(Block<ItemServerData>().GetCanComposeGemItems().size(), 3u);
    // An amount close to the limit of int must still give the right answer for the dot.
    Apply(R"({"award":{"11":2000000000}})");
    EXPECT_TRUE(Dot(ERedDotSingleType::GemCompose));
}

TEST_F(Routing, ANewChapterAndChangedWeaponsAreAnnouncedToTheMessenger) {
    LogIn(R"({"weapon":[{"weapon_id":1}]})");
    // The payload is wrapped twice: the event carries a shared MessengerInfo, and its param1 is
    // again an Any that the handler must cast to the type the sender stored.
    const auto first = [](const base::Any& info) { return info.Shared<startup::MessengerInfo>()->param1; };
    On(EVENT_MAIN_CHAPTER_CHANGE,
       [&](const base::Any& info) { heard.push_back(fmt::format("chapter {}", first(info).As<int>())); });
    On(EVENT_WEAPON_CHANGE, [&](const base::Any& info) {
        heard.push_back(fmt::format("weapons {}", first(info).As<Records<Weapon>>().size()));
    });
    Apply(R"({"main_to":{"level":12}})");
    EXPECT_THAT(heard, IsEmpty());
    // One announcement for each weapon, each with all of them.
    Apply(R"({"main_to":{"chapter":4},"weapon":[{"weapon_id":1,"level":2},{"weapon_id":2},{"weapon_id":3}]})");
    EXPECT_THAT(heard, ElementsAre("weapons 3", "weapons 3", "weapons 3", "chapter 4"));
    EXPECT_EQ(Player().level, 12);
    EXPECT_EQ(Snapshot().weapon.size(), 3u);
}

TEST_F(Routing, TheEnergyClockRunsOnlyInTheHallAndOnceAfterANewLogin) {
    // The last point came 295 seconds before the launch of the simulated clock. The countdown
    // below fits a point every 300 seconds.
    const auto state = fmt::format(R"({{"idle":{{"energy_update":{}}}}})", kLaunchUtcMilliseconds / 1000 - 295);
    std::vector<int> countdown;
    On(EVENT_ENERGY_UPDATE,
       [&](const base::Any& info) { countdown.push_back(info.Shared<startup::MessengerInfo>()->intValue1); });
    LogIn(state);
    Run(1.1f);
    EXPECT_THAT(countdown, IsEmpty());

    // A clock left over from the first login would announce every second twice. About 297 seconds
    // have passed at the first tick in the hall, which leaves 3, and then 2.
    shell::CustomGameEntry::Get<DataContainer>()->ResetAllData();
    LogIn(state);
    EnterHall();
    Run(2.1f);
    EXPECT_THAT(countdown, ElementsAre(3, 2));

    // When the point is due the server is asked; a refusal stops the clock.
    Answer("/game/update_resource", R"({"status":false,"done":1})");
    // This run passes the 300 seconds and sends the request. The three seconds after the refusal
    // would show a second request if the clock were still running.
    Run(3.1f);
    Settle();
    Run(3);
    Settle();
    EXPECT_EQ(wire.CountOf("/game/update_resource"), 1);
}

TEST_F(Routing, TheWholeStateIsFetchedOnceAfterEachMidnight) {
    LogIn();
    Answer("/game/get_character_info", R"({"status":true,"done":1,"data":{"main":{"chapter":6}}})");
    for (int day = 1; day <= 2; ++day) {
        // Jumps to midnight in a single step. The fetch is not sent at midnight itself but within
        // the two seconds that follow, and the second round shows that the timer is set again for
        // the next day.
        engine.Step(static_cast<float>(shell::TimeUtils::GetSecondsToZero()));
        Settle();
        EXPECT_EQ(wire.CountOf("/game/get_character_info"), day - 1);
        Run(2);
        Settle();
        EXPECT_EQ(wire.CountOf("/game/get_character_info"), day);
    }
    EXPECT_EQ(Player().chapter, 6);
}

TEST_F(Routing, FeaturesAreAnnouncedAsTheyOpenButNotAgainAtTheNextLogin) {
    // The chapter that fund needs is already reached, but its parent market is shut until level 3,
    // so fund stays hidden as well.
    UseTables({{"TbFunctionShow", "Func,Display,UnlockType,UnlockValue,ParentFunc,Foreshow,TaskId\n"
                                  "market,2,level,3,,1,50\nfund,1,chapter,1,market,0,0\nsign,0,task,9,,0,0"},
               {"TbLevel", "Level,ExpRequire\n2,10\n3,10"}});
    On(EVENT_NEW_FUNCTION_UNLOCK, [&](const base::Any& name) { heard.push_back(name.As<std::string>()); });
    LogIn(R"({"main":{"chapter":1,"level":2}})");
    EXPECT_EQ(FunctionShowManager::CheckFunctionShow(EFunctionShowFunc::Market), EFunctionShowStatus::Gray);
    EXPECT_EQ(FunctionShowManager::CheckFunctionShow("fund"), EFunctionShowStatus::Hide);
    EXPECT_EQ(FunctionShowManager::CheckFunctionShow("unlisted"), EFunctionShowStatus::Unlock);

    Apply(R"({"main":{"exp":10}})");
    EXPECT_TRUE(Block<MainServerData>().IsNeedLevelUp);
    // Numbers under main are added, not set: level 2 + 1 = 3. That opens market, and fund along
    // with it.
    Apply(R"({"main":{"level":1,"exp":0}})");
    EXPECT_FALSE(Block<MainServerData>().IsNeedLevelUp);
    EXPECT_THAT(heard, ElementsAre("market", "fund", "sign"));
    EXPECT_TRUE(Dot(ERedDotSingleType::FunctionPreview));
    // The preview dot belongs to market, the row with Foreshow set. It goes out once the row's
    // TaskId, 50, is listed as done under sign_in.
    Apply(R"({"task":[{"task_type":"sign_in","total_done":[50]}]})");
    EXPECT_FALSE(Dot(ERedDotSingleType::FunctionPreview));

    heard.clear();
    LogIn();
    EXPECT_THAT(heard, IsEmpty());
}

// The buttons of a feature that is announced with a banner keep their old look until the banner has been shown.
TEST_F(Routing, AFeatureWithABannerShowsAsItWasUntilTheBannerHasBeenSeen) {
    // Remind marks the rows that get a banner. It is set for spirit and not for idle, which both
    // open at the same chapter, and lotto_weapon has no banner of its own but lies within spirit.
    UseTables({{"TbFunctionShow", "Func,Display,UnlockType,UnlockValue,Remind,ParentFunc\n"
                                  "spirit,2,chapter,2,1,\nidle,1,chapter,2,0,\nalliance,3,chapter,3,1,\n"
                                  "lotto_weapon,1,chapter,1,0,spirit"}});
    LogIn(R"({"main":{"chapter":1}})");
    // Must come before the chapter changes, while spirit is still shut, since the shown status is
    // held back relative to this moment.
    Hall().FunctionShowManager().InitLock();
    Apply(R"({"main":{"chapter":2}})");
    FunctionShowManager& features = Hall().FunctionShowManager();
    using enum EFunctionShowStatus;
    EXPECT_EQ(FunctionShowManager::CheckFunctionShow("spirit"), Unlock);
    EXPECT_EQ(features.ShownStatus("spirit"), Lock);
    EXPECT_EQ(features.ShownStatus("idle"), Unlock);
    EXPECT_EQ(features.ShownStatus("alliance"), Lock);
    // What lies within the feature waits with it, in its own shut look.
    EXPECT_EQ(FunctionShowManager::CheckFunctionShow("lotto_weapon"), Unlock);
    EXPECT_EQ(features.ShownStatus("lotto_weapon"), Hide);
    features.Announced("spirit");
    EXPECT_EQ(features.ShownStatus(EFunctionShowFunc::Spirit), Unlock);
    EXPECT_EQ(features.ShownStatus(EFunctionShowFunc::LottoWeapon), Unlock);

    // What was open before the login is not announced again, and shows open.
    Apply(R"({"main":{"chapter":3}})");
    LogIn();
    EXPECT_EQ(Hall().FunctionShowManager().ShownStatus("alliance"), Unlock);
}

} // namespace
} // namespace server

// Every counter of the top bar and every figure of what the player holds on the growth screens follows a reply that
// changes the amount, at once, whichever block of the state keeps it.
#include "config/content/ItemTables.h"
#include "screens/character/elf/WeaponData.h"
#include "server/records/ItemRecords.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainSceneData.h"
#include "shell/util/Util.h"
#include "tests/client/ScreenTest.h"
#include "ui/item/Creator.h"

namespace {

using base::Json;
using enum ui::EUIFormId;
using AmountFiguresTest = tests::ScreenTest;

void Reply(std::string_view block) {
    server::Hall().Dispatcher(base::ParseJson(block), true, "test");
}

int Held(int itemId) {
    return server::Block<server::ItemServerData>().GetItemAmountById(itemId);
}

TEST_F(AmountFiguresTest, EveryKindOfTopBarCounterFollowsEachChange) {
    struct Case {
        const char* kind;
        ui::EUIFormId rule; // whose counters the bar shows
        int itemId;
        int place; // among the counters
        const char* before;
        const char* change;
        int expected;
    };
    const Case cases[] = {
        {"gold, set", UIMainBattleForm, 10001, 0, R"({"main_to":{"money":100}})", R"({"main_to":{"money":4321}})",
         4321},
        {"gold, added", UIMainBattleForm, 10001, 0, R"({"main_to":{"money":100}})", R"({"main":{"money":23}})", 123},
        {"diamonds, spent", UIMainBattleForm, 10002, 1, R"({"main_to":{"jade":50}})", R"({"cost":{"jade":20}})", 30},
        {"diamonds, spent as an item", UIMainBattleForm, 10002, 1, R"({"main_to":{"jade":50}})",
         R"({"item_cost":{"10002":8}})", 42},
        {"talent books, spent as an item", UIBigSwordForm, 10005, 1, R"({"main_to":{"talent_point":15}})",
         R"({"item_cost":{"10005":4}})", 11},
        {"talent books, set", UIBigSwordForm, 10005, 1, R"({"main_to":{"talent_point":15}})",
         R"({"main_to":{"talent_point":2}})", 2},
        {"a stack, added to", UIBigSwordForm, 11016, 0, R"({"new_award":[{"id":900,"item_id":11016,"amount":5}]})",
         R"({"award":{"11016":2}})", 7},
        {"a stack, spent", UIStoreForm, 11018, 1, R"({"new_award":[{"id":901,"item_id":11018,"amount":5}]})",
         R"({"item_cost":{"11018":5}})", 0},
        {"a stack that becomes another item", UIStoreForm, 11019, 2,
         R"({"new_award":[{"id":902,"item_id":11019,"amount":3}]})",
         R"({"item":{"902":{"id":902,"item_id":11018,"amount":3}}})", 0},
        {"club contribution", UIAllianceForm, 10008, 3, R"({"alliance_params":{"contribution":1}})",
         R"({"alliance_params":{"contribution":40,"spell":3}})", 40},
        {"club spell", UIAllianceForm, 10009, 2, R"({"alliance_params":{"spell":1}})",
         R"({"alliance_params":{"contribution":40,"spell":3}})", 3},
    };
    for (const Case& c : cases) {
        Reply(c.before);
        Open(UITopBarForm, c.rule);
        const std::string counter = fmt::format("Counter#{}", c.place);
        ASSERT_EQ(TextOf(counter), shell::Util::FormatInt(Held(c.itemId))) << c.kind;
        Reply(c.change);
        driver.Step();
        EXPECT_EQ(Held(c.itemId), c.expected) << c.kind;
        EXPECT_EQ(TextOf(counter), shell::Util::FormatInt(c.expected)) << c.kind;
        CloseAllForms();
    }
}

TEST_F(AmountFiguresTest, StaminaFollowsItsOwnKey) {
    Reply(R"({"main_to":{"energy":3}})");
    Open(UITopBarForm, UIMainBattleForm);
    EXPECT_THAT(TextOf("Counter#2"), testing::StartsWith("3/"));
    Reply(R"({"energy":7})");
    driver.Step();
    EXPECT_THAT(TextOf("Counter#2"), testing::StartsWith("7/"));
}

} // namespace

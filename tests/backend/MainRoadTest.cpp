/*
 * Plays chapters, trials, market, lotto and recharge orders through server commands, and checks
 * the replies and the stored player, mostly against values read from the config tables. Each test
 * starts with the fixture's own server and logged-in player, sets up a state with Edit or Give,
 * and then sends commands whose order matters: a run must be started before its result counts, and
 * an order must be paid before it is delivered. The server's clock stands still unless a test
 * moves now, so balances don't drift between two checks.
 */
#include "backend/Calendar.h"
#include "config/content/ChapterTables.h"
#include "config/content/MarketTables.h"
#include "config/content/ProgressTables.h"
#include "config/content/StoreTables.h"
#include "tests/backend/ServerTest.h"

namespace backend {
namespace {

struct MainRoadTest : ServerTest {
    // What a client reports at the end of a run. The "status" member carries whether it was won,
    // and the distance matters to the tests that claim boxes or look at the stored progress.
    static Json Result(int chapter, bool won, int distance = 0) {
        return {{"chapter", chapter}, {"distance", distance}, {"status", won}, {"kill_monster", 9},
                {"kill_warden", 0},   {"kill_boss", 0},       {"money", 0}};
    }
    static Json Trial(int id) {
        return {{"challenge_id", id}, {"status", true}, {"kill_monster", 9}, {"kill_warden", 0}, {"kill_boss", 0}};
    }
};

TEST_F(MainRoadTest, ARunIsPaidForSettledAndDoubledOnce) {
    ExpectRefusal(Code::NoRun, "chapter_statement", Result(1, true));
    Do("chapter_start");
    // This refusal must leave the run open, because the next line settles it without another
    // start.
    ExpectRefusal(Code::Locked, "chapter_statement", Result(2, true));
    EXPECT_EQ(Send("chapter_statement", Result(1, true))["incremental"]["main_to"]["chapter"], 2);
    // Settling closed the run, so the same result needs a new chapter_start.
    ExpectRefusal(Code::NoRun, "chapter_statement", Result(1, true));

    const int stamina = Owned(kEnergy);
    Do("chapter_start");
    EXPECT_LT(Owned(kEnergy), stamina);
    const Json award = Do("chapter_statement", Result(2, false));
    EXPECT_FALSE(award.empty());
    // The lost run paid an award but moved nothing: the chapter is still the 2 that the first win
    // brought.
    EXPECT_EQ(Stored().main.chapter, 2);
    // Granted once more, and answered with the whole of it, doubled.
    const auto once = base::FromJson<Awards>(award);
    // Balances are taken after the settlement has paid, so they already hold the award once. If it
    // was 50 of an item, the multiply reply must say 100 while the balance grows by just 50 more.
    std::map<int, int> owned;
    for (const auto& [itemId, amount] : once)
        owned[itemId] = Owned(itemId);
    EXPECT_EQ(Do("chapter_statement_award_multiply", {{"bool_advertisement", true}}), base::ToJson(Times(once, 2)));
    for (const auto& [itemId, amount] : once)
        EXPECT_EQ(Owned(itemId), owned[itemId] + amount) << itemId;
    ExpectRefusal(Code::AlreadyClaimed, "chapter_statement_award_multiply", {{"bool_advertisement", true}});

    const config::ChapterBoxConfig& box = *Tables().TbChapterBox->GetChapterBox(2)->front();
    // The runs so far reported a distance of 0. A lost run that reaches exactly the box's
    // Requirement is enough to open it.
    ExpectRefusal(Code::NotReady, "chapter_box_award", {{"award_id", box.Id}});
    Do("chapter_start");
    Do("chapter_statement", Result(2, false, box.Requirement));
    Do("chapter_box_award", {{"award_id", box.Id}});
    ExpectRefusal(Code::AlreadyClaimed, "chapter_box_award", {{"award_id", box.Id}});
}

// A result sent again under its mark, after its reply was lost, is refused as a run already over and told what it
// brought; a run under another mark is a run of its own.
TEST_F(MainRoadTest, AMarkedResultCountsOnceAndARepeatSaysWhatItBrought) {
    const auto marked = [](const char* run) {
        Json result = Result(1, false, 10);
        result["run"] = run;
        return result;
    };
    Do("chapter_start");
    const Json award = Do("chapter_statement", marked("a1"));
    ASSERT_FALSE(award.empty());
    const int money = Owned(kMoney);
    for (int again = 0; again < 2; ++again) {
        // Send is used instead of Do, since the reply is a refusal that still carries data: the
        // award of the first settlement.
        const Json repeat = Send("chapter_statement", marked("a1"));
        EXPECT_EQ(repeat["code"], Code::NoRun);
        EXPECT_EQ(repeat["data"], award);
    }
    EXPECT_EQ(Owned(kMoney), money);
    // No run is open and nothing was ever settled under this mark, so the refusal has no award to
    // tell.
    EXPECT_FALSE(Send("chapter_statement", marked("b2")).contains("data"));
    // A mark of 65 characters is turned down as malformed even though no run is open, which would
    // otherwise give NoRun.
    ExpectRefusal(Code::BadRequest, "chapter_statement", marked(std::string(65, 'x').c_str()));
    Do("chapter_start");
    // The earlier refusal of "b2" must not use up the mark: once a run is open, the same result is
    // paid in full.
    EXPECT_EQ(Do("chapter_statement", marked("b2")), award);
    EXPECT_GT(Owned(kMoney), money);
}

// The last chapter's trials and the funds' last steps ask for the chapter after it, which its clearing must reach.
TEST_F(MainRoadTest, ClearingTheLastChapterTakesThePlayerPastIt) {
    const int last = Tables().TbChapter->MaxChapterConfig().Id;
    const config::ChapterChallengeConfig& trial =
        *Tables().TbChapterChallenge->ChapterAndDifDic.at(last).begin()->second;
    // Puts the player at the last chapter directly, without playing the ones before it. The trial
    // stays locked until main.chapter is last + 1.
    Edit([&](Command& command) { command.player.main.chapter = last; });
    ExpectRefusal(Code::Locked, "challenge_succeed", Trial(trial.Id));

    Do("chapter_start");
    // A lost run leaves a distance behind, so the check for 0 after the win below shows that
    // winning clears it.
    Do("chapter_statement", Result(last, false, 10));
    EXPECT_EQ(Stored().main.chapter, last);
    Do("chapter_start");
    EXPECT_EQ(Send("chapter_statement", Result(last, true))["incremental"]["main_to"]["chapter"], last + 1);
    EXPECT_EQ(Stored().user_chapter.distance, 0);
    Do("challenge_succeed", Trial(trial.Id));

    // The last chapter is still the one to play, and playing it again moves nothing.
    Do("chapter_start");
    Do("chapter_statement", Result(last, true));
    EXPECT_EQ(Stored().main.chapter, last + 1);
    // The player's chapter is now last + 1, but no such chapter exists in the table, so a result
    // for it is refused as not found.
    ExpectRefusal(Code::NotFound, "chapter_statement", Result(last + 1, true));
    // No run here reported more than a distance of 10, so boxes that ask for more must open
    // because the chapter was cleared.
    for (const config::ChapterBoxConfig* box : *Tables().TbChapterBox->GetChapterBox(last))
        Do("chapter_box_award", {{"award_id", box->Id}});
}

TEST_F(MainRoadTest, StaminaRefillsWithTimeUpToItsLimit) {
    // A new player's stamina serves as the limit that the refill is expected to stop at.
    const int period = server->GetWorld().Basic("unit_strength_cd"), full = Owned(kEnergy);
    Edit([](Command& command) {
        command.player.main.energy = 0;
        command.player.main.chapter = 2;
    });
    ExpectRefusal(Code::NoStamina, "chapter_start");
    // Two whole periods and one second. With a period of 600 that is 1201 seconds: two points are
    // given, and energy_update lands one second before now, so the started period isn't lost.
    now += 2 * period + 1;
    Json block = Send("update_resource")["incremental"];
    EXPECT_EQ(block["main_to"]["energy"], 2);
    EXPECT_EQ(block["idle"]["energy_update"], now - 1);
    // A long absence must end at the limit, not above it.
    now += 30 * kSecondsPerDay;
    Do("update_resource");
    EXPECT_EQ(Owned(kEnergy), full);
}

TEST_F(MainRoadTest, ADailyLimitLiftsAtMidnightOnTheGameClock) {
    const auto& all = Tables().TbMarket->DataList();
    // The first daily goods that cost something. The result is dereferenced at once, so the table
    // must hold such a row.
    const config::MarketConfig& goods =
        **std::ranges::find_if(all, [](auto* row) { return row->Class == 2 && row->Amount > 0; });
    const auto order = [&](int amount) {
        return Json{{"goods_id", goods.Id}, {"amount", amount}, {"bool_advertisement", false}};
    };
    // Empties the balance of whatever the goods are paid with, so that the first order fails for
    // want of it. The large gift afterwards rules that out as a reason for later refusals.
    Edit([&](Command& command) { command.Spend(goods.ItemResource, command.Owned(goods.ItemResource)); });
    ExpectRefusal(Code::NotEnough, "purchase_market_goods", order(1));
    Give({{goods.ItemResource, 10'000'000}});
    ExpectRefusal(Code::BadRequest, "purchase_market_goods", order(-1));
    Do("purchase_market_goods", order(goods.LimitPurchase));
    // The fixture's clock starts at noon, so this is 23:59:59, the last second in which the
    // used-up limit still holds. One second more is midnight.
    now += 12 * 3600 - 1;
    ExpectRefusal(Code::LimitReached, "purchase_market_goods", order(1));
    now += 1;
    Do("purchase_market_goods", order(1));
}

TEST_F(MainRoadTest, EveryPoolKeepsItsPromise) {
    for (const config::LottoConfig* pool : Tables().TbLotto->DataList()) {
        Give({{pool->ItemId, 1000}});
        // Twice Minimum draws, so that the count has to start over at least once. With a Minimum
        // of 10, a count that rose by one a draw and never went back would be 10 before the
        // eleventh draw and fail the check.
        for (int draw = 0; draw < 2 * pool->Minimum; ++draw) {
            Edit([&](Command& command) {
                EXPECT_LT(Ensure(command.player.lotto, &Lotto::lotto_id, pool->Id).minimum_times, pool->Minimum);
            });
            EXPECT_EQ(Do("super_lotto", {{"lotto_id", pool->Id}, {"times", 1}, {"bool_advertisement", false}}).size(),
                      1u);
        }
    }
}

TEST_F(MainRoadTest, AnOrderIsDeliveredOnceAndOnlyWhenPaid) {
    const config::StoreConfig& product = *Tables().TbStore->GetStoreConfigsByType("recharge").front();
    const int before = Owned(kJade);
    Json order = Do("pre_recharge_order");
    ExpectRefusal(Code::NotPaid, "query_order_info", order);

    Json payment = {{"order_id", order["order_id"]}, {"jade_id", product.Id}, {"password", "guess"}};
    ExpectRefusal(Code::NotAllowed, "test_payment", payment);
    payment["password"] = server->GetWorld().secrets.orderPassword;
    // Paying the same order twice is accepted both times, but the jade check below allows for one
    // delivery.
    Do("test_payment", payment);
    Do("test_payment", payment);
    // The first purchase of a product adds an extra amount. With 60 and an extra 60 the order
    // brings 120, and buying the product again brings 60.
    const int first = product.ItemAmount1 + product.ItemId1FirstExpand;
    EXPECT_EQ(Send("query_order_info", order)["incremental"]["main_to"]["jade"], before + first);
    Buy(product.Id);
    EXPECT_EQ(Owned(kJade), before + first + product.ItemAmount1);

    // Switches the speaking player. The order belongs to the first account, so the second is told
    // that it doesn't exist.
    Login("second");
    ExpectRefusal(Code::NotFound, "query_order_info", order);
}

} // namespace
} // namespace backend

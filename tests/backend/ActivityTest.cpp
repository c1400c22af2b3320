/*
 * Plays one player against the server and checks what rewards tied to time or progress pay, and
 * with which code they are refused. The clock is the plain variable now: a test adds seconds to it
 * and the next command runs at the new time. Do sends a command that must succeed, ExpectRefusal
 * one that must fail with the given code, and Stored reads back the saved player. Steps build on
 * each other, so their order matters. The day counts rest on the fixture's start, 01:00 at UTC+8
 * on a Wednesday.
 */
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "backend/state/Strength.h"
#include "tests/backend/ServerTest.h"

namespace backend {
namespace {

using testing::ElementsAre;

constexpr int kHour = 60 * 60;

class ActivityTest : public ServerTest {
protected:
    // Writes the progress straight into the player's state, so that a test need not fight its way
    // there.
    void Reach(int chapter, int level = 1) {
        Edit([&](Command& command) {
            std::tie(command.player.main.chapter, command.player.main.level) = {chapter, level};
        });
    }
    // Reports progress through the command itself, so that whatever listens for this type is
    // counted as in play.
    void Count(const std::string& type, int times) {
        Edit([&](Command& command) { command.Progress(type, times); });
    }
    // Moving the clock changes nothing in the stored player; update_resource makes the server
    // settle the time that has passed before the player is read.
    Player After(int seconds) {
        now += seconds;
        Do("update_resource");
        return Stored();
    }
    static Json Ad(bool watched) { return {{"bool_advertisement", watched}}; }
    static Json Pack(int id, bool ad = false) {
        return {{"goods_index", id}, {"times", 1}, {"bool_advertisement", ad}};
    }
    static Json Stage(int id, bool won) {
        return {{"challenge_id", id}, {"status", won}, {"kill_monster", 150}, {"kill_warden", 0}, {"kill_boss", 0}};
    }
};

TEST_F(ActivityTest, AWelcomePackPaysEachDayOnceAndKeepsMissedDays) {
    const auto day = [](int awardId) { return Json{{"award_id", awardId}}; };
    ExpectRefusal(Code::Locked, "first_recharge_award", day(11));
    Buy(301);
    // Read after the purchase, so that anything the purchase itself pays stays out of the sum
    // below.
    const int jade = Owned(kJade);
    Do("first_recharge_award", day(11));
    ExpectRefusal(Code::AlreadyClaimed, "first_recharge_award", day(11));
    ExpectRefusal(Code::NotReady, "first_recharge_award", day(12));
    // Buying 301 opens awards 11 to 13 but not 21, which stays Locked rather than NotReady.
    ExpectRefusal(Code::Locked, "first_recharge_award", day(21));

    now += 5 * kSecondsPerDay;
    // Day 13 is taken before day 12: missed days may be claimed late and in either order. With day
    // 11 that makes three payments of 60.
    Do("first_recharge_award", day(13));
    Do("first_recharge_award", day(12));
    EXPECT_EQ(Owned(kJade), jade + 3 * 60);
}

TEST_F(ActivityTest, ATaskPaysOnceAPeriodAndItsPointsOpenChests) {
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 103}});
    Count("kill_monster", 1500);
    // The kills alone do not open the chest. Its points come from claiming tasks, here 103 and
    // 203.
    ExpectRefusal(Code::NotReady, "task_integral_done", {{"award_id", 1}});
    EXPECT_EQ(Do("task_done", {{"task_id", 103}}), Json::parse("[[10001,300]]"));
    Do("task_done", {{"task_id", 203}});
    Do("task_integral_done", {{"award_id", 1}});
    ExpectRefusal(Code::AlreadyClaimed, "task_done", {{"task_id", 103}});
    ExpectRefusal(Code::AlreadyClaimed, "task_integral_done", {{"award_id", 1}});

    // One day on, 103 and the chest start afresh and need new progress, while 203 is still
    // claimed. Four days more reach the Monday, and 203 starts afresh too.
    now += kSecondsPerDay;
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 103}});
    ExpectRefusal(Code::NotReady, "task_integral_done", {{"award_id", 1}});
    ExpectRefusal(Code::AlreadyClaimed, "task_done", {{"task_id", 203}});
    now += 4 * kSecondsPerDay;
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 203}});
}

TEST_F(ActivityTest, TasksWaitForTheirDayPredecessorFeatureOrEnemy) {
    Count("kill_monster", 600);
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 1012}});
    for (const int locked : {723, 2018, 3004})
        ExpectRefusal(Code::Locked, "task_done", {{"task_id", locked}});
    // No more kills are counted from here on. Only the chapter, the hour and the claims made
    // earlier in the loop can turn the refusals into payments, and 1011 comes before 1012 in it.
    Reach(4);
    now += 12 * kHour;
    for (const int open : {1011, 1012, 723, 2018, 3004})
        Do("task_done", {{"task_id", open}});
}

TEST_F(ActivityTest, BoughtDiamondsCountForTheirWeekdayAndEachTierOnce) {
    Buy(1);
    Do("task_done", {{"task_id", 11003}});
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 12003}});
    Buy(2);
    Do("task_done", {{"task_id", 12003}});
    // Both purchases of the first day leave 13011 unready, and a single one on the next day is
    // enough for it, but not for 13021.
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 13011}});
    now += kSecondsPerDay;
    Buy(1);
    Do("task_done", {{"task_id", 13011}});
    ExpectRefusal(Code::NotReady, "task_done", {{"task_id", 13021}});
}

TEST_F(ActivityTest, SignInGoesRoundItsCycleAndFillsTheBoxes) {
    const Json first = Do("signing_award");
    ExpectRefusal(Code::AlreadyClaimed, "signing_award");
    ExpectRefusal(Code::NotReady, "signing_accumulate_award", {{"day", 3}});
    // Each sign-in comes two days after the last, so a missed day does not break the cycle. It has
    // seven rewards: days 2 to 7 differ from the first, and day 8 equals it again.
    for (int day = 2; day <= 8; ++day) {
        now += 2 * kSecondsPerDay;
        EXPECT_EQ(Do("signing_award") == first, day == 8) << day;
    }
    Do("signing_accumulate_award", {{"day", 7}});
    ExpectRefusal(Code::AlreadyClaimed, "signing_accumulate_award", {{"day", 7}});
    // The box for day 3 was never claimed, and claiming day 7 does not mark it as done.
    EXPECT_THAT(Stored().sign.accumulate_done, ElementsAre(7));
    Do("task_done", {{"task_id", 1051}});
}

TEST_F(ActivityTest, ThePatrolKeepsSpareMinutesAndStopsAtItsCap) {
    ExpectRefusal(Code::NotReady, "receive_idle_rewards");
    // The patrol pays 45 for every full ten minutes. 25 minutes give 2 * 45 = 90 and leave 5 over,
    // which together with the next 5 make up another 45.
    now += 25 * 60;
    EXPECT_EQ(Do("receive_idle_rewards"), Json::parse("[[10001,90],[10004,6]]"));
    now += 5 * 60;
    EXPECT_EQ(Do("receive_idle_rewards")[0][1], 45);
    // Of the 30 hours 8 are paid, at six payments an hour: 45 * 6 * 8 = 2160. The rest is lost, as
    // the refusal right after shows. Buying 202 raises the cap to 12 hours.
    now += 30 * kHour;
    EXPECT_EQ(Do("receive_idle_rewards")[0][1], 45 * 6 * 8);
    ExpectRefusal(Code::NotReady, "receive_idle_rewards");
    Buy(202);
    now += 30 * kHour;
    EXPECT_EQ(Do("receive_idle_rewards")[0][1], 45 * 6 * 12);
}

TEST_F(ActivityTest, QuickPatrolsAndTopUpsHaveDailyLimits) {
    // Enough of both that the daily limit is what refuses, not a lack of means.
    Give({{kEnergy, 500}, {kJade, 5000}});
    const struct {
        const char* command;
        bool ad;
        int limit;
    } kCases[] = {{"idle_rewards_immediately", false, 3},
                  {"idle_rewards_immediately", true, 2},
                  {"purchase_energy", false, 5},
                  {"purchase_energy", true, 3}};
    // The free and the advertised form of a command have separate counts, and the second day shows
    // that all four start again.
    for (int day = 0; day < 2; ++day, now += kSecondsPerDay)
        for (const auto& [command, ad, limit] : kCases) {
            for (int time = 0; time < limit; ++time)
                Do(command, Ad(ad));
            ExpectRefusal(Code::LimitReached, command, Ad(ad));
        }
    // The loop's last step has already moved the clock on, so this is a third day with fresh
    // counts. Buying 211 makes the fourth free patrol possible, where 3 was the limit.
    Buy(211);
    for (int time = 0; time < 4; ++time)
        Do("idle_rewards_immediately", Ad(false));
}

TEST_F(ActivityTest, MissedTopUpsAreSavedUpToALimit) {
    Do("purchase_energy", Ad(false));
    // Of the day's 5 purchases one was used, so 4 are carried over. Asking for 5 is over that
    // limit, while asking for 2 fails for lack of means.
    EXPECT_EQ(After(kSecondsPerDay).idle.saved_purchase_times, 4);
    ExpectRefusal(Code::LimitReached, "purchase_compensate_energy", {{"amount", 5}});
    ExpectRefusal(Code::NotEnough, "purchase_compensate_energy", {{"amount", 2}});
    EXPECT_EQ(Do("purchase_compensate_energy", {{"amount", 1}}), Json::parse("[[10003,30]]"));
    // 3 are left after the purchase above, and nine idle days bring the number no higher than 10.
    EXPECT_EQ(After(9 * kSecondsPerDay).idle.saved_purchase_times, 10);
}

TEST_F(ActivityTest, MealsAreServedAtTheirHoursOnceAndSpoil) {
    // Taken before the clock moves. Twelve hours later it is 13:00, so the meals of 08:00 and
    // 12:00 are waiting.
    const int breakfast = static_cast<int>(now) + 7 * kHour; // 08:00 at UTC+8
    EXPECT_THAT(After(12 * kHour).idle.canteen_meal, ElementsAre(breakfast, breakfast + 4 * kHour));
    Do("receive_meal", {{"timestamp", breakfast}, {"batch", false}});
    ExpectRefusal(Code::NotFound, "receive_meal", {{"timestamp", breakfast}, {"batch", false}});
    EXPECT_GT(After(5 * kSecondsPerDay).idle.canteen_meal.front(), now - 2 * kSecondsPerDay);
    // A batch takes every waiting meal and pays no heed to the timestamp, so 1, which names no
    // meal, will do.
    EXPECT_EQ(Do("receive_meal", {{"timestamp", 1}, {"batch", true}}), Json::parse("[[10003,80]]"));
    ExpectRefusal(Code::NoMeal, "receive_meal", {{"timestamp", 1}, {"batch", true}});
}

TEST_F(ActivityTest, ChallengesOpenInTurnAndPayOnce) {
    ExpectRefusal(Code::Locked, "challenge_succeed", Stage(11, true));
    Reach(2);
    ExpectRefusal(Code::Locked, "challenge_succeed", Stage(12, true));
    // A lost attempt is accepted by the server, but it does not make the award ready.
    Do("challenge_succeed", Stage(11, false));
    ExpectRefusal(Code::NotReady, "challenge_award", {{"award_id", 11}});
    Do("challenge_succeed", Stage(11, true));
    Do("challenge_succeed", Stage(12, true));
    Do("challenge_award", {{"award_id", 11}});
    ExpectRefusal(Code::AlreadyClaimed, "challenge_award", {{"award_id", 11}});
}

TEST_F(ActivityTest, ACardPaysDailyAndLendsItsAttributesWhileItRuns) {
    const auto extraStamina = [&] { return StrengthOf(server->GetWorld(), Stored()).Whole("energy_expand"); };
    const Json card = {{"gift_id", 1}};
    ExpectRefusal(Code::Locked, "get_monthly_gift_award", card);
    Buy(201);
    EXPECT_EQ(extraStamina(), 10);
    // These add up to 29 days after the purchase, the card's last day. One day more makes 30, and
    // both the payment and the attribute end. The gap of 24 days does not stop the claim.
    for (const int days : {0, 5, 24}) {
        now += days * kSecondsPerDay;
        Do("get_monthly_gift_award", card);
        ExpectRefusal(Code::AlreadyClaimed, "get_monthly_gift_award", card);
    }
    now += kSecondsPerDay;
    ExpectRefusal(Code::Locked, "get_monthly_gift_award", card);
    EXPECT_EQ(extraStamina(), 0);

    Buy(207);
    // One purchase of 207 has to serve four different gifts, and still does after nine days.
    now += 9 * kSecondsPerDay;
    for (const int pack : {3, 4, 5, 6})
        Do("get_monthly_gift_award", {{"gift_id", pack}});
}

TEST_F(ActivityTest, PacksCostWhatTheyShowAndRestockWithTheirPeriod) {
    // A pack can be had only in the way it is offered: 402 for an advertisement and not without
    // one, 403 the other way round.
    ExpectRefusal(Code::NotAllowed, "purchase_on_sale", Pack(402));
    ExpectRefusal(Code::NotAllowed, "purchase_on_sale", Pack(404));
    ExpectRefusal(Code::NotAllowed, "purchase_on_sale", Pack(403, true));
    Do("purchase_on_sale", Pack(402, true));
    Do("purchase_on_sale", Pack(403));
    EXPECT_EQ(Owned(kJade), 20);

    // Wednesday, Thursday, Monday, and the first of April.
    for (const auto& [days, inStock] : {std::pair(0, 3), {1, 1}, {4, 2}, {22, 3}}) {
        // Packs 401, 501 and 601 restock by day, week and month. On Thursday only the first is
        // back, on Monday the first two, and on the first of the month all three, so the stock is
        // always the first inStock of them.
        now += days * kSecondsPerDay;
        for (int period = 0; period < 3; ++period)
            EXPECT_EQ(Send("purchase_on_sale", Pack(401 + 100 * period))["status"], period < inStock) << days;
    }
}

TEST_F(ActivityTest, AFundPaysEachTrackThatIsHeldAndThenOpensTheNext) {
    const Json fund = {{"fund_type", 1}}, next = {{"fund_type", 2}};
    ExpectRefusal(Code::NotReady, "get_fund_award_batch", fund);
    Reach(2, 6);
    EXPECT_EQ(Do("get_fund_award_batch", fund), Json::parse("[[10002,120]]"));
    ExpectRefusal(Code::NotReady, "get_fund_award_batch", fund);
    Buy(2011);
    // The level is still 6. The free track was paid above, so the 480 comes from the track that
    // buying 2011 added.
    EXPECT_EQ(Do("get_fund_award_batch", fund)[0], Json::parse("[10002,480]"));
    Reach(2, 60);
    // Level 60 is not enough for the second fund: it opens only after 2012 is bought and the first
    // fund is claimed again.
    ExpectRefusal(Code::Locked, "get_fund_award_batch", next);
    Buy(2012);
    Do("get_fund_award_batch", fund);
    Do("get_fund_award_batch", next);
}

TEST_F(ActivityTest, APassRisesByPlayAndPurchaseAndEndsWithTheMonth) {
    const Json pass = {{"permit_id", 3}};
    const auto units = [](int amount) { return Json{{"permit_id", 3}, {"amount", amount}}; };
    Give({{kJade, 5000}});
    ExpectRefusal(Code::NotReady, "get_permit_award_batch", pass);
    Do("signing_award");
    Do("get_permit_award_batch", pass);
    ExpectRefusal(Code::NotReady, "purchase_permit_exp", units(1));
    // What may be bought grows with the days: none on the first, and 28 but not 29 on the fourth.
    now += 3 * kSecondsPerDay;
    ExpectRefusal(Code::LimitReached, "purchase_permit_exp", units(29));
    const int before = Owned(kJade);
    Do("purchase_permit_exp", units(28));
    EXPECT_EQ(before - Owned(kJade), 28 * 60);
    Buy(431);
    Do("get_permit_award_batch", pass);
    Player player = Stored();
    // Index 1 is the paid track, which buying 431 has added beside the free one.
    EXPECT_EQ(FindPaidItem(player, "permit", 3, 1)->award_done.size(), 14u);

    // 3 + 24 days reach the first of the next month. The free track is back at level 0 and the
    // paid one is gone, so it has to be bought anew.
    player = After(24 * kSecondsPerDay);
    EXPECT_EQ(FindPaidItem(player, "permit", 3)->level, 0);
    EXPECT_FALSE(FindPaidItem(player, "permit", 3, 1));
}

} // namespace
} // namespace backend

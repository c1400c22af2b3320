// The fixture's clock stands at Wednesday 2025-03-05, 07:00 game time.
#include "config/content/ProgressTables.h"
#include "config/content/TaskTables.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "playerdata/progress/ChestPage.h"
#include "playerdata/progress/IdleServerData.h"
#include "playerdata/progress/SigningServerData.h"
#include "playerdata/progress/TaskIntegralServerData.h"
#include "playerdata/progress/TaskServerData.h"
#include "playerdata/progress/UserChapterServerData.h"
#include "tests/client/ScriptedServerTest.h"

namespace playerdata {
namespace {

using namespace server;
using Dots = ERedDotSingleType;
using Progress = tests::ScriptedServerTest;

// A page moves on only when all its chests are claimed, and it holds its full count as long as
// there are enough chests.
TEST(ChestPages, TurnWhenAPageIsClaimedAndStayFull) {
    struct Chest {
        int Requirement;
    };
    const Chest chests[] = {{10}, {20}, {30}, {40}, {50}, {60}, {70}, {80}};
    std::vector<const Chest*> all;
    for (const Chest& chest : chests)
        all.push_back(&chest);
    const auto page = [&](std::vector<int> claimed, int count = 3) {
        return ChestPage(all, &Chest::Requirement, claimed, count);
    };

    // The order of claims does not matter, but a gap does: with 20 unclaimed the first page stays.
    // After six claims only 70 and 80 would be left, so the page steps back to start at 60. The
    // last row holds twenty claims of 5, more than there are chests, and still ends on that page.
    const std::pair<std::vector<int>, int> firstOfPage[] = {{{}, 10},
                                                            {{30, 10, 20}, 40},
                                                            {{10, 30, 40, 50}, 10},
                                                            {{20, 30}, 10},
                                                            {{10, 20, 30, 40, 50, 60}, 60},
                                                            {std::vector(20, 5), 60}};
    for (const auto& [claimed, first] : firstOfPage) {
        ASSERT_EQ(page(claimed).size(), 3u);
        EXPECT_EQ(page(claimed).front()->Requirement, first) << testing::PrintToString(claimed);
    }
    // A count above the number of chests gives all eight.
    EXPECT_EQ(page({10}, 20), all);
    // The page is 40, 50, 60, and its bar starts at 30, the chest before it. So 45 points fill (45
    // - 30) / (60 - 30) = 0.5, and 29 points give 0, not a negative value.
    for (const auto& [points, fill] : {std::pair(29, 0.f), {45, 0.5f}, {60, 1.f}})
        EXPECT_EQ(ChestPageProgress(all, page({10, 20, 30}), points), fill);
}

TEST_F(Progress, TaskDotsWaitForTheirDayAndAchievementChainsMoveOn) {
    UseTables(
        {{"TbTask", "Id,PreId,TimeType,Day,Scene,TaskType,Requirement\n1,0,total,0,1,kill,5\n2,1,total,0,1,kill,50\n"
                    "3,0,weekly,3,11,pay,1\n4,0,weekly,4,12,pay,1\n5,0,seven,1,0,kill,9\n6,0,seven,2,0,kill,1\n7,0,"
                    "seven,3,0,kill,1"},
         {"TbHandbook", "Id,Type,UnlockType,UnlockValue,TaskId\n1,1,chapter,5,80\n2,2,chapter,6,81\n3,3,level,1,82"}});
    // The service opened one day before the clock, which makes today its second day. Task 82 is
    // already claimed, and that claim counts for the handbook although it is listed under sign_in.
    LogIn(fmt::format(R"({{"service_date":{},"task":[{{"task_type":"kill","total_times":5,"seven_times":5}},
        {{"task_type":"pay","weekly_times":1}},{{"task_type":"sign_in","total_done":[82]}}]}})",
                      kLaunchUtcMilliseconds / 1000 - 86'400));
    // Kill reaches 5 of 5 for task 1, and pay reaches 1 of 1 for task 3, whose day 3 is Wednesday.
    // Task 6 belongs to the second opening day, and handbook row 1 has its chapter.
    for (const Dots on :
         {Dots::TotalTask, Dots::DailyRecharge60, Dots::DailyRechargeAll, Dots::SevenTask2, Dots::NormalHandbook})
        EXPECT_TRUE(Dot(on)) << base::EnumName(on);
    // Tasks 4 and 7 have the progress they need, but their days are still to come. Task 5 has its
    // day but only 5 of 9 kills. Handbook row 2 lacks its chapter, and row 3 is already claimed.
    for (const Dots off : {Dots::WeeklyTask, Dots::DailyRecharge300, Dots::SevenTask1, Dots::SevenTask3,
                           Dots::EliteHandbook, Dots::BossHandbook})
        EXPECT_FALSE(Dot(off)) << base::EnumName(off);

    const auto& tasks = Block<TaskServerData>();
    EXPECT_EQ(tasks.GetAchievementTaskList().at(0)->Id, 1);
    // Claiming task 1 brings up its successor, task 2, which needs 50 kills. With 5 there is
    // nothing to claim, so the dot goes out.
    Apply(R"({"task":[{"task_type":"kill","total_times":5,"total_done":[1]}]})");
    EXPECT_EQ(tasks.GetAchievementTaskList().at(0)->Id, 2);
    EXPECT_FALSE(Dot(Dots::TotalTask));
    // When the last task of the chain is claimed the list becomes empty; the finished task does
    // not stay on it.
    Apply(R"({"task":[{"task_type":"kill","total_done":[2,1]}]})");
    EXPECT_TRUE(tasks.GetAchievementTaskList().empty());
}

TEST_F(Progress, TheGrandPrizeOfTheOpeningDaysLightsTheDotButIsOnNoPage) {
    UseTables({{"TbTaskIntegral", "Id,TimeType,Requirement\n1,seven,10\n2,seven,20\n3,seven,30"}});
    LogIn(R"({"task_integral":[{"time_type":"seven","points":29,"stage_award":[1,2]}]})");
    // The page ends at row 2, so the last row, the grand prize at 30 points, is left to the dot
    // alone. 29 points miss it by one.
    EXPECT_EQ(Block<TaskIntegralServerData>().GetTaskIntegralConfigs(ETaskTimeType::Seven, 2).back()->Id, 2);
    EXPECT_FALSE(Dot(Dots::ServiceOpeningTaskIntegral));
    Apply(R"({"task_integral":{"time_type":"seven","points":30,"stage_award":[1,2]}})");
    EXPECT_TRUE(Dot(Dots::ServiceOpeningTaskIntegral));
}

TEST_F(Progress, SignInIsOpenOnceADayAndItsCycleRepeats) {
    UseTables({{"TbSigning", "Id,SignType,Requirement\n1,day,1\n2,day,2\n3,accumulate,3"}});
    LogIn(R"({"sign":{"sign_times":2,"last_sign":"2025-03-04"}})");
    // Going by its result, IsTodaySigned is true while today's sign-in is still open: the last one
    // was on the 4th and today is the 5th.
    EXPECT_TRUE(Block<SigningServerData>().IsTodaySigned());
    // Today is now signed, but the third sign-in also reaches the accumulate reward of row 3. The
    // dot therefore stays until accumulate_done lists 3.
    Apply(R"({"signing":{"sign_times":3,"last_sign":"2025-03-05"}})");
    EXPECT_FALSE(Block<SigningServerData>().IsTodaySigned());
    EXPECT_TRUE(Dot(Dots::Signing));
    Apply(R"({"signing":{"sign_times":3,"last_sign":"2025-03-05","accumulate_done":[3]}})");
    EXPECT_FALSE(Dot(Dots::Signing));
}

TEST_F(Progress, ThePatrolFillsAtItsExtendedLimitAndPaysByTheLastKnownChapter) {
    UseTables({{"TbChapter", "Id,IdleItem1,IdleAmount1\n1,1,10\n2,1,20"}});
    // The patrol began 5400 seconds ago, which is past its limit until the limit is extended.
    LogIn(fmt::format(R"({{"idle":{{"rewards_start":{},"canteen_meal":[1]}}}})", kLaunchUtcMilliseconds / 1000 - 5400));
    EXPECT_EQ(Block<IdleServerData>().GetAccumlatePatrolTime(), " Full");
    // The extension comes from the attribute block, not the idle record. With 1801 more, the limit
    // lies above 5400 seconds, so the elapsed time is shown instead of " Full".
    Apply(R"({"attribute":{"attribute_cache":{"effect_resource":{"idle_expand":1801}}}})");
    EXPECT_EQ(Block<IdleServerData>().GetAccumlatePatrolTime(), "1 h 30 m 0 s");
    // The table ends at chapter 2 and the player is further on, so the last row pays its 20.
    EXPECT_EQ(IdleServerData::GetIdleAwardList(), (AwardList{{1, 20}}));
    EXPECT_TRUE(Dot(Dots::Canteen));
    EXPECT_FALSE(Dot(Dots::IdleAwards));
}

TEST_F(Progress, ChapterBoxesOpenByDistanceOnlyInTheCurrentChapter) {
    UseTables({{"TbChapterBox", "Id,Chapter,BoxId,Requirement\n1,1,1,900\n2,2,1,900\n3,5,1,200\n4,5,2,800\n5,6,1,1"}});
    LogIn(R"({"user_chapter":{"distance":200,"chapter_box":[1]}})");
    const auto& chapters = Block<UserChapterServerData>();
    EXPECT_EQ(chapters.GetChapterUnGetReward(), 2);
    // The bar is measured against the chapter's furthest box: 200 / 800 = 0.25.
    EXPECT_EQ(chapters.GetChapterRewardProgress(5), 0.25f);
    // True here means that the box can be opened now. Box 2 lies in a chapter already passed, so
    // its 900 does not matter, and box 3 is reached with exactly 200. Box 1 is claimed, 4 is too
    // far, 5 is in a later chapter and 6 has no row.
    for (int box = 1; box <= 6; ++box)
        EXPECT_EQ(chapters.IsChapterBoxGet(box), box == 2 || box == 3) << box;
}

TEST_F(Progress, ChallengesOpenByTheirPredecessorAndByChapter) {
    UseTables(
        {{"TbChapterChallenge", "Id,Chapter,Difficulty,ChapterRequirement,PreId\n1,1,1,1,0\n2,1,2,1,1\n3,2,1,6,0"}});
    LogIn(R"({"chapter_challenge":null})");
    using enum EChapterChallengeStatus;
    const auto statuses = [] {
        auto& stages = Block<ChapterChallengeServerData>();
        return std::array{stages.GetChapterChallengeStatus(1), stages.GetChapterChallengeStatus(2),
                          stages.GetChapterChallengeStatus(3)};
    };
    // A null record counts as nothing cleared. Stage 2 waits for stage 1, and stage 3 waits for
    // chapter 6.
    EXPECT_EQ(statuses(), (std::array{UnFinished, NotMeetPreChapterRequirement, NotMeetChapterRequirement}));
    Apply(R"({"chapter_challenge":{"stage_cleared":[1]}})");
    EXPECT_EQ(statuses(), (std::array{FinishedUnGotAward, UnFinished, NotMeetChapterRequirement}));
    EXPECT_TRUE(Dot(Dots::ChapterChallenge));
    // Claiming the award settles stage 1, and chapter 6 opens stage 3 in the same reply. Stages
    // that are open but not cleared do not light the dot.
    Apply(R"({"chapter_challenge":{"stage_cleared":[1],"stage_award":[1]},"main_to":{"chapter":6}})");
    EXPECT_EQ(statuses(), (std::array{AlreadyGotAward, UnFinished, UnFinished}));
    EXPECT_FALSE(Dot(Dots::ChapterChallenge));
}

TEST_F(Progress, AMilestoneWaitsUntilItsRewardIsClaimed) {
    UseTables({{"TbRankTarget", "Id,RankId\n1,1\n2,2\n3,3"}});
    // Target 1 is reached and claimed, target 2 is reached and unclaimed, and target 3 is not
    // reached. Only the second lights its dot.
    LogIn(R"({"milestone":[{"rank_target_id":1},{"rank_target_id":2}],"rank_target":{"rank_target_ids":[1]}})");
    EXPECT_FALSE(Dot(Dots::ChapterMilestone) || Dot(Dots::WeaponMileStone));
    EXPECT_TRUE(Dot(Dots::GradeMileStone));
}

} // namespace
} // namespace playerdata

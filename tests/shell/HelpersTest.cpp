/*
 * Checks the shell helpers for time, text, numbers, awards, nodes and timers against worked
 * values. The tests run on a simulated clock that stands still until Step or Run moves it, which
 * is why exact times can be compared. The game's own time is that clock plus a time stamp offset,
 * so a test picks a date by changing the offset. Node and timer tests build their objects first
 * and then step the engine, because the components and timers do their work during a step.
 */
#include "base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "shell/time/CustomTimer.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Collections.h"
#include "shell/util/MathUtil.h"
#include "shell/util/SceneUtil.h"
#include "shell/util/SceneVisuals.h"
#include "shell/util/Util.h"
#include "tests/support/EngineTest.h"

namespace shell {
namespace {

using engine::Node;
using testing::ElementsAre;
using namespace TimeUtils;

struct Helpers : tests::EngineTest {
    // Adds the distance from the present game time to the offset already in force. Setting the
    // bare difference would drop the earlier offset and go wrong from the second call on.
    static void SetGameClock(DateTime time) {
        SetTimeStampOffset(TimeStampOffset() + base::ToInt64((time - BeiJingDateTime()).TotalMilliseconds()));
    }
};

TEST_F(Helpers, TheGameClockIsFiveHoursBehindAndStampsShowEightAhead) {
    SetTimeStampOffset(90'000);
    EXPECT_EQ(BeiJingTimeStampMilliseconds(), kLaunchUtcMilliseconds + 90'000);
    // The launch is at 12:00 UTC. With the offset of 90 seconds the game clock shows 07:01:30,
    // five hours behind, while a stamp converted for display shows 20:01:30, eight ahead.
    EXPECT_EQ(BeiJingTimeToString(), "2025/03/05 07:01:30");
    EXPECT_EQ(DateTimeToString(TimeStampSecondsToBeijingTime(BeiJingTimeStampSeconds())), "2025/03/05 20:01:30");
    // A stamp beyond the range of dates falls back to the present time.
    EXPECT_EQ(Util::TimeStampConverter(std::numeric_limits<std::int64_t>::max()).Time(), DateTime::Now());
}

TEST_F(Helpers, DaysWeeksAndMonthsEndOnTheGameClock) {
    struct Case {
        DateTime now;
        const char *weekEnd, *nextMonday, *monthEnd;
        int secondsToZero;
    };
    // The first case is midnight on a Monday in a leap year: a full day is left, not 0 seconds,
    // and the next Monday is a week away rather than the same day. The second is a Saturday one
    // second before midnight.
    for (const Case& each :
         {Case{{2024, 2, 5}, "2024/02/11 23:59:59", "2024-02-12", "2024/02/29 23:59:59", 86400},
          Case{{2025, 12, 27, 23, 59, 59}, "2025/12/28 23:59:59", "2025-12-29", "2025/12/31 23:59:59", 1},
          // A Sunday is its own week's end.
          Case{{2025, 3, 9, 12}, "2025/03/09 23:59:59", "2025-03-10", "2025/03/31 23:59:59", 43200}}) {
        SetGameClock(each.now);
        EXPECT_EQ(DateTimeToString(Util::GetWeekEndTime()), each.weekEnd);
        EXPECT_EQ(DateTimeToYYMMDD(GetNextMonday()), each.nextMonday);
        EXPECT_EQ(DateTimeToString(Util::GetMonthEndTime()), each.monthEnd);
        EXPECT_EQ(GetSecondsToZero(), each.secondsToZero);
    }
    // The clock still stands at the last case, Sunday noon. An hour that is just now reached
    // counts as today, one that has passed means tomorrow.
    EXPECT_EQ(GetDataTimeByHour(12), DateTime(2025, 3, 9, 12));
    EXPECT_EQ(GetDataTimeByHour(8), DateTime(2025, 3, 10, 8));
}

TEST_F(Helpers, DatesParseExactlyAndHolidaysOverrideWeekdays) {
    // 4 January is a Saturday that is worked, while Thursday 2 January and Friday 7 March are days
    // off. Only the last two March dates without an override could be told from the weekday alone.
    for (const auto& [date, works] : {std::pair{"2025-01-04", true},
                                      {"2025-01-02", false},
                                      {"2025-03-06", true},
                                      {"2025-03-07", false},
                                      {"2025-03-09", false}})
        EXPECT_EQ(GetIsWorkDay(DateStringToDate(date)), works) << date;
    // Missing zeros, impossible days and stray spaces all give the default DateTime, so callers
    // have to compare against that and not wait for an exception.
    for (const char* text : {"2025-1-4", "2025-02-30", " 2025-01-04", ""})
        EXPECT_EQ(DateStringToDate(text), DateTime()) << text;
}

TEST_F(Helpers, DurationsReadAsText) {
    const DateTime now = BeiJingDateTime();
    EXPECT_EQ(ToTimeString(3725, 1), "01:02:05.000");
    // Style 2 lets the hours run past 24, whereas style 3 and CaculateHoursToSecond drop whole
    // days: 90061 seconds are 25:01:01 but read as 1 h, and 26 hours as 02.
    EXPECT_EQ(ToTimeString(90000, 2), "25:00:00");
    EXPECT_EQ(ToDeadLineString(90061, 3), "1 h 1 m 1 s");
    EXPECT_EQ(CaculateHoursToSecond(now.AddHours(26).AddSeconds(184)), "02:03:04");
    EXPECT_EQ(CaculateDaysToMinute(now.AddSeconds(-1)), "Ended");
    // Each part is cut toward zero and keeps its own sign: -90 seconds are -1 minute and -30
    // seconds.
    EXPECT_EQ(Util::GetCountdownTime(now.AddSeconds(-90), true), "0 d 0 h -1 m -30 s");
    // Halves go to the even hour: 1.5 and 2.5 both give 2.
    EXPECT_THAT((std::array{SecondToHour(5400), SecondToHour(9000), SecondToHour(3599)}), ElementsAre(2, 2, 1));
}

TEST_F(Helpers, AmountsAreCutNotRounded) {
    // 1150 gives 1.14K because 1.15 has no exact binary form and lies just below, so cutting loses
    // a hundredth. The smallest int is included because its negation does not fit into an int.
    for (const auto& [number, text] : {std::pair{0, "0"},
                                       {999, "999"},
                                       {1001, "1K"},
                                       {1150, "1.14K"},
                                       {999999, "999.99K"},
                                       {-1500, "-1.5K"},
                                       {1234567, "1.23M"},
                                       {std::numeric_limits<int>::min(), "-2.14B"}})
        EXPECT_EQ(Util::FormatInt(number), text);
}

TEST_F(Helpers, TextsEncodeAndIndent) {
    for (const char* text : {"", "a", "ab", "morvane1_好"})
        EXPECT_EQ(Util::DecodeFromBase64(Util::EncodeToBase64(text)), text);
    EXPECT_EQ(Util::EncodeToBase64("ab"), "YWI=");
    // Missing padding, a foreign character, padding alone and padding in the middle each reject
    // the whole text; no partly decoded result is returned.
    for (const char* bad : {"YWI", "Y*I=", "====", "Y=I="})
        EXPECT_EQ(Util::DecodeFromBase64(bad), std::nullopt) << bad;
    // The formatter goes by brackets and commas only, so the text need not be valid JSON.
    EXPECT_EQ(Util::JsonStringFormat("{a:[1,2],b}"), "{\n\ta:[\n\t\t1,\n\t\t2\n\t],\n\tb\n}\n");
    EXPECT_EQ(Util::GetColorByString("##83c944"), base::Color::Rgb(0x83C944));
    EXPECT_EQ(BusinessConstants::Color::GetColorStringByColor(base::Color::Rgb(0xFF9700)), "FF9700");
}

TEST_F(Helpers, EnumsAndEventsHaveTheirWireNames) {
    EXPECT_EQ(Util::GetDescription(EMarketTabName::Recharge), "Diamonds Shop");
    EXPECT_EQ(Util::GetDescription(ESignType::None), "None");
    EXPECT_EQ(Util::GetDescription(static_cast<ETaskType>(99)), "");
    EXPECT_TRUE(Logged("GetDescription failed, enum: 99"));
    EXPECT_EQ(DataUtil::EventId("main"), 0xD2E2B333);
}

TEST_F(Helpers, AwardListsKeepWhatIsWellFormed) {
    // An entry with a wrong type or a number outside int is skipped and the rest is read on. An
    // entry that is too short or no list ends the reading, so [4,5] after [3] is lost. Values
    // after the second are ignored.
    const std::pair<const char*, AwardList> cases[] = {
        {"[[1,500],[1,20,7]]", {{1, 500}, {1, 20}}},
        {R"([["1",5],[2,5.5],[3,true],[4,4294967296],[5,6]])", {{5, 6}}},
        {"[[1,2],[3],[4,5]]", {{1, 2}}},
        {"[null,[1,2]]", {}},
        {R"({"a":[1,2]})", {}},
        {"null", {}},
    };
    for (const auto& [text, awards] : cases)
        EXPECT_EQ(DataUtil::ParseAwardData(base::ParseJson(text)), awards) << text;
    EXPECT_THAT(DataUtil::CreateAwardByAwardStr(R"([[1,5,""]])"), ElementsAre(std::tuple(1, 5, "")));
    // This variant needs all three values and throws where the parser above would accept two.
    EXPECT_ANY_THROW(DataUtil::CreateAwardByAwardStr("[[1,5]]"));
}

TEST_F(Helpers, PeriodsWrapAndStepsAreBounded) {
    using base::Vec3;
    // The % operator would give -1 here; the result takes the sign of the period. Likewise 10 and
    // 350 are 20 apart across 360, and a quarter of the 30 from 340 to 10 is 7.5.
    EXPECT_EQ(Util::Mod(-7, 3), 2);
    EXPECT_EQ(Util::CyclicDiff(10, 350, 360), 20);
    EXPECT_FLOAT_EQ(Util::CyclicLerp(340, 10, 0.25f, 360), 347.5f);
    EXPECT_FALSE(Util::CyclicIsLower(2, 20, 5, 360));
    EXPECT_THAT(*Util::GetLineSphereIntersections({-5, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1), ElementsAre(4, 6));
    // The step is limited to 30 degrees and the length is kept: 2 cos 30 is the root of 3, and 2
    // sin 30 is 1.
    EXPECT_NEAR(glm::distance(Util::ConstantSlerp(Vec3(2, 0, 0), Vec3(0, 2, 0), 30), Vec3(std::sqrt(3.0f), 1, 0)), 0,
                1e-5);
    // Opposite vectors leave the plane of rotation open, so only x, the cosine of 60 degrees, is
    // fixed.
    EXPECT_NEAR(Util::ConstantSlerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 60).x, 0.5, 1e-5);

    const Util::Quaternion turn = glm::angleAxis(1.0f, glm::normalize(Vec3(1, -2, 3)));
    EXPECT_NEAR(glm::dot(Util::QuaternionFromMatrix(Util::MatrixFromQuaternion(turn)), turn), 1, 1e-5);
}

TEST_F(Helpers, ShufflesArePermutationsAndUnionsAdd) {
    // Asks for three numbers from 4 up to but not including 7, so every one of them must appear.
    for (int round = 0; round < 50; ++round)
        ASSERT_THAT(Util::ShuffleArithmetic(3, 4, 7, true), testing::UnorderedElementsAre(4, 5, 6));
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        ExtensionList::Shuffle(list);
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders. With a fair shuffle, the chance that 100 rounds miss one
    // is below one in ten million.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(Util::GetNewUnionDict(AttributeDictById{{1, {{"a", 1.0f}}}},
                                    AttributeDictById{{1, {{"a", 2.0f}}}, {2, {{"b", 5.0f}}}}),
              (AttributeDictById{{1, {{"a", 3.0f}}}, {2, {{"b", 5.0f}}}}));
}

TEST_F(Helpers, ChildrenAreReusedAndFoundTwoLevelsDown) {
    Node* parent = Node::Create("Parent");
    Node* first = Node::Create("Star", parent);
    Node* deep = Node::Create("C", Node::Create("B", first));
    std::vector<int> indexes;
    UtilsExtension::SpawnChildren(parent, first, 3, [&](int index, Node*) { indexes.push_back(index); });
    // The template counts as the first child, so the first call adds two. Asking for fewer hides
    // the surplus child and keeps it for later use.
    UtilsExtension::SpawnChildren(parent, first, 2);
    EXPECT_THAT(indexes, ElementsAre(0, 1, 2));
    ASSERT_EQ(parent->ChildCount(), 3);
    EXPECT_TRUE(parent->Child(1)->ActiveSelf());
    EXPECT_FALSE(parent->Child(2)->ActiveSelf());

    // The path is looked up from each child of the parent, not from the parent itself. C alone is
    // not found because it lies below B.
    EXPECT_EQ(UtilsExtension::FindInChildren(parent, "B/C"), deep);
    EXPECT_EQ(UtilsExtension::FindInChildren(parent, "C"), nullptr);
}

TEST_F(Helpers, AShadowFollowsItsCastersOrder) {
    Node* caster = Node::Create("Caster");
    auto* sprite = caster->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = AddSprite("body");
    caster->AddComponent<ShadowCreator>();
    // The first step lets the component create its shadow; the next one must carry over the
    // changed order, one below the caster: 10 - 1 = 9.
    Step();
    sprite->sortingOrder = 10;
    Step();
    const auto* shadow = caster->Find("Shadow")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(shadow->sprite, sprite->sprite);
    EXPECT_EQ(shadow->sortingOrder, 9);
}

TEST_F(Helpers, ATimerFiresCompletesAndIsDestroyedInThatOrder) {
    std::string calls;
    CustomTimer::Schedule(1, 2, [&](int index, CustomTimer&) { calls += std::to_string(index); })
        .SetDelay(0.5f)
        .SetCompleteAction([&] { calls += "c"; })
        .SetDestoryAction([&] { calls += "d"; })
        .Run();
    // The delay comes on top of the first interval, so the calls are due at 1.5 and 2.5 seconds:
    // none by 1.4, both by 2.8.
    Run(1.4f);
    EXPECT_EQ(calls, "");
    Run(1.4f);
    EXPECT_EQ(calls, "01cd");
}

TEST_F(Helpers, ADestroyedTimerFiresNoMore) {
    int fired = 0, destroyed = 0;
    const auto count = [&](int, CustomTimer&) { ++fired; };
    CustomTimer::ScheduleLoop(0.1f, [](int, CustomTimer& self) {
        self.Destroy();
    }).SetDestoryAction([&] {
          ++destroyed;
      }).Run();
    CustomTimer::ScheduleLoop(0.5f, count).SetTag("a").Run();
    CustomTimer::ScheduleOnce(0.5f, count).SetTag("b").Run();
    Run(0.3f);
    // Timer "a" is cleared at 0.3 seconds, before its first call at 0.5, so the single count comes
    // from "b". The first timer destroys itself within its own callback, and its destroy action
    // must still run exactly once.
    CustomTimer::ClearTimerByTag("a");
    Run(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(destroyed, 1);
    CustomTimer::ClearAllTimers();
    // Clearing all timers also starts the ids again at 1, so an id kept from before may later
    // belong to another timer.
    EXPECT_EQ(CustomTimer::Schedule(1).TimerId(), 1);
}

} // namespace
} // namespace shell

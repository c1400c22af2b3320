/*
 * Follows game events from the point where they are raised to what a tracker receives or sends.
 * One test puts a recording tracker into the manager and compares the kinds of record that arrive,
 * frame by frame. Another runs the real tracker against a loopback web service and checks the
 * signed request and the log. The last checks the text that gets signed, without a client.
 */
#include "base/Bytes.h"
#include "battle/rules/events/BattleStateEventArgs.h"
#include "engine/net/Network.h"
#include "platform/analytics/StatisticsManager.h"
#include "platform/analytics/Trackers.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/PlayerTest.h"
#include "tests/support/LoopbackServer.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Recorder : IStatisticsTracker {
    void Init(const std::string&) override {}
    // Keeps just the type's name, so the tests compare which records came and in what order, not
    // what they hold.
    void Track(const std::any& record) override { records.push_back(base::TypeName(record.type())); }

    std::vector<std::string> records;
};

struct Analytics : tests::PlayerTest {
    Analytics() : PlayerTest(app::Sdk::Plain) {}

    static StatisticsManager& Manager() { return *shell::CustomGameEntry::Get<StatisticsManager>(); }
};

TEST_F(Analytics, GameEventsBecomeRecordsAndFirstsAreReportedOnce) {
    const auto recorder = std::make_shared<Recorder>();
    // Runs a frame so that what was raised can arrive, then takes the records and leaves an empty
    // list. Each check thus sees only what came since the one before.
    const auto taken = [&] {
        driver.Step();
        return std::exchange(recorder->records, {});
    };
    // Added before the login, or the records of the login itself would be missed.
    Manager().Trackers.push_back(recorder);
    LogIn();
    EXPECT_THAT(taken(), testing::IsSupersetOf({"CreateRoleData", "LoginData"}));
    Manager().OnLogin();
    EXPECT_THAT(taken(), testing::IsEmpty());

    // The same win is fired twice: the first brings the tutorial record, the second a chapter
    // record in its place. ElementsAre also fails on any extra record.
    for (const char* second : {"TutorialData", "ChapterStatementData"}) {
        startup::GameEntry::Event()->Fire(battle::BattleStateEventArgs::Create(battle::BattleStateEventArgs::Win));
        EXPECT_THAT(taken(), ElementsAre("PlayerEventUpdateData", second));
    }
    // The tasks may come as a bare array or under "task"; both shapes must give the same two
    // records.
    for (const char* shape : {R"([{"id":1}])", R"({"task":[{"id":1}]})"}) {
        shell::DataUtil::SendEvent("task_done", base::ParseJson(shape));
        EXPECT_THAT(taken(), ElementsAre("PlayerEventUpdateData", "TaskDoneData"));
    }
    Manager().SetEnabled(false);
    shell::DataUtil::SendEvent("task_done", base::ParseJson(R"([{"id":1}])"));
    EXPECT_THAT(taken(), testing::IsEmpty());
}

TEST_F(Analytics, TheTrackerPostsSignedEventsAndLogsNeitherBodyNorKey) {
    LogIn();
    tests::LoopbackServer service;
    service.On("/v1/player-sms-send", {.body = "{}"});
    service.On("/v1/get-game-pic", {.body = R"({"res_data":{"img_path":"vip.png"}})"});
    engine::Network::Install(engine::MakeSocketTransport());
    const auto serveUntil = [&](const std::function<bool()>& done) {
        // The service answers only when polled, and it shares the test's thread, so each check
        // polls first. The comma drops the poll's result and returns that of done().
        driver.Until([&] { return service.Poll(), done(); }, "the service", 120);
    };

    GravityApiTracker tracker(
        std::make_shared<GravityApiRequest>(GravityApiRequest::Service{service.Url(), "game", "signing-key"}));
    tracker.Init("player");
    // The first request to arrive is checked below to be the SMS one, so a request sent for this
    // record would fail the test.
    tracker.Track(ShopData{1});
    tracker.Track(PlayerSmsData{.Number = "5550001111", .Send = true});
    serveUntil([&] { return !service.Requests().empty(); });
    const base::Json envelope = base::ParseJson(service.Requests().front().body);
    const std::string signedText = envelope["req_data"];
    EXPECT_EQ(envelope["service_name"], "PLAYER_SMS_SEND");
    // The signature is the MD5 of the exact req_data text followed by the key. That is why
    // req_data travels as a string inside the envelope: writing it out anew could change the
    // bytes.
    EXPECT_EQ(envelope["sign"], base::ToHex(base::Md5(signedText + "signing-key")));
    EXPECT_THAT(
        signedText,
        testing::MatchesRegex(
            R"(\{"player_id":"player","player_service_id":2,"mobile":"5550001111","request_no":"[-0-9a-f]{36}","timestamp":"[0-9]{14}"\})"));

    std::string picture;
    tracker.GetPicture(PictureType::Vip, [&](const std::string& path) { picture = path; });
    // Waits for the callback rather than for the request, so the answer has been read as well.
    serveUntil([&] { return picture == "vip.png"; });
    // Checked last, to cover both requests. Counts are not negative, so a sum of 0 means that
    // neither text was logged.
    EXPECT_EQ(TimesLogged("5550001111") + TimesLogged("signing-key"), 0);
}

TEST(SignedText, NothingIsEscapedAndOnlyNumbersGoUnquoted) {
    // 1.5 stays bare, the quote inside a"b gets no backslash, the object and the boolean are put
    // in quotes as text, and the null is dropped with its key.
    EXPECT_EQ(GravityApiRequest::SignedText(base::ParseJson(R"({"n":1.5,"s":"a\"b","o":{"x":1},"z":null,"b":true})")),
              R"({"n":1.5,"s":"a"b","o":"{"x":1}","b":"true"})");
}

} // namespace
} // namespace platform

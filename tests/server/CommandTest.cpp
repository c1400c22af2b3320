// Commands on the wire, and what becomes of their replies.
#include "server/records/BaseServerData.h"
#include "server/records/LoginRecords.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "tests/client/ScriptedServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using ui::EUIFormId;

class Commands : public tests::ScriptedServerTest {
protected:
    // Leaves a command without a usable reply. The script for the path stays in force until the
    // test sets another, so later requests to the same path are lost too.
    void Lose(const std::string& path,
              tests::LoopbackServer::Fault fault = tests::LoopbackServer::Fault::CloseSilently) {
        wire.On(path, {.fault = fault});
    }
    // The place in the order also serves as the data, so a noted callback tells which reply it
    // got: Succeed("hero_wear", 7) makes Note("wear") record "wear:7".
    void Succeed(const std::string& api, int done, const std::string& incremental = "{}") {
        Answer("/game/" + api,
               fmt::format(R"({{"status":true,"done":{0},"data":{0},"incremental":{1}}})", done, incremental));
    }
    // "absent" sets a header that was not sent apart from one sent empty, which matters for the
    // token before a login.
    std::string Header(std::string_view path, std::string_view name) {
        return engine::FindHeader(LastRequest(path).headers, name).value_or("absent");
    }
    // Goes just past the delay before a compensation and then lets that exchange finish. One call
    // covers one round; a second call shows whether another one follows.
    void WaitForCompensation() {
        Run(HttpRequestManager::COMPENSATE_SECONDS + 0.1f);
        Settle();
    }
    static HttpRequestManager& Transport() { return *shell::CustomGameEntry::HttpRequestManager(); }
};

// Compares bodies as text, since the order of members, the number format and the escapes are all
// part of the form. Nobody is logged in, so each token header is present but empty.
TEST_F(Commands, BodiesHaveTheirExactWireForm) {
    Api().level_upgrade();
    Api().purchase_market_goods(3, 2, true);
    Api().create_alliance("龙\"😀\n\x7f");
    Api().month_signing(4, true);
    // A negative mount to replace is sent as 0.
    Api().wear_mount(5, -1);
    // The first argument becomes the step and the second the fund, the reverse of their order in
    // the body.
    Api().get_fund_award(1, 2, 3);
    // A whole number for damage still goes out with a decimal part, as 123456.0.
    Api().fight_alliance_boss(123456, false);
    Api().avatar_wear(config::EAvatarType::head_frame, 9);
    Api().use_item(8, 1, std::nullopt);
    Api().main_line_challenge(true, 2, 30, {{{1, 5}}}, 6, 7);
    Api().recharge_order("p", 7, "11", 30, "11");
    Api().pre_recharge_order("o", "c", "u");
    Api().report_exception("e");
    Settle();

    const std::map<std::string, std::string> expected{
        {"/game/level_upgrade", ""},
        {"/game/purchase_market_goods", R"({"goods_id":3,"amount":2,"bool_advertisement":true})"},
        {"/game/create_alliance", R"({"alliance_name":"\u9f99\"\ud83d\ude00\n\u007f"})"},
        {"/game/month_signing", R"({"day":4,"reissue":"True"})"},
        {"/game/wear_mount", R"({"mount_id":5,"replace_mount_id":0})"},
        {"/game/get_fund_award", R"({"fund_id":2,"step":1,"ids":3})"},
        {"/game/fight_alliance_boss", R"({"damage":123456.0,"batch":false})"},
        {"/game/avatar_wear", R"({"avatar_type":"head_frame","avatar_id":9})"},
        {"/game/use_item", R"({"item_id":8,"amount":1,"choices":null})"},
        {"/game/main_line_challenge",
         R"({"main_line":2,"awards":[[1,5]],"status":true,"survival_time":30,"kill_monster":6,"kill_boss":7})"},
        {"/game/recharge_order", R"({"password":"p","jade_id":"7","orderNum":"11","money":"30","order_id":"11"})"},
        {"/pay/pre_recharge_order", R"({"openid":"o","channel":"c","uuid":"u"})"},
        {"/login/report_exception", R"({"exception":"e"})"},
    };
    std::set<std::string> ids;
    for (const auto& [path, body] : expected) {
        EXPECT_EQ(LastRequest(path).body, body) << path;
        EXPECT_EQ(Header(path, "token"), "") << path;
        EXPECT_EQ(Header(path, "Content-Type"), "application/json;charset=utf-8");
        // Gathers the request ids to show that no two commands share one; a repeated id would make
        // the set smaller than the list of paths.
        ids.insert(Header(path, "request-id"));
    }
    EXPECT_EQ(ids.size(), expected.size());
    // Ids count up from the launch time in whole seconds, so the first command of a run has that
    // time plus one.
    EXPECT_EQ(Header("/game/level_upgrade", "request-id"), std::to_string(kLaunchUtcMilliseconds / 1000 + 1));
}

TEST_F(Commands, RepliesApplyInTheServersOrderOnceAllAreIn) {
    LogIn();
    Listen({"main#money"});
    // Each reply sets money outright instead of adding to it, so the final value shows which one
    // was applied last. The commands are sent in the order 7, 5, 6 and must be applied as 5, 6, 7.
    Succeed("hero_wear", 7, R"({"main_to":{"money":70}})");
    Succeed("hero_break", 5, R"({"main_to":{"money":50}})");
    Succeed("get_character_info", 6, R"({"main_to":{"money":60}})");

    Api().hero_wear(1, Note("wear"));
    Api().hero_break(1, Note("break"));
    Api().get_character_info("all", Note("info"));
    Settle();

    // The whole state goes to its callback before its own changes; every other reply after.
    EXPECT_THAT(heard, ElementsAre("main#money:50", "break:5", "info:6", "main#money:60", "main#money:70", "wear:7"));
    EXPECT_EQ(Player().money, 70);
    EXPECT_THAT(Transport().PostRequestIdQueue, IsEmpty());
}

// A reply is lost when nothing comes, and as well when it never ends: it is cut short at the bound of a game reply.
class LostReply : public Commands, public testing::WithParamInterface<tests::LoopbackServer::Fault> {};
INSTANTIATE_TEST_SUITE_P(Commands, LostReply,
                         testing::Values(tests::LoopbackServer::Fault::CloseSilently,
                                         tests::LoopbackServer::Fault::Endless));

// The lost command has place 1 and the one after it place 2. The second reply is in hand early but
// must wait until the compensation brings the first.
TEST_P(LostReply, HoldsTheOthersBackUntilItsCompensationAppliesItOnce) {
    LogIn(R"({"main":{"money":100}})");
    Lose("/game/hero_upgrade", GetParam());
    Succeed("compensate_request", 1, R"({"cost":{"money":30}})");
    Succeed("hero_wear", 2, R"({"main":{"money":1}})");

    Api().hero_upgrade(1, Note("ok"), Note("fail"));
    Api().hero_wear(1, Note("wear"));
    Settle();
    // The loss is told at once, while "wear" is not heard: its reply is held and its gain of 1 is
    // not yet in the money below.
    EXPECT_THAT(heard, ElementsAre(StartsWith("fail:<color=green>")));
    EXPECT_EQ(Player().money, 100);
    EXPECT_TRUE(Transport().HoldsOn());

    heard.clear();
    Listen({"hero_upgrade"});
    // The second round shows that the compensation is asked for once and applied once.
    WaitForCompensation();
    WaitForCompensation();
    EXPECT_THAT(heard, ElementsAre("fail:null", StartsWith("hero_upgrade:"), "ok:1", "wear:2"));
    // 100 less the cost of 30 from the compensation, plus the 1 that the held reply brings: 71.
    EXPECT_EQ(Player().money, 71);
    EXPECT_EQ(Opened(EUIFormId::UITipsForm), 1);
    EXPECT_EQ(wire.CountOf("/game/compensate_request"), 1);
    EXPECT_EQ(LastRequest("/game/compensate_request").body, "");
    // The compensation carries the id of the lost command and no body, so the id alone tells which
    // command is meant.
    EXPECT_EQ(Header("/game/compensate_request", "request-id"), Header("/game/hero_upgrade", "request-id"));
    EXPECT_EQ(Header("/game/compensate_request", "token"), "session-key");
    EXPECT_FALSE(Transport().HoldsOn());
    EXPECT_EQ(Opened(EUIFormId::UILoadingOneForm), 1);
}

TEST_F(Commands, ACommandSlowToBeAnsweredShowsThatThePlayerWaitsUntilItIsApplied) {
    LogIn();
    wire.On("/game/hero_wear", {.body = R"({"status":true,"done":1})", .fault = tests::LoopbackServer::Fault::Trickle});
    Api().hero_wear(1, Note("ok"));
    // Advances by single frames for a given time. Settle would let the slow reply finish, and the
    // moment at which the waiting sign appears could not be observed.
    const auto wait = [&](float seconds) {
        for (int frame = 0; frame * kFrame < seconds; ++frame) {
            wire.Poll();
            Step();
        }
    };
    // Stops a tenth of a second short of the limit; the 0.2 seconds that follow end a tenth past
    // it.
    wait(HttpRequestManager::PATIENCE_SECONDS - 0.1f);
    EXPECT_FALSE(Transport().HoldsOn());
    wait(0.2f);
    EXPECT_TRUE(Transport().HoldsOn());
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("ok:null"));
    EXPECT_FALSE(Transport().HoldsOn());
}

// When the outcome of a queued command cannot be had, the replies after it can never be applied in order. The player
// is not left looking at a state that the server does not hold: the client says so and goes back to the login.
TEST_F(Commands, ACommandWhoseCompensationFailsTooTakesThePlayerToTheLogin) {
    // Runs once for a compensation that gets nothing and once for one that never ends. Forms and
    // requests are counted over the whole test, so each pass compares with the counts at its own
    // start.
    for (const tests::LoopbackServer::Fault fault :
         {tests::LoopbackServer::Fault::CloseSilently, tests::LoopbackServer::Fault::Endless}) {
        heard.clear();
        LogIn(R"({"main":{"money":100}})");
        Lose("/game/hero_upgrade");
        Lose("/game/compensate_request", fault);
        Succeed("hero_wear", 2, R"({"main":{"money":1}})");
        const int logins = Opened(EUIFormId::UILoginForm);
        const int dialogs = Opened(EUIFormId::UIDialogForm);
        const int compensations = wire.CountOf("/game/compensate_request");

        Api().hero_upgrade(1, Note("ok"), Note("fail"));
        Api().hero_wear(1, Note("wear"));
        Settle();
        WaitForCompensation();
        // The first round only sends the compensation. It takes the second to find that this was
        // lost too, and only then is the player logged out.
        EXPECT_TRUE(shell::CustomGameEntry::LoginManager()->IsLogin());
        WaitForCompensation();

        // Two calls for the lost command and two for its lost compensation. Neither "ok" nor
        // "wear" is among them, so the held reply was dropped, not applied.
        EXPECT_THAT(heard, ElementsAre(StartsWith("fail:<color=green>"), "fail:null", StartsWith("fail:<color=green>"),
                                       "fail:null"));
        EXPECT_FALSE(shell::CustomGameEntry::LoginManager()->IsLogin());
        EXPECT_EQ(Opened(EUIFormId::UILoginForm) - logins, 1);
        EXPECT_EQ(Opened(EUIFormId::UIDialogForm) - dialogs, 1);
        EXPECT_THAT(Transport().PostRequestIdQueue, IsEmpty());
        EXPECT_FALSE(Transport().HoldsOn());
        // A compensation that is lost is not itself compensated.
        EXPECT_EQ(wire.CountOf("/game/compensate_request") - compensations, 1);
    }
}

// A command ends with the login that sent it. Lost, or answered late, it neither calls back, nor tips, nor is asked for
// under the next login, be it the same player's or another's; nor does it tip at the login in between.
TEST_F(Commands, ACommandOfAnEarlierLoginEndsWithIt) {
    LogIn();
    Lose("/game/hero_upgrade");
    wire.On("/game/hero_wear", {.body = R"({"status":true,"done":2})", .fault = tests::LoopbackServer::Fault::Trickle});
    Api().hero_upgrade(1, Note("upgrade"), Note("upgrade failed"));
    Api().hero_wear(1, Note("wear"), Note("wear failed"));
    // Waits just for the first failure. Settle would also let the slow reply to hero_wear finish,
    // and it has to be still under way at the logout.
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre(StartsWith("upgrade failed:")));
    const int tips = Opened(EUIFormId::UITipsForm);

    shell::CustomGameEntry::LoginManager()->LoginOut();
    WaitForCompensation();
    EXPECT_EQ(Opened(EUIFormId::UITipsForm), tips) << "at the login";
    // Starts the next login directly, with a token of its own, so the last check can tell under
    // which login the compensation is sent.
    Hall().Init({{"token", "second-key"}, {"user_info", base::ParseJson(R"({"main":{"id":8}})")}});
    WaitForCompensation();
    WaitForCompensation();
    EXPECT_THAT(heard, ElementsAre(StartsWith("upgrade failed:")));
    EXPECT_EQ(Opened(EUIFormId::UITipsForm), tips);
    EXPECT_EQ(wire.CountOf("/game/compensate_request"), 0);
    EXPECT_TRUE(shell::CustomGameEntry::LoginManager()->IsLogin());

    // And one that is lost under this login is still told of and asked for.
    heard.clear();
    // hero_upgrade is still scripted to be lost, now under the new login.
    Api().hero_upgrade(1, Note("upgrade"), Note("upgrade failed"));
    Settle();
    WaitForCompensation();
    // Stops here if there are too few entries, since the next check indexes the second.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[1], "upgrade failed:null");
    EXPECT_EQ(Header("/game/compensate_request", "token"), "second-key");
}

// The game's own refreshes, lost with their compensations, show no wait and no tip and take nobody to the login: the
// player asked for nothing. What the player asks for next says that the connection was lost, and goes to the login.
TEST_F(Commands, LostRefreshesAloneLeaveTheIdlePlayerWhereTheyAreUntilTheyAskForSomething) {
    LogIn();
    Lose("/game/update_resource");
    Lose("/game/compensate_request");
    const int tips = Opened(EUIFormId::UITipsForm);
    {
        // Holds for the scope it stands in, so update_resource alone counts as the game's own
        // request; hero_wear further down is the player's.
        const HttpRequestManager::InBackground refresh;
        Api().update_resource();
    }
    Settle();
    EXPECT_FALSE(Transport().HoldsOn());
    WaitForCompensation();
    WaitForCompensation();
    EXPECT_TRUE(shell::CustomGameEntry::LoginManager()->IsLogin());
    EXPECT_FALSE(Transport().HoldsOn());
    EXPECT_EQ(Opened(EUIFormId::UILoadingOneForm), 0);
    EXPECT_EQ(Opened(EUIFormId::UITipsForm), tips);
    EXPECT_EQ(Opened(EUIFormId::UIDialogForm), 0);
    EXPECT_THAT(Transport().PostRequestIdQueue, IsEmpty());

    // The count before the player's command. It must stay the same, since the command is what
    // brings up the dialog and the login, and is itself not sent.
    const int sent = wire.CountOf("/game/hero_wear");
    Api().hero_wear(1, Note("wear"));
    Settle();
    EXPECT_FALSE(shell::CustomGameEntry::LoginManager()->IsLogin());
    EXPECT_EQ(Opened(EUIFormId::UIDialogForm), 1);
    EXPECT_EQ(wire.CountOf("/game/hero_wear"), sent) << "not sent under a state that may not be the server's";
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Commands, CompensationNeedsALoginGoesToTheSameRoleAndIsNotRepeated) {
    // Without a login the command fails twice, at the loss and again when the delay is over, but
    // no compensation is requested.
    Api().hero_wear(1, {}, Note("fail"));
    Settle();
    WaitForCompensation();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(wire.CountOf("/game/compensate_request"), 0);

    LogIn();
    heard.clear();
    Api().pre_recharge_order("o", "c", "u", {}, Note("fail"));
    Settle();
    for (int i = 0; i < 3; ++i)
        WaitForCompensation();
    // Two failures for the command and two for its compensation; the extra rounds add none.
    EXPECT_EQ(heard.size(), 4u);
    // The command went to /pay, and the compensation follows it there instead of going to /game or
    // /login.
    EXPECT_EQ(wire.CountOf("/pay/compensate_request"), 1);
    EXPECT_EQ(wire.CountOf("/login/compensate_request"), 0);
}

TEST_F(Commands, TheEleventhReplyGivesUpOnAMissingOne) {
    LogIn();
    // Has no "done", so the client cannot tell that this is the reply in place 1 and holds
    // everything after it.
    Answer("/game/hero_break", R"({"status":true})");
    Api().hero_break(1, Note("ok"));
    Settle();
    for (int done = 2; done <= 11; ++done) {
        // Before the reply with done 2 the queue holds the unplaced one; before done 11 it holds
        // ten. The eleventh entry is more than the queue waits for, and it is emptied.
        EXPECT_EQ(std::ssize(Transport().PostRequestIdQueue), done - 1);
        Succeed("hero_wear", done);
        Api().hero_wear(1, Note("ok"));
        Settle();
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Transport().PostRequestIdQueue, IsEmpty());
    EXPECT_FALSE(shell::CustomGameEntry::LoginManager()->IsLogin());
    EXPECT_EQ(Opened(EUIFormId::UILoginForm), 1);
    EXPECT_EQ(Opened(EUIFormId::UIDialogForm), 1);

    // The emptied queue expects no particular place, so this reply is applied at once although its
    // number, 11, was used before.
    Api().hero_wear(1, Note("ok"));
    Settle();
    EXPECT_THAT(heard, ElementsAre("ok:11"));
}

// A reply without its place in the order was answered all the same, and nothing more comes for it: a waiting sign would
// never be taken down, and would cover the screen and the reconnect dialog's choice.
TEST_F(Commands, AReplyWithoutItsPlaceInTheOrderPutsUpNoWaitingSign) {
    LogIn();
    // An answer with an error code but no "done": the dialog is shown, yet the queue still lacks
    // place 1, and hero_wear with its own 1 is held behind it.
    Answer("/game/hero_break", R"({"status":false,"code":"error_88"})");
    Succeed("hero_wear", 1);
    Api().hero_break(1);
    Api().hero_wear(1, Note("ok"));
    Settle();
    EXPECT_EQ(Opened(EUIFormId::UIDialogForm), 1);
    EXPECT_FALSE(Transport().HoldsOn());
    EXPECT_EQ(Opened(EUIFormId::UILoadingOneForm), 0);
    EXPECT_THAT(heard, IsEmpty()) << "still held for the one without its place";
}

TEST_F(Commands, ACallbackMayPostOrLogOutInTheMiddleOfADrain) {
    LogIn();
    // Gives the commands the places 1 to 4 in this order. add_talent has the last one because it
    // is posted only from the first callback.
    for (int done = 0; const char* api : {"hero_wear", "hero_break", "hero_upgrade", "add_talent"})
        Succeed(api, ++done);
    Api().hero_wear(1, [&] { Api().add_talent(1, Note("posted")); });
    // Logs out while the reply in place 3 is still to be applied; the drain must stop there and
    // not run its callback.
    Api().hero_break(1, [&] { shell::CustomGameEntry::LoginManager()->LoginOut(); });
    Api().hero_upgrade(1, Note("dropped"));
    Settle();
    // Gives the command that was posted during the drain time for its own exchange.
    Settle();
    // What was posted went, and its reply ends with the login that sent it.
    EXPECT_EQ(wire.CountOf("/game/add_talent"), 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Commands, RefusalsAreToldAsTheirCodeDemands) {
    UseTables({{"TbCode", "Id,Code\n5,Too poor\n55,Quiet\n198,Logged out"}});
    LogIn();
    // `tips` is the number added by the case and `failures` the calls of its callback, but
    // `dialogs` is the total so far, so a case placed after the last one would have to expect at
    // least 1.
    struct Case {
        const char* reply;
        int tips, dialogs, failures;
    };
    // The status decides whether the command failed, and a missing one counts as failure. Code 55
    // fails without a tip, and code 5 with a true status is a plain success. "error_373" brings a
    // tip and a dialog even though the command succeeded.
    for (const Case& refusal :
         {Case{R"("status":false,"code":5)", 1, 0, 1}, Case{R"("code":55)", 0, 0, 1},
          Case{R"("status":true,"code":5)", 0, 0, 0}, Case{R"("status":true,"code":"error_373")", 1, 1, 0}}) {
        const int tips = Opened(EUIFormId::UITipsForm);
        heard.clear();
        Answer("/game/hero_wear",
               fmt::format(R"({{{},"done":1,"incremental":{{"main":{{"exp":1}}}}}})", refusal.reply));
        Api().hero_wear(1, {}, Note("fail"));
        Settle();
        EXPECT_EQ(Opened(EUIFormId::UITipsForm) - tips, refusal.tips) << refusal.reply;
        EXPECT_EQ(Opened(EUIFormId::UIDialogForm), refusal.dialogs) << refusal.reply;
        EXPECT_EQ(std::ssize(heard), refusal.failures) << refusal.reply;
    }
    EXPECT_EQ(Player().exp, 4); // A refusal's changes apply too.

    Answer("/game/query_order_info", R"({"status":false,"code":5,"done":2})");
    int code = 0;
    Api().query_order_info("1", {},
                           [&](const base::Json& reply) { code = base::FromJson<BaseServerData>(reply).code; });
    Settle();
    EXPECT_EQ(code, 5);
    // The total is still the one tip of the first case and the one of the last: this command
    // leaves the telling to its callback, which gets the code.
    EXPECT_EQ(Opened(EUIFormId::UITipsForm), 2);
}

TEST_F(Commands, LoginIsNotQueuedAndFetchesTheStateThatItLacks) {
    // The login's reply has no place in the order, and its changes are not applied: exp stays 0
    // below. With user_info null, Init has to fetch the state itself.
    Answer("/game/channels_login",
           R"({"status":true,"data":{"token":"t","user_info":null},"incremental":{"main":{"exp":1}}})");
    Answer("/game/get_character_info", R"({"status":true,"done":1,"data":{"main":{"chapter":3}}})");
    Api().SDKlogin({.openid = "me"}, 2, [](const base::Json& data) { Hall().Init(data); });
    ASSERT_TRUE(Await([] { return Player().chapter == 3; }));
    EXPECT_EQ(Player().exp, 0);
    EXPECT_EQ(LastRequest("/game/get_character_info").body, R"({"info_type":"all"})");
    // The fetch already uses the token that the login reply has just brought.
    EXPECT_EQ(Header("/game/get_character_info", "token"), "t");
}

TEST_F(Commands, ThePublishersPreLoginKeepsItsMemberOrder) {
    shell::CustomGameEntry::GameConfig()->MorvaneAppId = "publisher";
    Api().pre_channels_login("key", "who", "");
    Settle();
    // Compared as text, because a comparison of parsed JSON would not notice a change in the order
    // of members.
    EXPECT_EQ(LastRequest("/login/pre_channels_login").body,
              R"({"login_param":{"code":"who","app_id":"vorlek","token":"key","uid":"who","appID":"publisher"},)"
              R"("channel":"morvane","game_channel":"morvane","area":1,"app_id":"vorlek"})");
}

TEST_F(Commands, AChangeThatCannotBeAppliedFailsItsCommandAndFreesTheQueue) {
    LogIn();
    // "hero" takes a list of rows, so this text makes the change throw when it is applied, after
    // the reply itself was read without trouble.
    Succeed("hero_wear", 1, R"({"hero":"nonsense"})");
    Succeed("hero_break", 2);
    Api().hero_wear(1, Note("ok"), Note("fail"));
    Settle();
    Api().hero_break(1, Note("ok"), Note("fail"));
    Settle();
    // One exception is caught on the way, that of the first reply. The second is applied normally,
    // which shows that place 1 counts as used even though its change failed.
    expectedExceptions = 1;
    EXPECT_THAT(heard, ElementsAre(StartsWith("fail:"), "ok:2"));
}

TEST_F(Commands, SecretsReachNeitherTheLogNorTheErrorReport) {
    shell::LocalDataSaveUtil::SetAppData("currentServerData", Servers{.area = 2});
    shell::CustomGameEntry::GameConfig()->isUseTestLoginUrl = true;
    // The five secrets differ only in their last digit, so one search for "hush" covers them all:
    // two nested in a readable reply, one in a reply cut short, one in the body of an error, and
    // one in a request.
    Answer("/game/recharge_order", R"({"status":true,"done":1,"data":{"main":{"password":"hush1","secret":"hush2"}}})");
    Answer("/game/hero_wear", R"({"token":"hush3","data":{})");
    wire.On("/game/hero_break", {.status = 500, .body = R"({"token":"hush4"})"});
    Api().recharge_order("hush5", 1, "1", 1, "1");
    Api().hero_wear(1, {}, Note("fail"));
    Api().hero_break(1);
    ASSERT_TRUE(Await([&] { return wire.CountOf("/login/report_exception") == 1; }));
    Settle();

    EXPECT_THAT(heard, ElementsAre("fail:null"));
    // The request is still logged, with the value masked. Without this check a log that left out
    // the whole body would pass as well.
    EXPECT_TRUE(Logged("\"password\":\"***\""));
    EXPECT_FALSE(Logged("hush"));
    // The report names the command and the length of the body that could not be read, 26 bytes, in
    // place of its text.
    EXPECT_THAT(LastRequest("/login/report_exception").body,
                AllOf(HasSubstr("hero_wear (26 bytes)"), Not(HasSubstr("hush"))));
}

// A body that cannot be read may stand for a command that the server carried out, so it is asked for again as a lost
// reply is. One that reads, however strange, is the server's answer.
TEST_F(Commands, BrokenBodiesAreFailuresAndThoseThatCannotBeReadAreAskedForAgain) {
    LogIn();
    const std::string deep = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The flag says whether the body counts as unreadable. "[]" is valid JSON but no object, so it
    // does. 1e999 exceeds a double, and \xff is not UTF-8. The last body is an object and so
    // counts as an answer, though all its members have the wrong kind or size.
    const std::vector<std::pair<std::string, bool>> bodies{
        {"", true},
        {"[]", true},
        {"Bad Gateway", true},
        {R"({"status":true,"da)", true},
        {R"({"a":{})", true},
        {R"({"done":1e999})", true},
        {"{\"a\":\"\xff\"}", true},
        {deep, true},
        {R"({"status":[],"done":99999999999999999999,"code":{}})", false}};
    Answer("/game/compensate_request", R"({"status":true,"done":1})");
    for (const auto& [body, unreadable] : bodies) {
        // Names the body in a failure message, cut to 60 characters because the nested one has
        // over 400,000.
        SCOPED_TRACE(body.substr(0, 60));
        heard.clear();
        Answer("/game/hero_wear", body);
        Api().hero_wear(1, Note("ok"), Note("fail"));
        Settle();
        // The command fails in every case, and before any compensation; the flag matters only for
        // what follows after the delay.
        EXPECT_THAT(heard, ElementsAre(StartsWith("fail:")));
        const int before = wire.CountOf("/game/compensate_request");
        WaitForCompensation();
        EXPECT_EQ(wire.CountOf("/game/compensate_request") - before, unreadable ? 1 : 0);
    }
}

TEST_F(Commands, ADownloadSkipsAByteOrderMarkAndFailsOnAnythingElse) {
    // Clears `heard` before each download and returns a copy of it, so each result holds only what
    // its own call added.
    const auto download = [&](std::string body) {
        heard.clear();
        Answer("/list", std::move(body));
        Api().DownloadServerListData(
            wire.Url("/list"), [&](auto list) { heard.push_back(list->GetLastServer()->name); },
            [&] { heard.push_back("failed"); });
        EXPECT_TRUE(Await([&] { return !heard.empty(); }));
        return heard;
    };
    // The mark stands in a literal of its own, since a raw string would not read the \x escapes.
    // The area may come as a number or as text: the second server has "2" and is still taken as
    // the last.
    EXPECT_THAT(download("\xEF\xBB\xBF"
                         R"({"servers":[{"area":1,"name":"One"},{"area":"2","name":"Two"}]})"),
                ElementsAre("Two"));
    // Three other bytes in front of the object, as many as the mark has, so the client must
    // compare them and not merely skip three.
    EXPECT_THAT(download(R"(abc{"servers":[{"name":"One"}]})"), ElementsAre("failed"));
    EXPECT_THAT(download(R"({"servers":5})"), ElementsAre("failed"));
}

} // namespace
} // namespace server

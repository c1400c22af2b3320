/*
 * Plays the publisher's side of the login by hand. The game calls the FakeHost, the test waits for
 * that call and answers with a message, in the order initSDK, its result, login, its result, and
 * then the game's own login. The tests cover late and malformed answers, changes of account
 * started by the game or by the publisher, what one account leaves for the next, invitations, and
 * the masking of logged values.
 */
#include "backend/Command.h"
#include "config/content/ItemTables.h"
#include "platform/sdk/LogMask.h"
#include "server/routing/MainSceneData.h"
#include "shell/managers/LoginManager.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "tests/client/ClientState.h"
#include "tests/client/PlayerTest.h"
#include "tests/platform/FakeHost.h"
#include "tests/platform/NoSecretsLogged.h"

namespace tests {
namespace {

using testing::ElementsAre;

struct Publisher : NoSecretsLogged<PlayerTest> {
    void Expect(const std::string& call) {
        // Waits until the latest call is this one, then forgets all calls, so later checks list
        // only what came afterwards.
        driver.Until([&] { return !host.calls.empty() && host.calls.back() == call; }, call);
        host.calls.clear();
    }
    // The host's answer comes before the game's login, which depends on it. The game must be
    // asking for a login, or have just done so with no other call since.
    void SignIn(const std::string& uid) {
        Expect("login");
        HostSays("ZRLoginResult", {{"success", true}, {"uid", uid}, {"token", "publisher-token"}});
        LogIn();
    }
    void StartAs(const std::string& uid) {
        Expect("initSDK");
        HostSays("ZRInitResult", {{"success", true}});
        SignIn(uid);
    }

    // Built after the client test it belongs to, so it takes the bridge over from whatever host
    // was there.
    FakeHost host;
};

TEST_F(Publisher, AnSdkThatNeverAnswersTimesOutWithItsDialog) {
    Expect("initSDK");
    // Nothing has failed after 14 seconds, and the dialog is up within two more, which puts the
    // limit of 15 between the two.
    driver.Wait(14);
    EXPECT_FALSE(Sdk().HasSDKInitError());
    driver.UntilForm("UIDialogForm", 2);
    EXPECT_TRUE(Shows("Error code: -3\nMessage: ZR SDK init timeout after 15s"));
    Play("wait 1\ntap m_Btn_Sure");

    // A success that comes after the timeout still makes the login possible, but does not move the
    // game out of its SDK procedure.
    HostSays("ZRInitResult", {{"success", true}});
    EXPECT_TRUE(Sdk().IsLoginFlowReady());
    EXPECT_EQ(Play("wait 1\nstate")["procedure"], "ProcedureSDKInit");
}

TEST_F(Publisher, DamagedAndUnlistedMessagesChangeNothing) {
    Expect("initSDK");
    for (const char* text : {"{", "null", "{}", R"({"FunctionName":"SDKPayResult","SDKParams":"301"})",
                             R"({"FunctionName":"ShowAccountCenter"})"})
        shell::CustomGameEntry::SDKManager()->ThirdPart2Game(text);
    EXPECT_EQ(TimesLogged("func is null !!:"), 2);
    EXPECT_TRUE(host.calls.empty());

    // Parameters that are text but not JSON count as a failed start.
    HostSays("ZRInitResult", "not json");
    EXPECT_TRUE(Sdk().HasSDKInitError());
    // Here the parameters are JSON inside a string, so the token sits one level deeper, and it
    // must not reach the log from there either.
    HostSays("ZRLoginResult", R"({"success":true,"token":"sent-inside-a-text"})");
    EXPECT_EQ(TimesLogged("sent-inside-a-text"), 0);
}

TEST_F(Publisher, RolesAreReportedOncePerLoginAndAnotherAccountStartsClean) {
    StartAs("first-account");
    const int firstPlayer = server::Player().id;
    startup::GameEntry::Messenger()->SendEvent(startup::ATolvEventName::EVENT_UPGRADE);
    shell::CustomGameEntry::LoginManager()->LoginOut(true);
    // SignIn cleared the list just before the game's login, so roles 1 and 2 come from that login.
    // The upgrade and the logout add 3 and 4 ahead of the logout call.
    EXPECT_THAT(host.calls, ElementsAre("role1", "role2", "role3", "role4", "logout"));

    HostSays("ZRLogoutResult", {{"success", true}});
    SignIn("second-account");
    // The new login reports its own 1 and 2; the earlier upgrade is not reported again.
    EXPECT_THAT(host.calls, ElementsAre("role1", "role2"));
    EXPECT_NE(server::Player().id, firstPlayer);
    EXPECT_EQ(host.lastData["roleID"], std::to_string(server::Player().id));
    EXPECT_EQ(host.lastData["uid"], "second-account");
}

TEST_F(Publisher, NothingOfOnePlayerRemainsForTheNext) {
    // Gives the first player as much as possible to leave behind: a later chapter, three of every
    // item and a watched ad.
    driver.EditAtLogin([](backend::Command& command) {
        command.player.main.chapter = 5;
        for (const config::ItemConfig* item : command.tables.TbItem->DataList())
            command.Grant({{item->ItemId, 3}});
        command.WatchAd(1, 1);
    });
    StartAs("first-account");
    ASSERT_EQ(server::Player().chapter, 5);
    shell::CustomGameEntry::LoginManager()->LoginOut(true);
    HostSays("ZRLogoutResult", {{"success", true}});
    // Past the tutorial, whose start each login would count.
    driver.EditAtLogin([](backend::Command& command) { command.player.main.chapter = 2; });
    SignIn("second-account");
    // The second account's state in a client that the first has used, to be compared with the same
    // account in a fresh one.
    const base::Json afterSwitch = ClientState();
    EXPECT_EQ(server::Player().chapter, 2);

    Relaunch();
    // The relaunched client has its own link to a host, so the same FakeHost is put there again.
    platform::HostLink::Current().bridge = &host;
    StartAs("second-account");
    // The diff is a JSON patch, so an empty array means equal states, and a failure lists what was
    // left over.
    EXPECT_EQ(base::Json::diff(afterSwitch, ClientState()), base::Json::array());
}

TEST_F(Publisher, ASwitchOnThePublishersSideRestartsOrFallsBack) {
    StartAs("first-account");
    HostSays("ZRLogoutResult", {{"success", true}});
    HostSays("ZRLoginResult", {{"success", false}});
    EXPECT_FALSE(shell::CustomGameEntry::LoginManager()->IsLogin());
    // After the failed login the game asks the host for a login again, which SignIn waits for.
    SignIn("first-account");

    HostSays("ZRLogoutResult", {{"success", true}});
    // A different account after the publisher's logout makes the game ask for a restart. This host
    // agrees, so the game does not quit by itself.
    HostSays("ZRLoginResult", {{"success", true}, {"uid", "another"}});
    EXPECT_EQ(host.calls.back(), "restartApp");
    EXPECT_FALSE(driver.GetClient().GetEngine().QuitRequested());

    // When the host cannot restart the app, the game quits instead.
    host.canRestart = false;
    HostSays("ZRSwitchAccountResult", {{"success", true}});
    EXPECT_TRUE(driver.GetClient().GetEngine().QuitRequested());
}

TEST_F(Publisher, AnInvitationCarriesItsCodeOrTheGamesName) {
    StartAs("first-account");
    // The spaces around a code are cut off, and an empty code brings the game's name into the
    // text.
    for (const auto& [query, desc, code] :
         {std::tuple(" AB12 ", "Invite code: AB12", "AB12"), std::tuple("", "Join me in Vorlek", "")}) {
        Sdk().ShareReviewImage("", query);
        ASSERT_EQ(host.calls.back(), "shareContent");
        EXPECT_EQ(host.lastData, base::Json({{"title", "Vorlek"}, {"desc", desc}, {"inviteCode", code}}));
    }
    HostSays("ZRShareResult", {{"success", false}});
    driver.Wait(0.5f);
    EXPECT_TRUE(Shows("Share failed"));
}

TEST(LogMask, OnlyValuesUnderSensitiveKeysAreMasked) {
    using namespace platform;
    // The ten digits keep three at each end, and so do the seven letters, but the six digits of
    // the uid are hidden whole. A listed key covers the elements of its array. "uidx" is a
    // different key, and a boolean stays as it is even under "secret".
    EXPECT_EQ(
        MaskJsonForLog(
            R"({"token":"0123456789","n":5,"list":[{"uid":123456}],"orderIds":["abcdefg"],"uidx":"a","secret":true})"),
        R"({"token":"012***789","n":5,"list":[{"uid":"***"}],"orderIds":["abc***efg"],"uidx":"a","secret":true})");
    EXPECT_EQ(MaskJsonForLog(R"({"n":5})", LoggedNumbers::AsText), R"({"n":"5"})");
    // Text that does not parse is masked as one single value.
    EXPECT_EQ(MaskJsonForLog("not json at all"), "not***all");
}

} // namespace
} // namespace tests

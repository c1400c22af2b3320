/*
 * Drives the client through login against a test backend, from preload to the main hall. Entries
 * in answers replace the backend's reply to a named request until they are cleared, which lets a
 * test fail a step and then let the retry succeed. LogIn and Relaunch repeat the road on the same
 * stored data, and the checks read the player's data, the posted requests, the log and the screen.
 * The last test calls the filter for open servers directly, with no client.
 */
#include "backend/Server.h"
#include "base/Files.h"
#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "server/commands/WebApi.h"
#include "server/records/LoginRecords.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/procedures/ProcedurePreload.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "shell/time/TimeUtils.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/update/TableConfigComponent.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/PlayerTest.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Wording.h"
#include "ui/UIExtension.h"

namespace shell {
namespace {

namespace Game = CustomGameEntry;
using testing::EndsWith;
using LoginRoad = tests::PlayerTest;

TEST_F(LoginRoad, TheGuestIsTheSameAfterARelaunch) {
    LogIn();
    const int player = server::Player().id;
    EXPECT_GT(player, 0);
    EXPECT_EQ(tutorialEntries, 1);
    EXPECT_THAT(Game::GameConfig()->ExportGameServerUrl(), EndsWith("/vorlek-morvane-0002/"));
    Relaunch();
    LogIn();
    EXPECT_EQ(server::Player().id, player);
}

TEST_F(LoginRoad, TheAccountsIdsAreNeverLogged) {
    LogIn();
    const std::string guest = base::JsonText(Posted("pre_channels_login").at(0)["login_param"]["code"]);
    ASSERT_GE(guest.size(), 8u);
    // The request's own log line must be there once, so that finding no id in the log is not just
    // a sign that nothing was written.
    EXPECT_EQ(TimesLogged("pre_channels_login: "), 1);
    EXPECT_EQ(TimesLogged(guest), 0);
}

TEST_F(LoginRoad, ThePublishersLoginStartsUnaskedAndAFailureLeavesTheFormUsable) {
    Answer("pre_channels_login", Refusal(1));
    driver.Until([] { return Shows("Login Failed"); }, "the refusal");
    EXPECT_FALSE(driver.Find("m_Input_PlayerId"));
    answers.clear();
    Play(
        "wait 1\n tap m_BtnSlectServer\n tap \"Whisper Woods\"\n tap m_Btn_Ensure\n tap m_Btn_Close\n tap m_Btn_start");
    EXPECT_EQ(server::Player().area, 1);
    EXPECT_EQ(tutorialEntries, 1);
}

TEST_F(LoginRoad, DamagedLocalEntriesCountAsAbsent) {
    LogIn();
    Game::GameConfig()->SetCurrentCurrencyType(CurrencyType::GBP);
    // Only the values are overwritten. The entries in Extensions still name them, so a read meets
    // an existing file that does not decode.
    for (const auto& file : std::filesystem::directory_iterator(driver.GetClient().GetOptions().home / "DataType"))
        base::WriteFile(file, "damaged");
    Relaunch();
    LogIn();
    EXPECT_EQ(Game::GameConfig()->CurrentCurrencyType(), CurrencyType::USD);
    EXPECT_EQ(Game::GameConfig()->currentServerNum(), 2);
    EXPECT_TRUE(GameConfig::SettingData::Music());
}

TEST_F(LoginRoad, AServerChosenWhileLoggedInAppliesFromTheNextLogin) {
    LogIn();
    const auto chat = Game::GameConfig()->WsServerUrl();
    ui::UIExtension::OpenUI(ui::EUIFormId::UIServerListForm);
    Play("wait 0.5\n tap \"Whisper Woods\"\n tap m_Btn_Ensure\n tap m_Btn_Close");
    // The addresses in use belong to the present session and stay as they are; the choice of area
    // 1 takes over at the login after LoginOut.
    EXPECT_EQ(Game::GameConfig()->WsServerUrl(), chat);
    EXPECT_THAT(Game::GameConfig()->ExportGameServerUrl(), EndsWith("-0002/"));
    Game::LoginManager()->LoginOut(true);
    LogIn();
    EXPECT_THAT(Game::GameConfig()->ExportGameServerUrl(), EndsWith("-0001/"));
    EXPECT_EQ(server::Player().area, 1);
}

TEST_F(LoginRoad, TheClockFollowsTheServer) {
    Answer("_stm", {{"server_time", engine::Time::UtcMilliseconds() + 90'000}});
    driver.Wait(1);
    // Time passes between building the reply and reading the offset, so 200 ms either way are
    // allowed around the 90 seconds.
    EXPECT_NEAR(static_cast<double>(TimeUtils::TimeStampOffset()), 90'000, 200);
    Game::GameConfig()->IsCanEditLocalTime = true;
    EXPECT_EQ(TimeUtils::TimeStampOffset(), 0);
}

TEST_F(LoginRoad, AFailedServerListOffersAnotherTry) {
    answers["Vorlek_Douyin_ServerList.json"] = {.status = 503};
    // The first dialog reports the first failure. Tapping its button tries again, and the second
    // dialog shows that a failed retry asks once more instead of ending the preload.
    Play("until form UIDialogForm\nwait 1\ntap m_Btn_Sure\nuntil form UIDialogForm\nwait 1");
    EXPECT_EQ(Play("state")["procedure"], "ProcedurePreload");
    answers.clear();
    driver.Tap("m_Btn_Sure");
    driver.UntilProcedure("ProcedureLogin");
}

TEST_F(LoginRoad, AFailedTableLoadOffersAnotherTry) {
    const auto listed = []() -> std::shared_ptr<startup::ConfigInfo> {
        // The component may not exist yet, so null can also mean too early, and Until keeps
        // asking.
        const startup::TableConfigComponent* list = startup::GameEntryMain::TableConfig();
        return list ? list->FindConfigInfoByName("tolv_tbitem.bytes") : nullptr;
    };
    driver.Until([&] { return listed() != nullptr; }, "the list of tables");
    const auto entry = listed();
    // The list now names a file that is not there, until the second try.
    const std::string name = std::exchange(entry->NameWithoutExtension, "tolv_missing");
    Play("until form UIDialogForm\nwait 1\ntap m_Btn_Sure\nuntil form UIDialogForm\nwait 1");
    EXPECT_EQ(Play("state")["procedure"], "ProcedurePreload");
    // The entry is shared with the live list, so putting the name back here repairs the list for
    // the next try.
    entry->NameWithoutExtension = name;
    driver.Tap("m_Btn_Sure");
    driver.UntilProcedure("ProcedureLogin");
    EXPECT_TRUE(config::Tb().TbItem->GetOrDefault(kGold));
}

TEST_F(LoginRoad, ARefusedFirstRunOffersAnotherTryAndCode69StartsIt) {
    Answer("chapter_start", Refusal(1));
    Play("until form UIDialogForm\nwait 1");
    EXPECT_EQ(tutorialEntries, 0);
    // Code 69 is a refusal as well, but it lets the run begin: the retry enters the tutorial,
    // where code 1 left the count at 0.
    Answer("chapter_start", Refusal(69));
    driver.Tap("m_Btn_Sure");
    EXPECT_EQ(tutorialEntries, 1);
}

TEST_F(LoginRoad, AReplyThatTheLoginIsNoLongerValidOffersToLogInAgain) {
    LogIn();
    Answer("hero_wear", {{"status", false}, {"code", "error_88"}});
    server::Api().hero_wear(1);
    Play("until form UIDialogForm\nwait 1");
    EXPECT_TRUE(Shows("You have been disconnected. Would you like to reconnect?"));
    EXPECT_EQ(drive::NotEnglish(drive::VisibleText()), "");
    answers.clear();
    driver.Tap("m_Btn_Sure");
    driver.UntilProcedure("ProcedureLogin");
}

using StartRoad = tests::JourneyTest;

TEST_F(StartRoad, AReturningPlayerGoesFromPreloadToTheHallWithWhatTheServerHolds) {
    Edit([](backend::Command& command) {
        command.player.main.chapter = 3;
        command.player.main.name = "Ada";
        command.Grant({{backend::kMoney, 4321}, {backend::kJade, 77}});
    });
    std::vector<std::string> visited;
    driver.Until(
        [&] {
            const std::string now = startup::GameEntry::Procedure()->CurrentProcedureName();
            // The predicate runs again and again, so a name is added only when it differs from the
            // last one. A return to an earlier procedure would still show up as a second entry.
            if (visited.empty() || visited.back() != now) visited.push_back(now);
            return now == "ProcedureMainScene";
        },
        "the hall");
    // From the game's first procedure on, every step of the way, each once.
    const auto from = std::ranges::find(visited, "ProcedurePreload");
    EXPECT_THAT(std::vector(from, visited.end()),
                testing::ElementsAre("ProcedurePreload", "ProcedureSDKInit", "ProcedureLogin",
                                     "ProcedurePreloadMainSceneRecource", "ProcedureChangeScene",
                                     "ProcedureMainScene"));

    const backend::Main stored = Stored().main;
    const server::Main& held = server::Player();
    EXPECT_EQ(std::tuple(held.id, held.chapter, held.name, held.money, held.jade),
              std::tuple(stored.id, 3, std::string("Ada"), stored.money, stored.jade));
    // Equality with the backend alone would hold even if the grant had been lost; this shows that
    // it arrived.
    EXPECT_GE(held.money, 4321);
    EXPECT_EQ(server::Block<server::ItemServerData>().GetItemAmountById(backend::kJade), stored.jade);
}

TEST(ServerList, OnlyServersThatHaveOpenedAreKept) {
    server::ServerListData list;
    for (const char* start : {"2024_1_1_0_0_0", "2024_1_1_0_0_1", "2023_1_1_0_0", "2023-1-1-0-0-0", "2023_x_1_0_0_0",
                              "2023_2_30_0_0_0", "", "2020_01_01_00_00_00"})
        list.servers.push_back({.start_time = start});
    // Now is midnight on 1 January 2024. A start at that very second counts as open, and one a
    // second later does not. Five parts, dashes, a letter, 30 February and an empty text are
    // dropped, while 2020 with leading zeros is read, so two remain.
    ProcedurePreload::KeepOpenServers(list, {2024, 1, 1});
    ASSERT_EQ(list.servers.size(), 2u);
    EXPECT_EQ(list.servers.front().start_time, "2024_1_1_0_0_0");
}

} // namespace
} // namespace shell

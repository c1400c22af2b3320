// The forms that every screen shares, played by tapping them.
#include "base/Text.h"
#include "engine/time/Time.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/window/Screen.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "screens/character/elf/WeaponData.h"
#include "server/records/LoginRecords.h"
#include "server/routing/MainSceneData.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/managers/LoginManager.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/DeviceDouble.h"
#include "tests/client/ScreenTest.h"
#include "tools/drive/Blemishes.h"
#include "ui/Controls.h"
#include "ui/form/UIRoot.h"
#include "ui/forms/AwardForms.h"
#include "ui/forms/LoadingForms.h"
#include "ui/forms/UISelectItemForm.h"
#include "ui/forms/UIServerListForm.h"
#include "ui/item/Creator.h"
#include "ui/params/BubbleTipData.h"

namespace {

using namespace ui::UIExtension;
using Id = ui::EUIFormId;
using testing::ElementsAre;
using testing::IsEmpty;

struct CommonFormsTest : tests::ScreenTest {};

TEST_F(CommonFormsTest, ADialogKeepsItsFirstQuestionAndAnswersOnce) {
    std::string heard;
    OpenCommonDialog(
        "First?", [&] { heard += "first "; }, {}, true, 1200, "item_jade", true, false, "Yes", "", {}, false);
    driver.Wait(0.3f);
    OpenCommonDialog("Second?", [&] { heard += "second "; });
    driver.Wait(0.3f);
    EXPECT_EQ(TextOf("m_TxtM_Content"), "First?");
    EXPECT_EQ(TextOf("m_TxtM_NumCost"), "1200");
    EXPECT_FALSE(Shown("m_Btn_Cancel"));
    driver.Tap(base::Vec2(10, 10));
    driver.Tap("Yes");
    EXPECT_EQ(heard, "first ");

    OpenCommonDialog("Third?", {}, {}, false, 0, {}, true, true, "Yes", "No", [&] { heard += "background"; });
    driver.Wait(0.3f);
    driver.Tap(base::Vec2(10, 10));
    EXPECT_EQ(heard, "first background");
    EXPECT_FALSE(IsOpen(Id::UIDialogForm));
}

// Chinese writes a level's word against its number, and a rate's name against what it says of it, with no space.
TEST_F(CommonFormsTest, ALevelAndARateArePartedAsTheLanguageWritesThem) {
    startup::GameEntry::Localization()->Language = framework::Language::ChineseSimplified;
    Open(Id::UIElfWeaponInfoForm, ui::Creator::Create<screens::WeaponData>(16));
    EXPECT_THAT(TextOf("m_TxtM_weaponLv"), testing::MatchesRegex("Level[0-9]+"));
    CloseAllForms();
    Open(Id::UIProbabilityForm, 2);
    const std::string rate = TextOf("des");
    EXPECT_THAT(rate, testing::EndsWith("(Equal Probability for All Rewards)"));
    EXPECT_THAT(rate, testing::Not(testing::HasSubstr(" (")));
}

TEST_F(CommonFormsTest, AQuestionAskedWhileTheLastOneClosesIsShown) {
    bool answered = false;
    OpenCommonDialog("Try again?");
    driver.Wait(0.3f);
    const base::Vec2 confirm = driver.PointOn("Confirm");
    driver.Press(confirm);
    driver.Release(confirm);
    driver.Step();
    OpenCommonDialog("Once more?", [&] { answered = true; });
    driver.Wait(0.6f);
    EXPECT_EQ(TextOf("m_TxtM_Content"), "Once more?");
    driver.Tap("Confirm");
    EXPECT_TRUE(answered);
}

TEST_F(CommonFormsTest, ToastsGoByThemselvesAlsoWhilePausedOrBehindTheLoadingForm) {
    engine::Time::SetScale(0);
    OpenTips("One");
    OpenTips("Two");
    driver.Wait(0.7f);
    EXPECT_THAT(Toasts(), ElementsAre("One"));
    driver.Wait(0.5f);
    EXPECT_THAT(Toasts(), ElementsAre("Two"));
    OpenUILoadingForm();
    driver.Wait(0.8f);
    EXPECT_THAT(Toasts(), IsEmpty());
}

// Toasts take turns, and wait for the answer to a dialog; one that waits goes with the login, and so does one kept for
// the next screen, which otherwise goes up as that screen opens.
TEST_F(CommonFormsTest, ToastsTakeTurnsAndWaitForADialog) {
    OpenTips("One");
    OpenTips("Two");
    OpenTips("Two");
    driver.Wait(0.5f);
    EXPECT_THAT(Toasts(), ElementsAre("One"));
    OpenNotice("Read me");
    driver.Wait(1.5f);
    EXPECT_THAT(Toasts(), IsEmpty()) << "not over the notice";
    driver.Tap("m_Btn_Sure");
    EXPECT_THAT(Toasts(), ElementsAre("Two"));
    driver.Wait(1.5f);
    EXPECT_THAT(Toasts(), IsEmpty()) << "said once";

    OpenNotice("Read me");
    OpenTips("Of the last login");
    OpenTipsOverTheNextScreen("Of the last login's way to the hall");
    driver.Wait(0.5f);
    shell::CustomGameEntry::LoginManager()->ForgetPlayer();
    driver.Tap("m_Btn_Sure");
    EXPECT_THAT(Toasts(), IsEmpty());
    driver.Wait(0.5f);
    EXPECT_THAT(Toasts(), IsEmpty());
    // Nor over the screen that the logout leads to.
    DropWaitingToasts();
    EXPECT_THAT(Toasts(), IsEmpty());

    // A word kept for the next screen goes up as it opens, and not before.
    OpenTipsOverTheNextScreen("Of the way");
    driver.Wait(0.5f);
    EXPECT_THAT(Toasts(), IsEmpty());
    DropWaitingToasts();
    driver.Step();
    EXPECT_THAT(Toasts(), ElementsAre("Of the way"));
}

// Every wait shares the one sign, which stays while any of them goes on, and goes behind a dialog, however the two
// come.
TEST_F(CommonFormsTest, OneSignStaysWhileAnyWaitGoesOnAndBehindADialog) {
    const auto signs = [] {
        return std::ranges::count_if(UIManager().GetAllLoadedUIForms(), [](const framework::UIForm* form) {
            return dynamic_cast<ui::UILoadingOneForm*>(form->Logic()) != nullptr;
        });
    };
    HoldWaitSign("result", "Sending the result of the run…");
    HoldWaitSign("server", "Waiting for the server…");
    driver.Wait(0.3f);
    EXPECT_EQ(signs(), 1);
    EXPECT_TRUE(Shown("Waiting for the server…"));
    ReleaseWaitSign("server");
    driver.Wait(0.3f);
    EXPECT_EQ(signs(), 1);
    EXPECT_TRUE(Shown("Sending the result of the run…"));

    OpenNotice("Back to the hall?");
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.CanTap("m_Btn_Sure"));
    HoldWaitSign("server", "Waiting for the server…");
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.CanTap("m_Btn_Sure"));
    ReleaseWaitSign("result");
    ReleaseWaitSign("server");
    driver.Wait(0.3f);
    EXPECT_EQ(signs(), 0);

    // The sign that comes in the same moment as a dialog, or after it, is behind it too.
    HoldWaitSign("server", "Waiting for the server…");
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.CanTap("m_Btn_Sure"));
    driver.Tap("m_Btn_Sure");
    driver.Wait(0.5f);
    EXPECT_EQ(signs(), 1);
    EXPECT_TRUE(Shown("Waiting for the server…"));
    ReleaseWaitSign("server");
}

TEST_F(CommonFormsTest, TheLoadingBarJumpsWhenItLagsAndRoundsHalvesToEven) {
    auto& form = Open<ui::UILoadingForm>(Id::UILoadingForm);
    EXPECT_FALSE(Shown("m_Slider_Progress"));
    form.UpdatePreloadUiState(0.05f);
    EXPECT_EQ(form.m_Slider_Progress->Value(), 0);
    form.UpdatePreloadUiState(0.625f);
    EXPECT_EQ(form.m_Slider_Progress->Value(), 0.625f);
    EXPECT_EQ(TextOf("m_TxtM_Progress"), "62%");
}

TEST_F(CommonFormsTest, ManyRewardsScrollAndTheCloseActionRunsOnce) {
    int closes = 0;
    for (const int count : {17, 16}) {
        Open(Id::UIAwardForm, ui::AwardData::Create(ui::ItemPairs(count, {10001, 5}), [&] { ++closes; }));
        EXPECT_EQ(Shown("m_Trans_FixedHeight"), count == 17);
        EXPECT_EQ(Shown("m_Trans_DynHeight"), count == 16);
        EXPECT_FALSE(Shown("m_Btn_Submit"));
        driver.Tap(base::Vec2(10, 10));
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(CommonFormsTest, TappingTheTapToContinuePromptItselfClosesARewardPopup) {
    // The prompt is where a player taps first; the panel that it is on must not keep the tap from the popup.
    for (const auto& [id, rewards] : {std::pair(Id::UIAwardForm, 1), {Id::UIAwardForm, 17}, {Id::UIUpgradeForm, 1}}) {
        bool closed = false;
        if (id == Id::UIAwardForm)
            Open(id, ui::AwardData::Create(ui::ItemPairs(rewards, {10001, 5}), [&] { closed = true; }));
        else
            Open(id, ui::UpgradeData::Create({{10002, 20}}, 3, [&] { closed = true; }));
        driver.Tap(engine::Screen::RectOf(driver.Find("Tap to continue")).Center());
        EXPECT_TRUE(closed) << base::EnumName(id) << rewards;
        EXPECT_FALSE(IsOpen(id)) << base::EnumName(id) << rewards;
    }
}

// A reward popup opens over any screen, so the prompt may come on any line of text behind it. What is left of that line
// beside the prompt must not read as part of it, as "Within 2[Tap to continue]Weapon" did.
TEST_F(CommonFormsTest, TheTapToContinuePromptReadsClearOfTheTextBehind) {
    WriteLinesBehind("Within 20 draws: a Legendary Weapon");
    // What the popup does to the lines behind it.
    const auto readingOn = [] {
        std::vector<std::string> found;
        for (std::string& blemish : drive::Blemishes())
            if (base::Contains(blemish, "Legendary Weapon")) found.push_back(std::move(blemish));
        return found;
    };
    const std::pair<Id, base::Any> popups[] = {
        {Id::UIAwardForm, ui::AwardData::Create({{10001, 5}})},
        {Id::UIAwardForm, ui::AwardData::Create({{10001, 5}}, {}, ui::ETitleType::Win)},
        {Id::UIAwardForm, ui::AwardData::Create(ui::ItemPairs(17, {10001, 5}))},
        {Id::UIUpgradeForm, ui::UpgradeData::Create({{10002, 20}}, 3)},
    };
    for (const auto& [id, data] : popups) {
        Open(id, data);
        EXPECT_THAT(readingOn(), IsEmpty()) << base::EnumName(id);
        CloseAllForms();
    }
}

TEST_F(CommonFormsTest, ADoublingThatTheServerRefusesStillDoesWhatTheCloseWouldHave) {
    // After a run the close leaves the battle; in the hall, where a kept result shows, it stays there. Either way a
    // refused doubling goes the same way as Collect, once, and pulls no trigger of its own.
    int closed = 0;
    Open(Id::UIAwardForm, ui::AwardData::Create({{10001, 5}}, [&] { ++closed; }, ui::ETitleType::Win));
    driver.Tap("m_Btn_Submit");
    driver.Until([&] { return closed > 0; }, "the way out");
    driver.Wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shell::BusinessProcedureBase::Current()->ChangeSceneTrigger);
}

TEST_F(CommonFormsTest, FloatingBoxesStayOnTheScreen) {
    Open(Id::UIAwardFloatForm, ui::AwardFloatData({{10001, 5}, {10002, 5}, {11001, 5}}, {3.6f, 6.5f, 0}));
    // Three rewards make a box three slots wide, which keeps a little room from the corner it was pushed into.
    const auto box = engine::Screen::RectOf(driver.Find("m_Trans_label"));
    EXPECT_NEAR(box.Size().x, 18 + 3 * 96 + 2 * 12 + 18, 0.1f);
    EXPECT_NEAR(box.Max().x, 750 - 16, 0.1f);
    EXPECT_NEAR(box.Max().y, 1334 - 16, 0.1f);

    // A bubble beside a control at the right edge keeps a little room from it, and its tail stays at the control.
    Open(Id::UIBubbleTipForm,
         ui::BubbleTipData{"Raises the damage of every weapon in the bag.", GetInstanceRoot(), {360, 0, 0}});
    EXPECT_NEAR(engine::Screen::RectOf(driver.Find("m_Trans_Bubble")).Max().x, 750 - 16, 0.1f);
    EXPECT_NEAR(engine::Screen::RectOf(driver.Find("m_Trans_anchors")).Center().x, 375 + 360, 0.1f);
}

TEST_F(CommonFormsTest, TheQuantityDialogCountsExactlyAndOnlySellsWhatCanBePaid) {
    int bought = 0;
    OpenSelectItemDialog(13, 11001, 10001, 2, [&](int count) { bought = count; });
    driver.Wait(0.3f);
    engine::Slider& slider = *GetUI<ui::UISelectItemForm>(Id::UISelectItemForm)->m_Slider_SelectItemCount;
    for (const auto& [value, count] : {std::pair(0.0f, "1"), {0.93f, "13"}, {0.45f, "6"}}) {
        slider.SetValue(value);
        EXPECT_EQ(TextOf("m_TxtM_ItemCount"), count);
    }
    driver.Tap("m_Btn_Add");
    EXPECT_EQ(TextOf("m_TxtM_Price"), "14");
    driver.Tap("m_Btn_Sure");
    EXPECT_EQ(bought, 7);

    // In 32 bits this total would wrap round to nothing.
    OpenSelectItemDialog(4, 11001, 11002, 1 << 30, [&](int count) { bought = count; }, {}, true);
    driver.Wait(0.3f);
    EXPECT_EQ(TextOf("m_TxtM_Price"), "4294967296");
    driver.Tap("m_Btn_Sure");
    EXPECT_EQ(bought, 7);
    EXPECT_FALSE(IsOpen(Id::UISelectItemForm));
}

TEST_F(CommonFormsTest, NoMoreChestsAreSharedOutThanThePlayerOwns) {
    Open(Id::UISelfSelectBoxForm, ui::Creator::Create({15001, 3, {}}));
    driver.Tap("m_Btn_Ensure");
    EXPECT_THAT(Toasts(), ElementsAre("Please Select the Item to Obtain"));
    Play("tap Minus\n tap Plus\n tap Plus\n tap Plus#2\n tap Plus#2");
    EXPECT_THAT(Toasts(), ElementsAre("You Have Insufficient Chests!"));
    EXPECT_EQ(TextOf("m_TxtM_Count"), "<color=yellow>3</color>/3");
    EXPECT_EQ(TextOf("_numText#2"), "1");
}

TEST_F(CommonFormsTest, TheSettingsKeepTheSwitchesAndRefuseALockedHead) {
    Open(Id::UISettingPlayerInfoForm);
    EXPECT_EQ(TextOf("m_TxtM_Name"), server::Player().name);
    EXPECT_EQ(TextOf("m_TxtM_Club"), "None");
    Play("tap m_Tog_Music\n tap m_Btn_IconChanger\n tap _lockCover");
    EXPECT_FALSE(shell::GameConfig::SettingData::Music());
    EXPECT_THAT(Toasts(), ElementsAre("Not Yet Unlocked!"));
}

TEST_F(CommonFormsTest, TheSettingsCopyThePlayersIdAndSaySoOnlyWhenItWasCopied) {
    tests::DeviceDouble& device = tests::DeviceDouble::Install();
    Open(Id::UISettingPlayerInfoForm);
    Play("tap m_Btn_IDCopy");
    EXPECT_EQ(device.clipboard, std::to_string(server::Player().id));
    EXPECT_THAT(Toasts(), ElementsAre("Copy successful"));

    Play("wait 3");
    device.clipboard.clear();
    device.clipboardWorks = false;
    Play("tap m_Btn_IDCopy");
    EXPECT_THAT(Toasts(), ElementsAre("Copy failed"));
}

TEST_F(CommonFormsTest, TheSettingsShowTheClubsNameAsItWasTyped) {
    server::Hall().Dispatcher(base::ParseJson(R"({"alliance":{"alliance":{"id":7,"name":"<b>Night</b>Owls"}}})"), false,
                              "test");
    Open(Id::UISettingPlayerInfoForm);
    EXPECT_EQ(TextOf("m_TxtM_Club"), "<b>Night</b>Owls");
    EXPECT_THAT(drive::Blemishes(), IsEmpty());
}

TEST_F(CommonFormsTest, AServerChosenInTheSettingsIsKeptForTheNextLogin) {
    Open(Id::UISettingPlayerInfoForm);
    Play("tap m_Btn_XuanFu\n tap \"Whisper Woods\"\n tap m_Btn_Ensure");
    EXPECT_EQ(TextOf("m_TxtM_Chosen"), "Next login: Whisper Woods");
    Play("tap m_Btn_Close");
    // The running login stays where it is.
    shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    EXPECT_EQ(config.currentServerNum(), 2);
    EXPECT_EQ(config.ServerNumForLogin(), 1);
}

TEST_F(CommonFormsTest, TheServerListOpensOnTheGroupAndRowOfTheServerThePlayerIsOn) {
    shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    auto list = std::make_shared<server::ServerListData>();
    for (int area = 1; area <= 23; ++area)
        list->servers.push_back({.area = area, .name = std::to_string(area) + "服", .status = 0, .start_time = ""});
    config.AllServerListData = list;
    for (const auto& [area, group, row] : {std::tuple(12, "11-20", "server 12"), {23, "21-30", "server 23"}}) {
        // As if the player had logged in there.
        shell::LocalDataSaveUtil::SetAppData(shell::BusinessConstants::Common::LocalDataKey_currentServerData,
                                             list->servers[area - 1]);
        config.ServerNumForLogin();
        Open(Id::UISettingPlayerInfoForm);
        Play("tap m_Btn_XuanFu");
        std::vector<std::string> groups;
        for (const auto* item : base::Deref(drive::Driver::Find("m_ItemList_ServerIRankList"))
                                    .GetComponentsInChildren<ui::ServerRankItem>())
            if (item->_rankImage->sprite->Name() == item->_selected->Name())
                groups.push_back(item->_serverRank->Text());
        EXPECT_THAT(groups, ElementsAre(group));
        const auto* server = base::Deref(drive::Driver::Find("SelectedMark")).GetComponentInParent<ui::ServerItem>();
        EXPECT_EQ(base::Deref(server)._serName->Text(), row);
        CloseAllForms();
    }
}

struct LaunchTest : tests::ClientTest {
    LaunchTest() : ClientTest(tests::PlainLogin()) {}
};

TEST_F(LaunchTest, TheBootViewShowsFirstAndGivesWayToTheLoginForm) {
    driver.Step();
    EXPECT_TRUE(driver.Find("m_Trans_LaunchView"));
    EXPECT_FALSE(driver.HasForm("UILoginForm"));
    driver.UntilForm("UILoginForm");
    driver.Wait(0.3f);
    EXPECT_TRUE(driver.CanTap("m_Btn_start"));
    EXPECT_TRUE(driver.CanTap("m_BtnSlectServer"));
}

struct LoginFormTest : tests::ClientTest {
    LoginFormTest() : ClientTest(tests::PlainLogin()) { Play("until form UILoginForm\n wait 0.3"); }
    engine::InputField& Account() { return *driver.Find("m_Input_PlayerId")->GetComponent<engine::InputField>(); }
};

TEST_F(LoginFormTest, TheKeysTypeAnAccountAndAnEmptyOneIsRefused) {
    Play("tap m_BtnClear\n tap Key5\n tap Key0");
    EXPECT_EQ(Account().Text(), "50");
    Account().SetText("");
    driver.Tap("m_Btn_start");
    EXPECT_TRUE(driver.Find("Please Enter Account"));
    EXPECT_EQ(server::Player().id, 0);
}

TEST_F(LoginFormTest, TheChosenServerIsShownAndLoggedInTo) {
    Play("tap m_BtnSlectServer\n tap \"Whisper Woods\"\n tap m_Btn_Ensure\n tap m_Btn_Close");
    EXPECT_TRUE(driver.Find("Whisper Woods"));
    driver.Tap("m_Btn_start");
    EXPECT_EQ(server::Player().area, 1);
    EXPECT_FALSE(driver.HasForm("UILoginForm"));
}

TEST_F(LoginFormTest, AGroupHoldsTenServersByTheirPlaceInTheList) {
    auto& servers = shell::CustomGameEntry::GameConfig()->AllServerListData->servers;
    servers.clear();
    // The first four have not opened, and so are not on the list.
    for (int area = 5; area < 28; ++area)
        servers.push_back({area, std::to_string(area) + "服"});
    Play("tap m_BtnSlectServer\n tap 21-30");
    EXPECT_TRUE(driver.Find("server 25") && driver.Find("server 27"));
    EXPECT_FALSE(driver.Find("_serName#4"));
}

} // namespace

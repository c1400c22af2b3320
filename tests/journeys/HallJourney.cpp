// The hall, its bars and its announcements, by taps.
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "battle/rules/data/BattleInterfaceData.h"
#include "config/content/ChapterTables.h"
#include "config/content/ProgressTables.h"
#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "tools/drive/Blemishes.h"
#include "tools/drive/Sight.h"
#include "ui/widgets/FunctionShowButton.h"

#include "screens/hall/FeatureForms.h"
#include "screens/hall/NoticeService.h"
#include "screens/hall/UIMainBattleForm.h"
#include "server/reddot/FunctionShowManager.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/MessengerInfo.h"
#include "startup/runtime/SoundComponentExtension.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/TableSwap.h"
#include "tests/support/SourceTree.h"
#include "ui/UIExtension.h"
#include "ui/tabs/PaymentTab.h"
#include <regex>

namespace {

using backend::kEnergy, backend::kJade, backend::kMoney;
using testing::Contains;

class HallJourney : public tests::JourneyTest {
protected:
    static std::string SpriteOf(std::string_view query) {
        return base::Deref(drive::Driver::Find(query)).GetComponent<engine::Image>()->ShownSprite();
    }
    static bool IsSelected(const std::string& tab) { return Shows(tab + "/SelectedImage"); }
};

TEST_F(HallJourney, PagesThroughReachedChaptersAndOpensTheirBoxes) {
    Play("set user_chapter.distance 130 \n set user_chapter.chapter_box [11,12,13,21,22,23,31,32,33,41,42]");
    EnterHall(5);
    EXPECT_EQ(TextOf("m_ContentTmp"), "Chapter 5");
    EXPECT_EQ(SpriteOf("m_Img_Terrain"), "hall_desert");
    EXPECT_FALSE(Shows("m_RightBtn"));

    // The last box of this chapter is still ahead, so it only shows what it holds.
    Play("tap ChapterBox#2 \n until form UIAwardFloatForm \n dismiss");
    EXPECT_FALSE(LooksGrey("m_GetRewardBtn"));
    Play("tap m_GetRewardBtn");
    EXPECT_EQ(TextOf("m_ContentTmp"), "Chapter 4");
    EXPECT_TRUE(LooksGrey("m_GetRewardBtn")) << "it has brought the player where it leads";
    Play("tap ChapterBox#2");
    TakeAward();
    EXPECT_THAT(Stored().user_chapter.chapter_box, Contains(43));
    EXPECT_FALSE(Shows("m_GetRewardBtn"));
    EXPECT_FALSE(Shows("redDot"));
    // Each box opened says so, where an opened box looked much like one that waits.
    for (const char* box : {"ChapterBox#0", "ChapterBox#1", "ChapterBox#2"})
        EXPECT_TRUE(base::Deref(base::Deref(drive::Driver::Find(box)).Find("ClaimedGo")).ActiveInHierarchy()) << box;

    Play("tap m_LeftBtn \n tap m_LeftBtn \n tap m_LeftBtn");
    EXPECT_EQ(SpriteOf("m_Img_Terrain"), "hall_meadow");
    EXPECT_FALSE(Shows("m_LeftBtn"));
    // A look at another screen does not lose the page.
    Play("tap UIMapForm \n tap UIMainBattleForm");
    EXPECT_EQ(TextOf("m_ContentTmp"), "Chapter 1");
    Play("tap m_RightBtn \n tap m_RightBtn \n tap m_RightBtn \n tap m_RightBtn");
    EXPECT_FALSE(base::Deref(base::Deref(drive::Driver::Find("ChapterBox#2")).Find("ClaimedGo")).ActiveInHierarchy())
        << "the last box of chapter 5 is still ahead";
}

TEST_F(HallJourney, AChapterWithoutBoxesShowsNone) {
    EnterHall();
    const tests::TableSwap boxes(&config::Tables::TbChapterBox, "Id,Chapter,BoxId,Requirement\n21,2,1,50");
    Play("tap m_LeftBtn");
    EXPECT_FALSE(Shows("ChapterBox"));
    Play("tap m_RightBtn");
    EXPECT_EQ(TextOf("m_DistanceTmp"), "50m");
}

TEST_F(HallJourney, Code69StartsTheRunAllTheSame) {
    EnterHall();
    auto& transport = dynamic_cast<engine::InProcessTransport&>(engine::Network::GetTransport());
    transport.onRequest = [server = transport.onRequest](const engine::HttpRequest& request) {
        return request.url.ends_with("chapter_start") ? engine::HttpResponse{.body = R"({"status": 0, "code": 69})"}
                                                      : server(request);
    };
    const int stamina = Owned(kEnergy);
    Play("tap m_Btn_start \n until procedure ProcedureLoadBattle 3");
    EXPECT_EQ(Owned(kEnergy), stamina);
}

TEST_F(HallJourney, StartsTheChapterShownOnceAndOnlyWithStamina) {
    Play("set energy 4");
    EnterHall(3);
    Play("tap m_Btn_start");
    EXPECT_THAT(Toasts(), Contains("Not enough stamina."));

    Play("set energy 20 \n tap m_LeftBtn");
    auto& hall = base::Deref(ui::UIExtension::GetUI<screens::UIMainBattleForm>(ui::EUIFormId::UIMainBattleForm));
    hall.WebApiBattle();
    hall.WebApiBattle(); // Before the reply,
    driver.Wait(0.3f);
    hall.WebApiBattle(); // and while the hero sets off.
    driver.UntilProcedure("ProcedureLoadBattle");
    EXPECT_EQ(Owned(kEnergy), 15);
    EXPECT_EQ(battle::BattleRequest().ChapterId, 2);
}

// Toasts that still wait their turn as the screen changes go with its forms, where they waited until an unrelated later
// toast and came up before it, out of their place.
TEST_F(HallJourney, ToastsThatWaitAsTheScreenChangesGoWithIt) {
    EnterHall(3);
    for (const char* words : {"The first of the hall", "The second of the hall", "The third of the hall"})
        ui::UIExtension::OpenTips(words);
    Play("quicktap m_Btn_start \n until procedure ProcedureBattle 60 \n wait 2");
    EXPECT_THAT(Toasts(), testing::IsEmpty());
    ui::UIExtension::OpenTips("Of the run");
    Play("wait 0.3");
    EXPECT_THAT(Toasts(), testing::ElementsAre("Of the run"));
}

TEST_F(HallJourney, ALogoutBeatsARunAskedForInTheSameFrameAndTheRunIsForgotten) {
    EnterHall();
    shell::BusinessProcedureBase& hall = base::Deref(shell::BusinessProcedureBase::Current());
    hall.ChangeSceneTrigger = hall.LoginOutTrigger = true;
    std::vector<std::string> visited;
    const auto look = [&] {
        const std::string now = startup::GameEntry::Procedure()->CurrentProcedureName();
        if (visited.empty() || visited.back() != now) visited.push_back(now);
    };
    driver.Until([&] { return look(), visited.size() == 5; }, "the guest back in the hall");
    for (int frames = 0; frames < 50; ++frames) {
        driver.Wait(0.02f);
        look();
    }
    EXPECT_THAT(visited,
                testing::ElementsAre("ProcedureMainScene", "ProcedureLogin", "ProcedurePreloadMainSceneRecource",
                                     "ProcedureChangeScene", "ProcedureMainScene"));
}

TEST_F(HallJourney, TheBarsFollowTheFrontFormAndThePlayersGoods) {
    Play("set energy 12");
    EnterHall();
    EXPECT_EQ(TextOf("ResNumTmp#2"), "12/60");
    const std::string countdown = TextOf("ResRefreshTmp");
    driver.Wait(2);
    EXPECT_LT(TextOf("ResRefreshTmp"), countdown);
    const auto listeners = [] {
        const auto tick = std::make_shared<startup::MessengerInfo>();
        return startup::GameEntry::Messenger()->SendEvent(startup::ATolvEventName::EVENT_ENERGY_UPDATE, tick)->size();
    };
    const std::size_t beforeRedraw = listeners();
    Give({{kEnergy, 1}});
    EXPECT_EQ(listeners(), beforeRedraw);
    Give({{kEnergy, 47}, {kMoney, 500}});
    EXPECT_FALSE(Shows("ResRefreshTmp"));
    EXPECT_EQ(TextOf("ResNumTmp#0"), "1.5K");

    Play("tap Counter#0");
    EXPECT_TRUE(Shows("Coins Shop"));
    EXPECT_TRUE(IsSelected("UIStoreForm"));
    EXPECT_FALSE(Shows("m_Trans_Head"));
    // The same rows now count diamonds and keys, and no longer hear of gold.
    Give({{kMoney, 500}, {11019, 7}});
    EXPECT_EQ(TextOf("ResNumTmp#0"), std::to_string(Owned(kJade)));
    EXPECT_EQ(TextOf("ResNumTmp#2"), "7");

    Play("tap UIMapForm");
    EXPECT_FALSE(IsOpen("UIStoreForm"));
    Play("tap m_Btn_Alliance");
    EXPECT_THAT(Toasts(), Contains("Clear chapter 3 to unlock"));
    Play("tap UIMainBattleForm");
    EXPECT_TRUE(IsSelected("UIMainBattleForm"));
    EXPECT_FALSE(IsSelected("UIMapForm"));
    EXPECT_EQ(TextOf("m_TxtM_Name"), "Hero1");
}

// The widest amounts the bar can show stay whole, and clear of the counter's icon and plus button.
TEST_F(HallJourney, TheCountersFitTheWidestAmounts) {
    Play("set energy 99940");
    Give({{kMoney, 998'880}, {kJade, 888'888'888}});
    EnterHall();
    for (const char* index : {"#0", "#1", "#2"}) {
        const auto find = [&](std::string part) { return &base::Deref(drive::Driver::Find(part + index)); };
        engine::Node& number = *find("ResNumTmp");
        SCOPED_TRACE(number.GetComponent<engine::Label>()->Text());
        EXPECT_FALSE(number.GetComponent<engine::Label>()->Block().Overflows(number.Size()));
        for (const char* part : {"ResIconImg", "AddGo"})
            EXPECT_FALSE(number.WorldRect().Overlaps(find(part)->WorldRect())) << part;
    }
    // Each plus keeps clear of the next counter's icon, so that the two read as two.
    for (const auto& [plus, icon] : {std::pair{"AddGo#0", "ResIconImg#1"}, {"AddGo#1", "ResIconImg#2"}}) {
        const float room = engine::Screen::RectOf(drive::Driver::Find(icon)).x -
                           engine::Screen::RectOf(drive::Driver::Find(plus)).Max().x;
        EXPECT_GE(room, 10) << plus;
    }
}

// The club's bar counts its two currencies beside gold and diamonds, all four whole on the screen with the widest
// amounts, and gives the hall its own bar back.
TEST_F(HallJourney, TheClubScreenHasTheBarWithItsCurrencies) {
    Give({{kMoney, 998'880}, {kJade, 888'888'888}});
    EnterHall(4);
    Play("tap UIMapForm \n tap m_Btn_Alliance");
    ASSERT_TRUE(IsOpen("UIAllianceForm"));
    EXPECT_FALSE(Shows("m_Trans_Head"));
    const base::Rect bar = base::Deref(drive::Driver::Find("m_Trans_Top")).WorldRect();
    for (const std::string index : {"#0", "#1", "#2", "#3"}) {
        SCOPED_TRACE(index);
        const base::Rect counter = base::Deref(drive::Driver::Find("Counter" + index)).WorldRect();
        EXPECT_EQ(bar.Intersection(counter), counter);
        engine::Node& number = base::Deref(drive::Driver::Find("ResNumTmp" + index));
        EXPECT_FALSE(number.GetComponent<engine::Label>()->Block().Overflows(number.Size()));
    }
    EXPECT_FALSE(Shows("Counter#4"));
    Play("tap m_Btn_Exit");
    EXPECT_TRUE(Shows("m_Trans_Head"));
    EXPECT_TRUE(Shows("ResNumTmp#2"));
    EXPECT_FALSE(Shows("Counter#3"));
}

// A selected tab's red dot moves out to the raised button's corner: off its larger icon, and still on screen.
TEST_F(HallJourney, ASelectedTabsRedDotClearsTheRaisedIcon) {
    EnterHall();
    const base::Rect bar = base::Deref(drive::Driver::Find("m_Trans_Bottom")).WorldRect();
    for (const std::string tab : {"UIStoreForm", "UICharacterForm", "UIElfForm", "UIMapForm"}) {
        SCOPED_TRACE(tab);
        Play("tap " + tab + " \n dismiss");
        ASSERT_TRUE(IsSelected(tab));
        const base::Rect dot = base::Deref(drive::Driver::Find(tab + "/RedDot/Dot")).WorldRect();
        const base::Rect icon = base::Deref(drive::Driver::Find(tab + "/SelectedImage/Motion")).WorldRect();
        EXPECT_FALSE(icon.Contains(dot.Center()));
        EXPECT_TRUE(dot.x >= bar.x && dot.Max().x <= bar.Max().x);
    }
}

TEST_F(HallJourney, EveryEntryLeadsToItsScreen) {
    Play("set recharge.recharge_accumulated 2001");
    EnterHall(8, 10);
    const auto visit = [&](const std::string& form) {
        Play("tap " + form + "\n until form " + form + " 3");
        ui::UIExtension::CloseUI(base::ParseEnum<ui::EUIFormId>(form).value());
        Play("dismiss");
    };
    for (const char* form : {"UISettingPlayerInfoForm", "UIStoreForm", "UICharacterForm", "UIElfForm", "UIMapForm",
                             "UIFirstRechargeForm", "UIMonthlyCardForm", "UIGiftPackForm", "UIFundForm", "UIPermitForm",
                             "UIInviteForm", "UITaskForm", "UIDailySignForm", "UIServiceOpeningActivityForm",
                             "UIPatrolForm", "UIChapterChallengeForm", "UIChatroomForm"})
        visit(form);
    for (const char* form :
         {"UIMailForm", "UIRankBaseForm", "UIFunctionPreviewForm", "UIDouYinAwardForm", "UIVipCommunityForm"}) {
        Play("tap m_Btn_Fold");
        visit(form);
    }
    EXPECT_FALSE(Shows("m_Trans_FoldFlat"));
}

// The toast of a gift code that the server refuses rises over the hall above its dialog, where it crossed the dialog's
// title.
TEST_F(HallJourney, AGiftCodesRefusalRisesClearOfItsDialogsTitle) {
    EnterHall();
    Play("open UIAwardCodeForm \n until form UIAwardCodeForm \n wait 1 \n tap m_Input_CodeInput \n type NOSUCHCODE");
    const base::Rect title = engine::Screen::RectOf(drive::Driver::Find("Gift Code"));
    Play("quicktap m_Btn_Ensure");
    int framesSeen = 0;
    for (int frame = 0; frame < 90; ++frame, driver.Step())
        if (const engine::Node* toast = drive::Driver::Find("There is no such code.")) {
            ++framesSeen;
            ASSERT_FALSE(engine::Screen::RectOf(toast).Overlaps(title)) << "frame " << frame;
        }
    EXPECT_GT(framesSeen, 30);
}

TEST_F(HallJourney, SideDoorsLeadToDetailsAndHelp) {
    Give({{15001, 1}, {20605, 1}});
    EnterHall(8, 10);
    const std::pair<std::string, std::string> ways[] = {
        {"UISettingHeadForm", "tap UISettingPlayerInfoForm \n tap m_Btn_IconChanger"},
        {"UIServerListForm", "tap UISettingPlayerInfoForm \n tap m_Btn_XuanFu"},
        {"UIGamingCommunityForm", "tap UISettingPlayerInfoForm \n tap m_Btn_WanJiaQun"},
        {"UIItemDetailForm", "tap UIPatrolForm \n tap iconBtn"},
        {"UIEquipmentDisplayForm", "tap UIFirstRechargeForm \n tap T1"},
        {"UIBubbleTipForm", "tap UIElfForm \n tap m_Btn_attrHelp"},
        {"UIGemEffectWeaponForm", "tap UICharacterForm \n tap BagSlot \n tap WeaponList/Weapon"},
        {"UISelfSelectBoxForm", "tap Materials \n tap BagSlot"},
        {"UIHelpForm", "tap UIMainBattleForm \n tap UIChapterChallengeForm \n tap Help"}};
    for (const auto& [form, taps] : ways) {
        Play(taps + "\n until form " + form + " 3");
        ui::UIExtension::CloseUI(base::ParseEnum<ui::EUIFormId>(form).value());
        Play("dismiss");
    }
}

TEST_F(HallJourney, ANewFeatureIsAnnouncedAndPaysItsRewardOnce) {
    EnterHall();
    Play("tap UIChapterChallengeForm");
    EXPECT_FALSE(IsOpen("UIChapterChallengeForm"));

    // The banners first, and the bundle of the chapter once they are done.
    Play("set chapter 3");
    driver.Until(
        [] {
            const engine::Node* name = IsOpen("UIFunctionUnlockForm") ? drive::Driver::Find("m_TxtM_Desc") : nullptr;
            return name && name->GetComponent<engine::Label>()->Text() == "Trials";
        },
        "the banner of the challenges");
    driver.Until([] { return !Shows("UIChapterChallengeForm/Lock"); }, "the lock to go");
    Play("until form UIPopupGiftForm \n wait 0.5");
    EXPECT_FALSE(IsOpen("UIFunctionUnlockForm"));
    Play("dismiss");

    const int jade = Owned(kJade);
    Play("tap m_Btn_Fold");
    EXPECT_FALSE(Shows("UIVipCommunityForm"));
    Play("tap UIFunctionPreviewForm \n tap m_ItemMono");
    TakeAward();
    Play("tap Patrol");
    TakeAward();
    Play("tap Patrol");
    EXPECT_THAT(Toasts(), Contains("Reward Already Claimed"));
    EXPECT_EQ(Owned(kJade), jade + 2 * 30);
}

TEST_F(HallJourney, TheNoticesShowAtLaunchUntilThePlayerSaysNo) {
    Play("set chapter 3 \n login \n until form UINoticeForm \n wait 0.5");
    EXPECT_EQ(TextOf("ContentTitle"), "Welcome to Vorlek!");
    EXPECT_THAT(TextOf("ContentInfo"), testing::HasSubstr("lost.\n\nToo tough?\nWear what you find"));
    Play("tap Tab_1");
    EXPECT_EQ(TextOf("ContentTitle"), "Everything stays here");
    // A cream dialog under a blue title, as the others are, with a tick that shows the choice.
    EXPECT_EQ(SpriteOf("UINoticeForm/Main"), "panel_cream");
    EXPECT_EQ(SpriteOf("Header"), "button_blue");
    EXPECT_EQ(SpriteOf("Tab_1"), "button_blue");
    EXPECT_EQ(SpriteOf("Tab_0"), "card_cream");
    EXPECT_FALSE(Shows("Checkmark"));
    Play("tap Tog_SuppressAuto");
    EXPECT_TRUE(Shows("Checkmark"));
    EXPECT_EQ(SpriteOf("Checkmark"), "ui_tick");
    Play("tap Tog_SuppressAuto");
    EXPECT_FALSE(Shows("Checkmark"));
    Play("tap Tog_SuppressAuto");
    Play("tap Btn_Close");

    driver.Relaunch();
    Play("login \n until form UITopBarForm \n wait 2");
    EXPECT_FALSE(IsOpen("UINoticeForm"));
    Play("tap m_Trans_Head \n tap m_Btn_GongGao \n until form UINoticeForm");
    EXPECT_TRUE(Shows("Checkmark"));
}

// The welcome notice tells a new player where the talents are, by the names that the hall gives the way there.
TEST_F(HallJourney, TheWelcomeNoticeLeadsToTheTalents) {
    Play("set chapter 3 \n login \n until form UINoticeForm \n wait 0.5");
    EXPECT_THAT(TextOf("ContentInfo"), testing::HasSubstr("To learn talents, tap Blade under Gear and open Empower."));
    Play("tap Btn_Close \n dismiss \n tap Gear \n tap Blade \n tap Empower");
    EXPECT_TRUE(Shows("TalentContainer"));
}

// Clearing the last chapter takes the player past the table of chapters. The hall and the Clearance board, podium and
// own row alike, show the last chapter then, where the board read only the number past it.
TEST_F(HallJourney, APlayerPastTheLastChapterStandsAtItInTheHallAndOnTheBoard) {
    Edit([](backend::Command& command) {
        command.player.main.chapter = command.tables.TbChapter->MaxChapterConfig().Id + 1;
    });
    EnterHall();
    const config::ChapterConfig& last = config::Tb().TbChapter->MaxChapterConfig();
    EXPECT_EQ(TextOf("m_ContentTmp"), base::Format("Chapter {0}", last.Id));
    Play("tap m_Btn_Fold \n tap UIRankBaseForm");
    const std::string reached = base::Format("{0}. {1}", last.Id, last.ChapterName);
    EXPECT_EQ(TextOf("_chapterName"), reached);
    EXPECT_TRUE(Shows(reached + "#1"));
    EXPECT_FALSE(Shows(base::Format("{0}.", last.Id + 1)));
}

// The settings' music and sound switches are the player's mute, and the next launch keeps to them.
TEST_F(HallJourney, MusicAndSoundStayOffAfterARelaunch) {
    using Settings = shell::GameConfig::SettingData;
    EnterHall();
    EXPECT_NE(startup::SoundComponentExtension::GetMusicSerialId(), 0);
    Play("dismiss \n tap m_Trans_Head \n tap m_Tog_Music \n tap m_Tog_Effect");

    driver.Relaunch();
    Play("login \n until form UITopBarForm \n wait 2");
    EXPECT_FALSE(Settings::Music());
    EXPECT_FALSE(Settings::SoundEffect());
    EXPECT_EQ(startup::SoundComponentExtension::GetMusicSerialId(), 0);
    Play("dismiss \n tap m_Trans_Head \n tap m_Tog_Music");
    EXPECT_NE(startup::SoundComponentExtension::GetMusicSerialId(), 0);
}

TEST_F(HallJourney, ANoticeFileWithStrayQuotesIsRepairedAndABrokenOneIsNot) {
    const auto title = [](std::string_view file) {
        const auto params = screens::NoticeService::TryCreateOpenParams(file, false);
        return params ? params->Notices.front().tabTitle : "(none)";
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"TABTITLE": "News", "tabInfo": [null], "other": 1}])", "News"},
        {R"([{"tabTitle": "The "big" one" , "tabInfo": null}])", R"(The "big" one)"},
        {R"([{"tabTitle": "a \"b\" \\ "c" d"}])", R"(a "b" \ "c" d)"},
        {R"([{"tabTitle": "cut off)", "(none)"},
        {R"({"tabTitle": "no list"})", "(none)"},
        {"[]", "(none)"},
        {"null", "(none)"},
        {" \n", "(none)"}};
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(title(file), expected) << file;
}

// A notice list is cut to what the form shows as it is read, before it becomes widgets, and the form says where a
// notice was cut. Each case is one past a bound, with one at it where they share a file.
TEST_F(HallJourney, ANoticeListPastTheFormsBoundsIsCutAsItIsReadAndTheFormSaysSo) {
    using namespace screens::NoticeService;
    const auto tab = [](const std::string& title, int entries, int units) {
        base::Json info = base::Json::array();
        for (int entry = 0; entry < entries; ++entry)
            info.push_back({{"title", ""}, {"info", std::string(static_cast<std::size_t>(units), 'a')}});
        return base::Json{{"tabTitle", title}, {"tabInfo", info}};
    };
    const auto list = [](int tabs, const base::Json& each) {
        base::Json file = base::Json::array();
        for (int index = 0; index < tabs; ++index)
            file.push_back(each);
        return base::WriteJson(file);
    };
    // Only the entries of a tab's own list count: not those of a tab left out, nor the members of a key the form
    // does not read.
    const base::Json withMore = [&] {
        base::Json one = tab("T", 1, 10), more = base::Json::object();
        for (int member = 0; member <= kMostEntries; ++member)
            more[fmt::format("m{}", member)] = {{"info", "b"}};
        one["more"] = more;
        return one;
    }();
    const struct {
        std::string file;
        std::size_t tabs, entries;
        bool cut;
        const char* logged; // null for nothing
    } cases[] = {
        {list(kMostTabs, tab("T", kMostEntries, 10)), kMostTabs, kMostEntries, false, nullptr},
        {list(kMostTabs + 1, tab("T", kMostEntries, 10)), kMostTabs, kMostEntries, false,
         "The notice list has 9 tabs, more than the 8"},
        {list(1, withMore), 1, 1, false, nullptr},
        {list(1, tab("T", kMostEntries + 1, 10)), 1, kMostEntries, false,
         "The notice \"T\" has 17 entries, more than the 16"},
        {list(1, tab("T", 1, kLongestNotice - 3)), 1, 1, false, nullptr},
        {list(1, tab("T", 1, kLongestNotice * 20)), 1, 1, true, "The notice \"T\" is longer than the 1920 units"},
        {list(1, tab("T", 3, kLongestNotice / 3)), 1, 3, true, "The notice \"T\" is longer than the 1920 units"},
    };
    std::vector<std::string> warnings;
    const base::LogSink before = base::SetLogSink([&](base::LogLevel level, std::string_view line) {
        if (level >= base::LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const auto& [file, tabs, entries, cut, logged] : cases) {
        SCOPED_TRACE(file.substr(0, 80));
        warnings.clear();
        const std::optional<screens::NoticeOpenParams> params = TryCreateOpenParams(file, false);
        ASSERT_TRUE(params);
        EXPECT_EQ(params->Notices.size(), tabs);
        const screens::NoticeTabData& first = params->Notices.front();
        EXPECT_EQ(first.tabInfo.size(), entries);
        EXPECT_EQ(first.IsCut, cut);
        int units = base::Utf16Length(first.tabTitle);
        for (const auto& entry : first.tabInfo)
            units += base::Utf16Length(entry->title) + base::Utf16Length(entry->info);
        EXPECT_LE(units, kLongestNotice);
        EXPECT_EQ(warnings.size(), logged ? 1 : 0);
        EXPECT_EQ(
            std::ranges::count_if(
                warnings, [&](const std::string& line) { return logged && line.find(logged) != std::string::npos; }),
            logged ? 1 : 0);
    }
    base::SetLogSink(before);

    EnterHall();
    OpenNotice(*TryCreateOpenParams(list(kMostTabs + 1, tab("Long", 1, kLongestNotice * 20)), false), false);
    Play("until form UINoticeForm \n wait 0.5");
    EXPECT_TRUE(Shows("Tab_7"));
    EXPECT_FALSE(Shows("Tab_8"));
    EXPECT_THAT(TextOf("ContentInfo"), testing::EndsWith("aaa\n\n(This notice is too long to show in full.)"));
}

// A feature is called and drawn the same on its entry in the hall, in the bottom bar or in the town as on the banner
// that announces it and flies to that entry. Pictures are compared by the glyph that they are drawn from.
TEST_F(HallJourney, AFeatureHasOneNameAndOneIconWhereverItShows) {
    std::map<std::string, std::string> glyphs;
    for (const auto& entry : std::filesystem::directory_iterator(tests::SourceContent() / "art")) {
        const std::string art = base::ReadFile(entry.path()).value_or("");
        const std::regex emoji(R"re(<Emoji name="([^"]+)" glyph="([^"]+)")re");
        for (auto match = std::sregex_iterator(art.begin(), art.end(), emoji); match != std::sregex_iterator(); ++match)
            glyphs[(*match)[1]] = (*match)[2];
    }
    const auto look = [&](const std::string& sprite) { return glyphs.contains(sprite) ? glyphs[sprite] : sprite; };

    EnterHall(12);
    Play("open UIMapForm");
    int checked = 0;
    for (const drive::OpenForm& form : drive::OpenForms()) {
        for (const ui::FunctionShowButton* entry : form.node->GetComponentsInChildren<ui::FunctionShowButton>(true)) {
            const config::FunctionShowConfig* feature =
                config::Tb().TbFunctionShow->GetOrDefault(base::EnumDescription(entry->m_FunctionShowFunc));
            if (!feature) continue;
            SCOPED_TRACE(entry->GetNode()->Path());
            const auto* label = entry->GetNode()->GetComponentInChildren<engine::Label>(true);
            const engine::Node* icon = entry->GetNode()->FindDescendant("Icon");
            ASSERT_TRUE(label && icon);
            EXPECT_EQ(label->Text(), feature->Name);
            EXPECT_EQ(look(icon->GetComponent<engine::Image>()->ShownSprite()), look(feature->UnlockIcon));
            ++checked;
        }
    }
    EXPECT_GE(checked, 16);
}

// Each of the rankings' tabs shows its name on one line, as the bar has room for all of them so, where "Combat Power"
// wrapped to two lines beside names on one.
TEST_F(HallJourney, TheRankingsTabsShowTheirNamesOnOneLine) {
    EnterHall(3);
    Play("tap m_Btn_Fold \n tap UIRankBaseForm \n until form UIRankBaseForm \n wait 1");
    const auto tabs =
        base::Deref(drive::Driver::Find("_paymentTab")).GetComponentsInChildren<ui::PaymentTabBottomItem>();
    ASSERT_EQ(tabs.size(), 4u);
    for (ui::PaymentTabBottomItem* tab : tabs) {
        engine::Label& name = *tab->TxtName;
        SCOPED_TRACE(name.Text());
        EXPECT_EQ(name.Layout().lines.size(), 1u);
        EXPECT_FALSE(name.Overflows());
    }
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

// In the Unlocks list a feature that is open says what it is, where it still read what unlocks it, "Clear chapter 1 to
// unlock"; one that is still locked says what unlocks it.
TEST_F(HallJourney, TheUnlocksListSaysWhatUnlocksAFeatureOnlyWhileItIsLocked) {
    EnterHall(3);
    Play("tap m_Btn_Fold \n tap UIFunctionPreviewForm \n until form UIFunctionPreviewForm");
    int open = 0, locked = 0;
    for (const auto* row :
         base::Deref(drive::Driver::Find("m_ItemList")).GetComponentsInChildren<screens::UIFunctionPreviewItem>()) {
        const config::FunctionShowConfig& feature = *row->Data().FunctionShowConfig;
        SCOPED_TRACE(feature.Func);
        const bool isOpen = server::FunctionShowManager::CheckIsReachCondition(feature);
        EXPECT_EQ(row->m_Desc->Text(), isOpen ? feature.UnlockDescribe : feature.UnlockCondition);
        ++(isOpen ? open : locked);
    }
    EXPECT_GE(open, 4);
    EXPECT_GE(locked, 1);
    EXPECT_FALSE(Shows("Clear chapter 1 to unlock"));
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

// A locked challenge says why at the size of a label, whole, and in no more than two lines of its card.
TEST_F(HallJourney, ALockedChallengeSaysWhyInTextThatReads) {
    EnterHall(4);
    Play("open UIChapterChallengeForm");
    const engine::Node* lock = drive::Driver::Find("Clear the easier difficulty first");
    ASSERT_NE(lock, nullptr);
    auto& label = *lock->GetComponent<engine::Label>();
    EXPECT_GE(label.style.size, 23);
    EXPECT_FALSE(label.Overflows());
    EXPECT_LE(label.Layout().lines.size(), 2U);
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

// The club's top bar has four counters, clear of the screen's edges and of each other, where the first touched the
// left edge, which cut its coin.
TEST_F(HallJourney, TheClubsFourCountersFitTheScreen) {
    Give({{kJade, 2000}, {kMoney, 126'000}});
    EnterHall(8, 20);
    Play("tap UIAllianceForm \n tap m_Btn_CreateAlliance \n tap m_Input_NameInput \n type Owls \n tap m_Btn_Create");
    ASSERT_TRUE(Shows("Counter#3"));
    float left = 8; // The least margin at either side.
    for (int i = 0; i < 4; ++i) {
        const base::Rect counter = engine::Screen::RectOf(drive::Driver::Find(fmt::format("Counter#{}", i)));
        EXPECT_GE(counter.x, left) << i;
        left = counter.Max().x;
    }
    EXPECT_LE(left, engine::Screen::kWidth - 8);
}

} // namespace

// More's panel folds away once what it opened is in front, so that the first tap on More after it opens the panel
// again, where that tap only folded the panel that had stayed open under the screen.
TEST_F(HallJourney, MoreOpensAtTheFirstTapAfterItsPanelWasUsed) {
    EnterHall(3);
    for (const auto& [form, close] : {std::pair<std::string, std::string>("UIRankBaseForm", "m_Btn_Exit"),
                                      {"UIFunctionPreviewForm", "m_Btn_Close"},
                                      {"UIDouYinAwardForm", "m_Btn_Close"}}) {
        SCOPED_TRACE(form);
        Play("tap m_Btn_Fold \n tap " + form + " \n until form " + form + " 3 \n wait 1 \n tap " + close +
             " \n wait 1");
        EXPECT_FALSE(Shows("m_Trans_FoldFlat"));
        Play("tap m_Btn_Fold");
        EXPECT_TRUE(Shows("m_Trans_FoldFlat"));
        Play("tap 375 900");
    }
}

/*
 * Plays the social pages by taps and checks them, with two players in one world for what passes
 * between them and with one player for the rest. Scripts of taps and typing drive the pages, and
 * the checks then read the screen or what the server has stored. A check that names no player,
 * such as TextOf or Shows, reads the screen of whoever was played last, so moving a Play changes
 * whose screen the checks after it mean. Stored takes its player as an argument and does not
 * depend on that order.
 */
#include "backend/social/Club.h"
#include "base/Text.h"
#include "engine/text/RichText.h"
#include "shell/data/DataUtil.h"
#include "tests/client/JourneyTest.h"
#include "tests/journeys/TwoPlayers.h"
#include "tools/drive/Blemishes.h"

namespace {

using drive::Driver;

// Two helpers bring both players to the state that the club tests start from. AskToMakeBobDeputy
// needs FoundAndJoin before it, since Bob must be a member of Ann's club by then.
struct SocialJourney : tests::TwoPlayers {
    // Leaves both in the lobby of Ann's club.
    void FoundAndJoin() {
        Play(ann, R"(tap UIAllianceForm
                     tap m_Btn_CreateAlliance
                     tap m_Input_NameInput
                     type <i>夜 Owls
                     tap m_Btn_Create)");
        // Bob types owls and must find a club whose name ends in Owls, so the search has to match
        // a part of the name and ignore case.
        Play(bob, R"(tap UIAllianceForm
                     tap m_Input_NameInput
                     type owls
                     tap m_Btn_SearchAlliance
                     tap Join)");
    }
    // Ann sets the notice and then asks to make Bob a deputy, which leaves her confirmation dialog open.
    void AskToMakeBobDeputy() {
        // Ann hears of Bob with the next reply that she gets.
        Play(ann, R"(tap m_Btn_Setting
                     tap m_Input_NoticeInput
                     type Hoot at dawn
                     tap m_Btn_EnsureNotice
                     tap m_Btn_Close
                     tap [Member]
                     tap m_Btn_ShowAllPosition
                     tap Deputy
                     tap m_Btn_HideScrollView
                     tap m_Btn_Ensure)");
    }
};

TEST_F(SocialJourney, AClubIsFoundedJoinedAndRun) {
    FoundAndJoin();
    EXPECT_EQ(TextOf("m_TxtM_AllianceName"), "<i>夜 Owls");
    EXPECT_EQ(TextOf("m_TxtM_Count"), "2/20");
    EXPECT_FALSE(Shows("m_Btn_Setting"));
    Play(bob, "tap [Captain]");
    EXPECT_TRUE(Shows("m_Trans_Notmanager"));
    Play(bob, "tap m_Btn_Close");

    AskToMakeBobDeputy();
    Play(ann, "tap m_Btn_Sure \n tap m_Btn_Close");
    EXPECT_TRUE(Shows("[Deputy]"));

    // A deputy may open the settings, but the name is the captain's to change.
    Play(bob, "tap Donate \n tap _btnDonate");
    TakeAward(bob);
    Play(bob, "tap Lobby");
    EXPECT_EQ(TextOf("m_TxtM_notice"), "Hoot at dawn");
    Play(bob, "tap m_Btn_Setting \n tap m_Input_NameInput \n type Bobs \n tap m_Btn_ChangeName");
    EXPECT_TRUE(Shows("Your position in the club does not allow that."));
    // The stored jade is checked besides the message, because a refusal that charged for the name
    // all the same would show the same words.
    EXPECT_EQ(Stored(bob).main.jade, 1000);

    Play(ann, "tap [Deputy] \n tap m_Btn_FireMember \n tap m_Btn_Sure");
    EXPECT_FALSE(Driver::HasForm("UIAllianceMemberForm"));
    EXPECT_EQ(TextOf("m_TxtM_Count"), "1/20");
    EXPECT_EQ(Stored(bob).alliance_params.alliance_id, 0);

    Play(ann, "tap m_Btn_ExitAlliance \n tap m_Btn_Sure");
    EXPECT_TRUE(Shows("m_Btn_CreateAlliance"));
}

// The captain's lobby learns of a new member while it is up, where it showed 1/20 until she did something.
TEST_F(SocialJourney, TheCaptainsLobbyCountsAMemberWhoJoinsWhileItIsUp) {
    FoundAndJoin();
    // One second is too short for the lobby to have asked the server again, so it still has the
    // old count. The eleven seconds below are enough for a poll, and Ann taps nothing meanwhile,
    // so only the poll can bring the new one.
    Play(ann, "wait 1");
    EXPECT_EQ(TextOf("m_TxtM_Count"), "1/20");
    Play(ann, "wait 11");
    EXPECT_EQ(TextOf("m_TxtM_Count"), "2/20");
    EXPECT_TRUE(Shows("Bob"));
}

// A deputy's lobby learns from its poll that the captain has been away past the bound, and offers to stand in, where
// it kept the offer hidden until it was opened again.
TEST_F(SocialJourney, TheDeputysLobbyOffersToStandInOnceItHearsTheCaptainIsAway) {
    FoundAndJoin();
    AskToMakeBobDeputy();
    Play(ann, "tap m_Btn_Sure \n tap m_Btn_Close");
    // A poll first, that brings what else has changed.
    Play(bob, "tap Donate \n tap Lobby \n wait 11");
    EXPECT_FALSE(Shows("m_Btn_ApplyLoad"));
    constexpr int kTenDays = 10 * 86400;
    // The time goes straight into the server's records, in seconds, hence the division by 1000;
    // ten days are 864000 of them. Bob does nothing but wait afterwards, so the offer can only
    // come with his next poll.
    EditStored(ann, [](backend::Player& player) {
        player.ledger.last_seen = static_cast<int>(drive::Driver::kLaunchUtcMilliseconds / 1000) - kTenDays;
    });
    Play(bob, "wait 11");
    EXPECT_TRUE(Shows("m_Btn_ApplyLoad"));
}

TEST_F(SocialJourney, MembersDonateResearchShopAndFightTogether) {
    FoundAndJoin();
    // Suffixes such as #2 pick among elements of the same name and count from 0, so this is the
    // third donation button.
    Play(bob, "tap Donate \n tap _btnDonate#2");
    TakeAward(bob);
    EXPECT_EQ(TextOf("TxtM_Count"), "1/5");
    Play(bob, "tap Technology \n tap Vigour \n tap m_Btn_Upgrade");
    EXPECT_EQ(TextOf("m_TxtM_TechTitle"), "Vigour·Level 1");
    Play(bob, "tap Shop \n tap Gold*2000 \n tap m_Btn_Sure");
    TakeAward(bob);
    EXPECT_TRUE(Shows("Daily 1/3"));
    EXPECT_EQ(TextOf("m_Txtm_coins"), "260");

    Play(bob, "tap Boss \n tap m_Btn_FightBoss \n until procedure ProcedureBattle \n play");
    // The damage depends on how the battle goes, so it is kept here and not written as a fixed
    // number. Only a lower bound is checked now, and Ann's page is compared with the same value at
    // the end.
    const backend::AllianceParams fought = Stored(bob).alliance_params;
    EXPECT_EQ(fought.boss_times, 1);
    EXPECT_GT(fought.boss_damage, 0);
    // 260 was left after the purchase in the shop, so anything above it was earned by the fight.
    EXPECT_GT(fought.contribution, 260);

    Play(ann, "tap Donate \n tap _btnDonate");
    TakeAward(ann);
    EXPECT_EQ(TextOf("m_TxtM_Fund"), "Club Funds: 350/500");
    Play(ann, "tap Boss");
    // Ann has not fought, so the club's total must equal what Bob alone has done.
    EXPECT_EQ(TextOf("m_TxtM_totaldamage"), std::to_string(fought.boss_damage));
}

TEST_F(SocialJourney, TheClubBreaksNoWordAndWritesItsQuestionsAndTipsInEnglish) {
    // Keeps two kinds of blemish, words broken across lines and text that is not English, and
    // drops the others. It sees what is there when it is called, so it is called anew after each
    // step.
    const auto misspoken = [] {
        std::vector<std::string> found;
        for (std::string& blemish : drive::Blemishes())
            if (base::Contains(blemish, "across lines") || base::Contains(blemish, "is not English"))
                found.push_back(blemish);
        return found;
    };
    FoundAndJoin();
    for (const char* page : {"Technology", "Shop", "Donate", "Boss", "Lobby"}) {
        Play(bob, std::string("tap ") + page);
        EXPECT_THAT(misspoken(), testing::IsEmpty()) << page;
    }

    AskToMakeBobDeputy();
    EXPECT_TRUE(Shows("Are you sure you want to change this member's position?"));
    EXPECT_THAT(misspoken(), testing::IsEmpty());

    Play(ann, "tap m_Btn_Cancel");
    Play(bob, "tap m_Btn_ExitAlliance");
    PlayUntil(bob, "tap m_Btn_Sure", "You have left the club!");
    EXPECT_THAT(misspoken(), testing::IsEmpty());
    // Bob's search box still holds what he looked for; Ann's is empty.
    Play(ann, "tap m_Btn_Close \n tap m_Btn_ExitAlliance \n tap m_Btn_Sure \n wait 3 \n tap m_Btn_SearchAlliance");
    EXPECT_TRUE(Shows("Please enter a club name!"));
    EXPECT_THAT(misspoken(), testing::IsEmpty());
}

TEST_F(SocialJourney, ChatGoesBothWaysAndOutlivesADroppedConnection) {
    // The picker's third entry, _head#2, puts a sprite tag with the number 2 behind the typed
    // text, and Bob must receive it in that form. The characters outside the Latin script show
    // that the text arrives unchanged.
    Play(ann, R"(tap UIChatroomForm
                 tap m_Input_MsgInput
                 type 你好 🎉
                 tap m_Btn_emoji
                 tap _head#2
                 tap m_Btn_closeEmoji
                 tap m_Btn_sendMsg)");
    Play(bob, "tap UIChatroomForm");
    Await(bob, "你好 🎉<sprite=2>");

    Play(bob, "tap m_Input_MsgInput \n type <size=400><sprite=nothing>hi \n tap m_Btn_sendMsg");
    Await(ann, "_chatText");
    // The typed line has 10 characters in the size tag, 16 in the sprite tag and 2 in hi, which
    // makes 28. Had either tag been obeyed instead of shown, fewer would be left.
    EXPECT_EQ(engine::ReadText(TextOf("_chatText"), true, 28).size(), 28u) << "markup is shown as typed";
    EXPECT_FALSE(Shows("_chatTextRight#1")) << "a sender is not echoed";

    DropConnections();
    Play(bob, "wait 2");
    Play(ann, "wait 2 \n tap m_Input_MsgInput \n type still here \n tap m_Btn_sendMsg");
    Await(bob, "still here");
    Play(bob, "tap _leftBtn");
    EXPECT_EQ(TextOf("m_TxtM_Name"), "Ann");
}

TEST_F(SocialJourney, EachSeesTheOtherInTheRankings) {
    Play(bob, "tap m_Btn_Fold \n tap UIRankBaseForm");
    EXPECT_EQ(TextOf("_playerName"), "Ann");
    Play(bob, "tap _likeBtn");
    TakeAward(bob);
    EXPECT_EQ(TextOf("_likeCount"), "1");
    Play(bob, "tap m_Btn_GetAward \n tap _taskDes");
    TakeAward(bob);
    EXPECT_THAT(Stored(bob).rank_target.rank_target_ids, testing::ElementsAre(101));
    Play(bob, "tap m_Btn_close \n tap Ann");
    EXPECT_EQ(TextOf("m_TxtM_Name"), "Ann");

    Play(ann, "tap m_Btn_Fold \n tap UIRankBaseForm");
    EXPECT_EQ(TextOf("_likeCount"), "1");
    Play(ann, "tap Bob");
    EXPECT_EQ(TextOf("m_TxtM_Name"), "Bob");

    // The best of the samples wears a full set, which can be looked at but not worked on.
    Play(ann, "tap m_Btn_Close \n tap Luna \n tap Worn#5");
    EXPECT_TRUE(Driver::HasForm("UIEquipmentDetailForm"));
    EXPECT_FALSE(Shows("m_Btn_Strengthren"));
}

TEST_F(SocialJourney, AnInvitedFriendEarnsAReward) {
    Play(ann, "tap UIInviteForm");
    // The code is read while Ann's screen is the current one and kept for Bob, who types it into
    // the same box that takes gift codes.
    const std::string code = TextOf("m_TxtM_InviteCode");
    EXPECT_FALSE(Shows("_statusBtnGetAward"));
    Play(bob, "tap UISettingPlayerInfoForm \n tap m_Btn_DuiHuanMa \n tap m_Input_CodeInput \n type " + code +
                  "\n tap m_Btn_Ensure");
    TakeAward(bob);

    // Any reply brings her the news.
    Play(ann, "dismiss \n tap m_Btn_Fold \n tap UIMailForm \n tap m_Btn_Delete \n dismiss");
    Play(ann, "tap 375 700 \n tap UIInviteForm"); // the first tap folds the menu away
    EXPECT_EQ(TextOf("m_TxtM_Num"), "1");
    Play(ann, "tap _statusBtnGetAward");
    TakeAward(ann);
    EXPECT_TRUE(Shows("_statusGoCompeleted"));
    EXPECT_THAT(Stored(ann).invite_state.stage_award, testing::ElementsAre(1));
}

TEST_F(SocialJourney, MailAndCodesPayOnceAndANewNameReachesTheOther) {
    // Later amounts are checked against this one: the mails add 300 in all and the code adds 200
    // more, which gives 500.
    const int jade = Stored(ann).main.jade;
    Play(ann, "tap m_Btn_Fold \n tap UIMailForm");
    EXPECT_TRUE(Shows("Expires After 29 Days"));
    Play(ann, "tap \"Welcome to Vorlek!\" \n tap m_Btn_Get");
    TakeAward(ann);
    EXPECT_FALSE(Shows("AwardList"));
    Play(ann, "tap m_Btn_Close \n tap m_Btn_Get");
    TakeAward(ann);
    Play(ann, "tap m_Btn_Get \n tap m_Btn_Delete");
    EXPECT_TRUE(Shows("EmptyObject"));
    EXPECT_EQ(Stored(ann).main.jade, jade + 300);

    Play(ann,
         "dismiss \n tap UISettingPlayerInfoForm \n tap m_Btn_DuiHuanMa \n tap m_Input_CodeInput \n type onward \n "
         "tap m_Btn_Ensure");
    TakeAward(ann);
    Play(ann, "tap m_Btn_Ensure");
    EXPECT_TRUE(Shows("You have already claimed this."));
    EXPECT_EQ(Stored(ann).main.jade, jade + 500);

    // The box opens with the present name and typing adds to its end: Ann and xyz make Annxyz, six
    // characters and too long. Going back and opening it again drops that attempt, so ie then
    // gives Annie, whose five characters fit.
    Play(ann, "tap m_Btn_Close \n tap m_Btn_NameChanger \n tap m_Input_NameInput \n type xyz \n tap m_Btn_Ensure");
    EXPECT_TRUE(Shows("Username Too Long"));
    Play(ann, "tap m_Btn_Return \n tap m_Btn_NameChanger \n tap m_Input_NameInput \n type ie \n tap m_Btn_Ensure");
    EXPECT_EQ(Stored(ann).main.name, "Annie");
    EXPECT_EQ(TextOf("m_TxtM_Name"), "Annie");
    Play(ann, "tap m_Btn_NameChanger");
    EXPECT_TRUE(Shows("m_Btn_PayEnsure")) << "only the first change is free";

    Play(bob, "tap m_Btn_Fold \n tap UIRankBaseForm");
    EXPECT_EQ(TextOf("_playerName"), "Annie");
}

using LoneJourney = tests::JourneyTest;

TEST_F(LoneJourney, TheBossIsSweptAndItsRewardsClaimed) {
    EnterHall(4);
    Play("tap UIAllianceForm \n tap Join#1");
    // The record is set as if one fight had done 3000 damage. The sweep adds the same damage again
    // without a battle, which gives 6000, and it uses an attempt, so the fight tried after it is
    // refused.
    Edit([](backend::Command& command) {
        command.player.alliance_params.boss_times = 1;
        command.player.alliance_params.boss_damage = 3000;
    });
    Play("tap Boss \n tap m_Btn_Mopping");
    TakeAward();
    EXPECT_EQ(TextOf("m_TxtM_damage"), "6000");
    Play("tap m_Btn_FightBoss");
    EXPECT_TRUE(Shows("Today's challenge attempts exhausted"));
    Play("tap m_Btn_BossAward \n tap _statusBtnGetAward");
    TakeAward();
    // One tap has to settle all the rewards that are due: index 1 is the second finished mark, and
    // no button to claim may remain.
    EXPECT_TRUE(Shows("_statusIconFinish#1"));
    EXPECT_FALSE(Shows("_statusBtnGetAward"));

    // A shortage of medals leads to where they are earned.
    Play("tap m_Btn_close");
    shell::DataUtil::SkipUI(10008);
    driver.Wait(0.5f);
    EXPECT_TRUE(Shows("m_ItemList_AllianceDonate"));
}

// The boss's life reads short, as amounts do elsewhere, and the page's labels are whole.
TEST_F(LoneJourney, TheBossPageReadsWhole) {
    EnterHall(4);
    Play("tap UIAllianceForm \n tap Join#1 \n tap Boss");
    EXPECT_EQ(TextOf("m_TxtM_BossHp"), "2M/2M");
    std::vector<std::string> onThePage;
    for (std::string& blemish : drive::Blemishes())
        if (blemish.find("UIAllianceBossForm") != std::string::npos) onThePage.push_back(std::move(blemish));
    EXPECT_THAT(onThePage, testing::IsEmpty());
}

TEST_F(LoneJourney, AWorldWithoutClubsSaysSo) {
    Edit([](backend::Command& command) {
        for (backend::Club& club : backend::AllClubs(command.world)) {
            club.members.clear();
            backend::SaveClub(command.world, club);
        }
    });
    EnterHall(4);
    Play("tap UIAllianceForm");
    EXPECT_TRUE(Shows("No clubs here. Why not found one?"));

    // Medals lead to the donations, which a player without a club does not have.
    for (int jump = 0; jump < 2; ++jump) {
        shell::DataUtil::SkipUI(10009);
        driver.Wait(0.5f);
        EXPECT_TRUE(Shows("m_Btn_CreateAlliance"));
    }

    Play("tap m_Btn_Exit \n tap m_Btn_Fold \n tap UIRankBaseForm \n tap Club");
    EXPECT_TRUE(Shows("m_Trans_NoInfo") && Shows("Not in a Club") && Shows("_unInRankText"));
    EXPECT_FALSE(Shows("_playerName")) << "the last board's podium is gone";
}

// The days left are counted between two moments, whatever the time zone of the device.
TEST_F(LoneJourney, AMailSaysExpiredOnceLessThanADayIsLeft) {
    constexpr int kDay = 86400, kHour = 3600, kAging = 30 * kDay;
    const int now = static_cast<int>(drive::Driver::kLaunchUtcMilliseconds / 1000);
    Edit([&](backend::Command& command) {
        // Each mail is dated so that exactly left seconds remain of its thirty days. For 901 that
        // is 20 hours, less than a whole day, so it reads as expired; for 902 it is 44 hours, one
        // whole day and a rest that is dropped. The first pair is spelled out to give the list its
        // type.
        for (const auto& [id, left] : {std::pair(901, 20 * kHour), {902, kDay + 20 * kHour}})
            command.player.mail.push_back(
                {id, 0, now - kAging + left, "Hurry " + std::to_string(id), "", {{10002, 5, ""}}});
    });
    EnterHall();
    Play("tap m_Btn_Fold \n tap UIMailForm");
    EXPECT_TRUE(Shows("Expired"));
    EXPECT_TRUE(Shows("Expires After 1 Days"));
}

TEST_F(LoneJourney, TheMailsButtonsAreGreyWhileTheyHaveNothingToDo) {
    EnterHall();
    Play("tap m_Btn_Fold \n tap UIMailForm");
    EXPECT_FALSE(LooksGrey("m_Btn_Get"));
    EXPECT_TRUE(LooksGrey("m_Btn_Delete")) << "nothing has been read";
    // Claiming also makes the mails count as read, so the two buttons trade places: nothing is
    // left to get and there is something to delete.
    Play("tap m_Btn_Get");
    TakeAward();
    EXPECT_TRUE(LooksGrey("m_Btn_Get"));
    EXPECT_FALSE(LooksGrey("m_Btn_Delete"));
    Play("tap m_Btn_Delete");
    EXPECT_TRUE(Shows("EmptyObject"));
    EXPECT_TRUE(LooksGrey("m_Btn_Get"));
    EXPECT_TRUE(LooksGrey("m_Btn_Delete"));
}

TEST_F(LoneJourney, TheVipLoungeChecksAtEveryOpening) {
    EnterHall();
    // Exactly 2000 is not enough, as the bound itself is excluded, and 2001 is. The repeated 2000
    // shows that one refused opening does not let the next one through, and the last value that
    // earlier refusals do not stick.
    for (const int spent : {2000, 2000, 2001}) {
        Edit([spent](backend::Command& command) { command.player.recharge.recharge_accumulated = spent; });
        Play("open UIVipCommunityForm");
        EXPECT_EQ(IsOpen("UIVipCommunityForm"), spent > 2000);
    }
}

} // namespace

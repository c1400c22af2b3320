/*
 * Plays the club, mail, ranking, naming and invitation commands as several accounts and checks the
 * replies, the refusal codes and what the server has stored. Login decides who speaks: Do,
 * ExpectRefusal, Stored and playerId then refer to that account until the next Login, so the order
 * of calls is part of each test. Time passes where a test adds to `now`, which is how waits and
 * daily limits are crossed. ClubTest adds a ready club of three, while SocialTest starts from the
 * plain server.
 */
#include "backend/Calendar.h"
#include "backend/social/Club.h"
#include "backend/state/Strength.h"
#include "tests/backend/ServerTest.h"

namespace backend {
namespace {

constexpr int kMedal = 10008, kScroll = 10009;
constexpr int kMember = 1, kVeteran = 5, kDeputy = 8, kCaptain = 10;

// The fixture's own player is nobody; "captain" leads a club that "ann" and "bob" have joined, and speaks.
struct ClubTest : ServerTest {
    // The order matters. Founding costs something, so the gift comes first, and `id` must be known
    // before Join sends it. Join leaves the new member logged in, hence the second login as
    // captain.
    ClubTest() {
        Login("captain");
        captain = playerId;
        Give({{kJade, 1000}, {kMoney, 50000}});
        Do("create_alliance", {{"alliance_name", "Owls"}});
        id = Stored().alliance_params.alliance_id;
        ann = Join("ann");
        bob = Join("bob");
        Login("captain");
    }

    int Join(const std::string& account) {
        Login(account);
        Do("join_alliance", {{"alliance_id", id}});
        return playerId;
    }
    // Loads the club anew at each call, so it shows what the last command saved. It needs a club
    // that still exists, since value() throws on an empty optional.
    Club TheClub() { return LoadClub(server->GetWorld(), id).value(); }
    // Reads the world and not the session, so it works for a member who is not logged in.
    int PositionOf(int member) { return server->GetWorld().LoadPlayer(member)->alliance_params.position; }
    static Json On(int member, int position) { return {{"member_id", member}, {"position", position}}; }

    int id = 0, captain = 0, ann = 0, bob = 0;
};

TEST_F(ClubTest, OnlyThoseWithTheRightChangeTheClub) {
    Do("set_position", On(ann, kDeputy));
    Login("bob");
    // Bob is still a plain member and is refused all six orders, even the ones aimed at himself.
    const std::pair<const char*, Json> orders[] = {{"fire_member", On(ann, kDeputy)},
                                                   {"set_position", On(bob, kDeputy)},
                                                   {"apply_for_captain", Json::object()},
                                                   {"change_alliance_name", {{"alliance_name", "Mine"}}},
                                                   {"set_alliance_notice", {{"notice", "Mine"}}},
                                                   {"set_join_threshold", {{"threshold", 5}}}};
    for (const auto& [command, body] : orders)
        ExpectRefusal(Code::NoRight, command, body);

    Login("ann");
    // A deputy may not remove the captain, change his own position or appoint a captain. An id
    // that is not in the club gives NotFound, and removing a plain member succeeds.
    ExpectRefusal(Code::NoRight, "fire_member", On(captain, kMember));
    ExpectRefusal(Code::NoRight, "set_position", On(ann, kVeteran));
    ExpectRefusal(Code::NoRight, "set_position", On(bob, kCaptain));
    ExpectRefusal(Code::NoRight, "change_alliance_name", {{"alliance_name", "Mine"}});
    ExpectRefusal(Code::NotFound, "fire_member", On(90004, kMember));
    Do("fire_member", On(bob, kMember));

    // The removed player learns of it twice: his next login reply has a null club, and the newest
    // mail names the club he left.
    EXPECT_TRUE(Login("bob")["alliance"]["alliance"].is_null());
    EXPECT_EQ(Stored().mail.back().content, "You have been removed from Owls.");
    ExpectRefusal(Code::NoClub, "donate_resource", {{"donate_id", 1}});
}

TEST_F(ClubTest, JoiningAndFoundingAreChecked) {
    Do("set_join_threshold", {{"threshold", 5}});
    ExpectRefusal(Code::InClub, "join_alliance", {{"alliance_id", 1}});
    ExpectRefusal(Code::InClub, "create_alliance", {{"alliance_name", "Second"}});
    Login("late");
    ExpectRefusal(Code::BelowClubLevel, "join_alliance", {{"alliance_id", id}});
    // Names are compared without regard to case or outer spaces, so " oWLS " collides with "Owls".
    ExpectRefusal(Code::NameTaken, "create_alliance", {{"alliance_name", " oWLS "}});
    ExpectRefusal(Code::BadName, "create_alliance", {{"alliance_name", "a\nb"}});
    // This account was given nothing to pay with. The query after it checks that the refused
    // founding left no club behind.
    ExpectRefusal(Code::NotEnough, "create_alliance", {{"alliance_name", "Poor"}});
    EXPECT_EQ(Do("query_alliance_by_name", {{"alliance_name", "poor"}})["summary"].size(), 0u);
    // Part of a name in another case is enough to find the club. Its three members are captain,
    // ann and bob.
    EXPECT_EQ(Do("query_alliance_by_name", {{"alliance_name", "owl"}})["summary"][0]["member_amount"], 3);
    // The largest int as a page index must give a last page, where page times page size would
    // overflow an int.
    EXPECT_EQ(Do("search_alliance", {{"page_index", INT32_MAX}})["bool_last_page"], true);

    Club full = TheClub();
    full.join_threshold = 1;
    // Repeats bob's id until the list has 20 entries. The threshold is lowered as well, or the
    // refusal would be BelowClubLevel and say nothing about a full club.
    full.members.resize(20, bob);
    SaveClub(server->GetWorld(), full);
    ExpectRefusal(Code::ClubFull, "join_alliance", {{"alliance_id", id}});
}

TEST_F(ClubTest, ThereIsAlwaysExactlyOneCaptain) {
    Do("set_position", On(bob, kDeputy));
    Login("bob");
    // One second short of five days is too early, and the very next second is enough.
    now += 5 * kSecondsPerDay - 1;
    ExpectRefusal(Code::NotReady, "apply_for_captain");
    now += 1;
    Do("apply_for_captain");
    // A captain who is replaced by a claim becomes a deputy, but one who appoints his successor,
    // as bob does next, becomes a plain member.
    EXPECT_EQ(std::tuple(TheClub().captain, PositionOf(bob), PositionOf(captain)), std::tuple(bob, kCaptain, kDeputy));

    Do("set_position", On(ann, kCaptain));
    EXPECT_EQ(std::tuple(TheClub().captain, PositionOf(ann), PositionOf(bob)), std::tuple(ann, kCaptain, kMember));

    Login("ann");
    Do("exit_alliance");
    // When ann leaves, the post goes to the deputy and not to bob, who is a plain member by now.
    EXPECT_EQ(std::pair(TheClub().captain, PositionOf(captain)), std::pair(captain, kCaptain));
    for (const char* account : {"captain", "bob"}) {
        Login(account);
        Do("exit_alliance");
    }
    // The club is deleted with its last member.
    EXPECT_FALSE(LoadClub(server->GetWorld(), id));
}

TEST_F(ClubTest, DonationsLevelTheClubAndPayForResearchAndGoods) {
    // The fourth donation of kind 1 is refused on the same day. The last line of this test makes
    // it again after a day has passed.
    for (const int donation : {3, 3, 1, 1, 1})
        Do("donate_resource", {{"donate_id", donation}});
    ExpectRefusal(Code::LimitReached, "donate_resource", {{"donate_id", 1}});
    EXPECT_EQ(std::pair(TheClub().level, TheClub().fund), std::pair(2, 250));

    // A batch stops at the level that the club allows, with scrolls to spare.
    Give({{kScroll, 5000}});
    const int grade = StrengthOf(server->GetWorld(), Stored()).grade;
    const Json research{{"technology_id", "technology_1"}, {"batch", true}};
    Do("upgrade_alliance_technology", research);
    EXPECT_EQ(Stored().alliance_params.technology["technology_1"], 5);
    EXPECT_GT(StrengthOf(server->GetWorld(), Stored()).grade, grade);
    // Locked and not NotEnough: the club's level holds the research at 5, although scrolls are
    // left.
    ExpectRefusal(Code::Locked, "upgrade_alliance_technology", research);
    ExpectRefusal(Code::NotFound, "upgrade_alliance_technology", {{"technology_id", "x"}, {"batch", false}});

    // Three units pay 3 x 2000 and cost 3 x 40 = 120 of the 750 medals.
    EXPECT_EQ(Do("exchange_award", {{"goods_id", 1}, {"amount", 3}}), Json::parse("[[10001,6000]]"));
    EXPECT_EQ(Owned(kMedal), 750 - 120);
    ExpectRefusal(Code::LimitReached, "exchange_award", {{"goods_id", 1}, {"amount", 1}});
    now += kSecondsPerDay;
    Do("exchange_award", {{"goods_id", 1}, {"amount", 1}});
    Do("donate_resource", {{"donate_id", 1}});
}

TEST_F(ClubTest, BossDamageIsSharedAndLastsOneDay) {
    const Json sweep{{"damage", 1e15}, {"batch", true}};
    // A sweep needs an ordinary fight before it.
    ExpectRefusal(Code::NotReady, "fight_alliance_boss", sweep);
    Do("fight_alliance_boss", {{"damage", 11000.0}, {"batch", false}});
    // The sweep repeats the earlier 11000 and ignores the 1e15 it was sent, so the total that ann
    // sees below is 22000.
    Do("fight_alliance_boss", sweep);
    ExpectRefusal(Code::LimitReached, "fight_alliance_boss", sweep);
    Do("receive_alliance_boss_reward", {{"award_type", 1}});
    EXPECT_THAT(Stored().alliance_params.boss_stage_award, testing::ElementsAre(101, 102, 103));
    ExpectRefusal(Code::NotReady, "receive_alliance_boss_reward", {{"award_type", 1}});

    EXPECT_EQ(Login("ann")["alliance"]["alliance"]["boss_damage"], 22000);
    // Ann has not fought, yet the shared damage opens this reward to her. A day later the damage
    // is 0 and the reward is not ready.
    Do("receive_alliance_boss_reward", {{"award_type", 2}});
    now += kSecondsPerDay;
    EXPECT_EQ(Login("ann")["alliance"]["alliance"]["boss_damage"], 0);
    ExpectRefusal(Code::NotReady, "receive_alliance_boss_reward", {{"award_type", 2}});
}

using SocialTest = ServerTest;

TEST_F(SocialTest, MailPaysOnceAndOnlyReadMailIsDeleted) {
    const Json all{{"mail_type", 0}}, own{{"mail_id", Stored().mail.at(0).id}};
    // The claim on public mail must outlast the deletion that follows, or the same mail would pay
    // again. The player's own mail is unread, so it survives and pays in the batch.
    Do("receive_public_mail", {{"mail_id", 1}});
    Do("delete_mail_batch", all);
    ExpectRefusal(Code::AlreadyClaimed, "receive_public_mail", {{"mail_id", 1}});
    EXPECT_EQ(Do("receive_mail_batch", all), Json::parse("[[11018,5],[11019,2],[10001,1000],[11001,10]]"));
    ExpectRefusal(Code::AlreadyClaimed, "receive_mail", own);
    EXPECT_TRUE(Do("receive_mail_batch", all).empty());

    Login("slow");
    now += 31 * kSecondsPerDay;
    // After 31 days the claim is accepted but pays nothing.
    EXPECT_TRUE(Do("receive_mail", {{"mail_id", Stored().mail.at(0).id}}).empty());
}

TEST_F(SocialTest, BoardsShowNothingPrivateAndSamplesAreSeededOnce) {
    Restart();
    Edit([](Command& command) { command.player.main.chapter = 10; });
    const Json board = Do("users_rank_by_chapter");
    // Counted after a restart, so samples seeded a second time would show up as extra rows.
    EXPECT_EQ(board.size(), 12u);
    EXPECT_EQ(board[0]["user_id"], playerId);
    EXPECT_EQ(Do("users_rank_by_alliance").size(), 3u);
    const Json profile = Do("view_user", {{"user_id", board[1]["user_id"]}});
    EXPECT_EQ(profile["equipment"].size(), profile["equipment_cell"].size());
    for (const char* field : {"uuid", "openid", "jade", "mail"})
        EXPECT_FALSE(board[0].contains(field) || profile.contains(field)) << field;

    // Kept because the next login changes playerId.
    const int first = playerId;
    const Json milestones = Login("other")["milestone"];
    EXPECT_EQ(milestones.back()["user_id"], first);
    for (const Json& milestone : milestones)
        EXPECT_TRUE(milestone["rank_type"] == "chapter" || milestone["rank_type"] == "weapon") << milestone;
    Do("get_users_rank_award", {{"rank_award_id", 105}});
    ExpectRefusal(Code::AlreadyClaimed, "get_users_rank_award", {{"rank_award_id", 105}});
    ExpectRefusal(Code::NotReady, "get_users_rank_award", {{"rank_award_id", 106}});
    // Three worships are allowed, and one's own profile counts. The first player ends with 2 and
    // the speaker with 1.
    for (const int idol : {first, first, playerId})
        Do("worship_user", {{"user_id", idol}});
    ExpectRefusal(Code::LimitReached, "worship_user", {{"user_id", first}});
    EXPECT_EQ(Do("view_user", {{"user_id", first}})["worshiped_times"], 2);
    EXPECT_EQ(Stored().ledger.worshiped_times, 1);
}

TEST_F(SocialTest, NamesCountUtf16UnitsAndOnlyTheFirstChangeIsFree) {
    // Three emoji are six UTF-16 units and too long, while the five Chinese characters below are
    // five units and fit. The two refusals do not use up the free change.
    ExpectRefusal(Code::BadName, "change_user_name", {{"name", "😀😀😀"}});
    ExpectRefusal(Code::NameTaken, "change_user_name", {{"name", "luna"}});
    const int jade = Owned(kJade);
    Do("change_user_name", {{"name", "一二三四五"}});
    EXPECT_EQ(Owned(kJade), jade);
    Do("change_user_name", {{"name", "Kit"}});
    EXPECT_EQ(Owned(kJade), jade - 100);
}

TEST_F(SocialTest, AnInvitationCountsOnceAndNeverBothWays) {
    Login("host");
    // Read while the host is logged in, since Stored gives the current player's record.
    const Json hostCode{{"coupon_id", Stored().invite_state.invite_coupon}};
    ExpectRefusal(Code::NotAllowed, "get_coupon", hostCode);
    ExpectRefusal(Code::NotReady, "receive_invite_stage_award", {{"award_id", 1}});
    Login("guest");
    const Json guestCode{{"coupon_id", Stored().invite_state.invite_coupon}};
    ExpectRefusal(Code::UnknownCode, "get_coupon", {{"coupon_id", "PAL7"}});
    Do("get_coupon", hostCode);
    ExpectRefusal(Code::AlreadyClaimed, "get_coupon", hostCode);

    EXPECT_EQ(Login("host")["invite"].size(), 1u);
    // The guest has already used the host's code, so the host may not use the guest's in return.
    ExpectRefusal(Code::NotAllowed, "get_coupon", guestCode);
    Do("receive_invite_stage_award", {{"award_id", 1}});
    EXPECT_THAT(Stored().invite_state.stage_award, testing::ElementsAre(1));
    ExpectRefusal(Code::NotReady, "receive_invite_stage_award", {{"award_id", 2}});
}

} // namespace
} // namespace backend

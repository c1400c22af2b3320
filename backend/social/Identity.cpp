// A player's name, gift codes, and invitations. An invite code is entered in the same field as a gift code.
#include "backend/social/Card.h"
#include "backend/social/Social.h"
#include "base/Text.h"
#include "config/content/SocialTables.h"

namespace backend {
namespace {

using base::Json;

constexpr int kLongestPlayerName = 5;
// Redeem compares codes in upper case, so the prefix must be in upper case too.
constexpr std::string_view kInvitePrefix = "PAL";

// The list is a document of its own under the inviter's id. An inviter without one gets an empty
// list.
std::vector<int> InviteeIds(World& world, int inviter) {
    return world.database.Load<std::vector<int>>("invitees", inviter).value_or(std::vector<int>());
}

// The first change is free.
Json ChangeName(Command& command) {
    Player& player = command.player;
    const std::string name = NameArg(command, "name", 1, kLongestPlayerName);
    // The player's own card is compared exactly and the others without regard to case. So "Anna"
    // may become "ANNA", unless another player has that name in any spelling.
    for (const Card& card : AllCards(command.world))
        Require(card.user_id == player.main.id ? card.name != name : !base::EqualsIgnoreCase(card.name, name),
                Code::NameTaken);
    // A change_name task is the sign of an earlier change. The test must therefore come before
    // Progress, which reports the present one.
    if (FindBy(player.task, &Task::task_type, "change_name"))
        command.Spend(kJade, command.world.Basic("change_name_jade_cost"));
    command.Progress("change_name");
    player.main.name = name;
    return nullptr;
}

Json AcceptInvitation(Command& command, int inviter) {
    World& world = command.world;
    Player& player = command.player;
    Require(world.LoadPlayer(inviter).has_value(), Code::UnknownCode);
    // A player can be invited only once, whoever the inviter is.
    Require(player.ledger.invited_by == 0, Code::AlreadyClaimed);
    // Players can invite neither themselves nor, in return, the one whom they invited.
    Require(inviter != player.main.id && !Holds(InviteeIds(world, player.main.id), inviter), Code::NotAllowed);
    player.ledger.invited_by = inviter;
    std::vector<int> invitees = InviteeIds(world, inviter);
    invitees.push_back(player.main.id);
    // Only the inviter's list is written, not the inviter's player. The reward below goes to the
    // invited player, while the inviter's comes through ClaimInviteStage.
    world.database.Save("invitees", inviter, invitees);
    return command.Grant(base::FromJson<Awards>(world.Seed("Gifts").at("invited")));
}

Json Redeem(Command& command) {
    const std::string code = base::ToUpper(base::Trim(command.Arg<std::string>("coupon_id")));
    // Gift codes are looked up first, so one that begins with the invite prefix still works as a
    // gift code.
    const Json* awards = base::FindMemberIgnoringCase(command.world.Seed("Gifts").at("codes"), code);
    if (!awards) {
        Require(code.starts_with(kInvitePrefix), Code::UnknownCode);
        // The digits after the prefix are the inviter's id, so PAL27 names player 27. Text that is
        // no number becomes 0, which is then looked up like any other id.
        return AcceptInvitation(command, base::ParseInt(code.substr(kInvitePrefix.size())).value_or(0));
    }
    std::vector<std::string>& redeemed = command.player.ledger.redeemed_codes;
    // The code is already trimmed and in upper case, so another spelling of it does not count as a
    // new one.
    Require(std::ranges::count(redeemed, code) == 0, Code::AlreadyClaimed);
    redeemed.push_back(code);
    return command.Grant(base::FromJson<Awards>(*awards));
}

Json ClaimInviteStage(Command& command) {
    const config::InviteConfig& row = Existing(command.tables.TbInvite->GetOrDefault(command.Int("award_id")));
    // Levels are read from the cards now, so an invitee who was too low before counts after
    // levelling up. If a row wants 3 invitees of level 20, levels 25, 20 and 12 give only 2.
    const auto counts = [&](int id) { return CardOf(command.world, id).level >= row.Level; };
    Require(std::ranges::count_if(InviteeIds(command.world, command.player.main.id), counts) >= row.NumberOfInvitees,
            Code::NotReady);
    Command::Claim(command.player.invite_state.stage_award, row.Id);
    return command.Grant(command.tables.TbInvite->GetItemList(row));
}

} // namespace

// Both the code and the mail are only set on the player in memory, and saving is left to the
// caller.
void Welcome(World& world, Player& player) {
    player.invite_state.invite_coupon = fmt::format("{}{}", kInvitePrefix, player.main.id);
    const Json& mail = world.Seed("Gifts").at("welcome_mail");
    SendMail(world, player, mail.at("title"), mail.at("content"), base::FromJson<Awards>(mail.at("award")));
}

Json Invitees(World& world, const Player& player) {
    Json invitees = Json::array();
    for (const int id : InviteeIds(world, player.main.id)) {
        const Card card = CardOf(world, id);
        // Here id is the invited player and user_id the inviter, which is the same in every entry.
        invitees.push_back({{"id", id},
                            {"user_id", player.main.id},
                            {"invite_user_area", card.area},
                            {"invite_user_name", card.name},
                            {"invite_user_level", card.level},
                            {"invite_user_avatar", base::ToJson(card.avatar)}});
    }
    return invitees;
}

std::string NameArg(const Command& command, std::string_view argument, int shortest, int longest) {
    // Trimming comes before measuring, so a name of blanks alone has length 0 and fails any
    // minimum of 1 or more.
    const std::string name(base::Trim(command.Arg<std::string>(argument)));
    const int length = base::Utf16Length(name);
    // The bytes are taken as unsigned. As signed chars, the bytes of non-ASCII letters in UTF-8
    // would be negative and pass for control characters.
    const bool printable = std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
    Require(length >= shortest && length <= longest && printable, Code::BadName);
    return name;
}

void AddIdentityCommands(Commands& commands) {
    commands["change_user_name"] = ChangeName;
    commands["get_coupon"] = Redeem;
    commands["receive_invite_stage_award"] = ClaimInviteStage;
}

} // namespace backend

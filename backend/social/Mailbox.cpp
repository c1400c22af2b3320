// A player's own mail, and the public mail of TbPublicMail that everybody gets.
#include "backend/Calendar.h"
#include "backend/social/Social.h"
#include "config/content/SocialTables.h"

namespace backend {
namespace {

using base::Json;

// The text beside each attachment is one that the client never shows.
decltype(Mail::award) Attachments(const Awards& awards) {
    decltype(Mail::award) attachments;
    for (const auto& [itemId, amount] : awards)
        attachments.emplace_back(itemId, amount, "");
    return attachments;
}

Awards AwardsOf(const config::PublicMailConfig& row) {
    // An empty column means no attachments and must not reach the parser, as an empty string is
    // not valid JSON.
    return row.Award.empty() ? Awards() : base::FromJson<Awards>(base::ParseJson(row.Award));
}

bool IsOut(const World& world, const config::PublicMailConfig& row) {
    // Both ends count, so the mail is still out in the very second of its ExpireTime.
    return row.SendTime <= world.now && world.now <= row.ExpireTime;
}

/// Marks the mail as read and gives its attachments, unless it has lain too long.
Awards Open(const World& world, Mail& mail) {
    // The mark is set even when the attachments have expired, so such a mail can be deleted
    // afterwards.
    mail.bool_read = 1;
    Awards awards;
    // With an aging of 30, a mail exactly 30 days old still pays, and one second later it gives
    // nothing. The product is computed in 64 bits so that many days cannot overflow.
    if (world.now - mail.send_time <= std::int64_t{world.Basic("message_aging")} * kSecondsPerDay)
        for (const auto& [itemId, amount, text] : mail.award)
            awards.emplace_back(itemId, amount);
    return awards;
}

Json Receive(Command& command) {
    // This must be a reference, or Open would mark a copy and the mail could be claimed again.
    Mail& mail = Existing(FindBy(command.player.mail, &Mail::id, command.Int("mail_id")));
    // Being read and being claimed are the same flag, since Open does both at once.
    Require(mail.bool_read == 0, Code::AlreadyClaimed);
    return command.Grant(Open(command.world, mail));
}

Json ReceivePublic(Command& command) {
    const config::PublicMailConfig& row = Existing(command.tables.TbPublicMail->GetOrDefault(command.Int("mail_id")));
    Require(IsOut(command.world, row), Code::NotFound);
    // Public mail is one table for everybody, so what a player has received is kept as row ids
    // with the player.
    Command::Claim(command.player.received_public_mail.mail_received, row.Id);
    return command.Grant(AwardsOf(row));
}

Json ReceiveAll(Command& command) {
    std::vector<int>& received = command.player.received_public_mail.mail_received;
    Awards awards;
    for (const config::PublicMailConfig* row : command.tables.TbPublicMail->DataList()) {
        // Mail that is not out or was received before is passed over here, where ReceivePublic
        // would refuse it.
        if (!IsOut(command.world, *row) || Holds(received, row->Id)) continue;
        received.push_back(row->Id);
        std::ranges::copy(AwardsOf(*row), std::back_inserter(awards));
    }
    for (Mail& mail : command.player.mail)
        if (mail.bool_read == 0) std::ranges::copy(Open(command.world, mail), std::back_inserter(awards));
    // Everything goes into a single grant, so the reply covers all the mails together. With
    // nothing to collect the list is empty, which is no refusal.
    return command.Grant(awards);
}

// Only what has been read goes, so no attachment is ever lost.
Json DeleteRead(Command& command) {
    Player& player = command.player;
    std::erase_if(player.mail, [](const Mail& mail) { return mail.bool_read == 1; });
    // Rows of the public table cannot be erased for one player, so those received are listed as
    // deleted instead.
    player.received_public_mail.mail_deleted = player.received_public_mail.mail_received;
    return nullptr;
}

} // namespace

// The mail is added to the player in memory only, so whoever calls this for another player must
// also save that player.
void SendMail(World& world, Player& to, std::string title, std::string content, const Awards& awards) {
    to.mail.push_back({to.NewRecordId(), 0, world.now, std::move(title), std::move(content), Attachments(awards)});
}

Json PublicMails(World& world) {
    Json mails = Json::array();
    // Every row is listed, whether out or not, with both of its times. Only the receiving commands
    // check them.
    for (const config::PublicMailConfig* row : world.tables->TbPublicMail->DataList())
        mails.push_back({{"id", row->Id},
                         {"title", row->Title},
                         {"content", row->Content},
                         {"send_time", row->SendTime},
                         {"expire_time", row->ExpireTime},
                         {"award", base::WriteJson(base::ToJson(Attachments(AwardsOf(*row))))}});
    return mails;
}

void AddMailCommands(Commands& commands) {
    commands["receive_mail"] = Receive;
    commands["receive_public_mail"] = ReceivePublic;
    commands["receive_mail_batch"] = ReceiveAll;
    commands["delete_mail_batch"] = DeleteRead;
}

} // namespace backend

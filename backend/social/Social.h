// What the families of commands that bring players together offer the rest of the server.
#pragma once

#include "backend/Command.h"

namespace backend {

// ClubMembership.cpp, ClubActivities.cpp, Rankings.cpp
void AddClubMembershipCommands(Commands& commands);
void AddClubActivityCommands(Commands& commands);
void AddRankingCommands(Commands& commands);

// Mailbox.cpp
void AddMailCommands(Commands& commands);
void SendMail(World& world, Player& to, std::string title, std::string content, const Awards& awards = {});
/// The "public_mail" member of the snapshot.
base::Json PublicMails(World& world);

// Identity.cpp
void AddIdentityCommands(Commands& commands);
/// Gives a new player an invite code and the welcome mail.
void Welcome(World& world, Player& player);
/// The "invite" member of the snapshot.
base::Json Invitees(World& world, const Player& player);
/// A name argument without the blanks round it. Refuses one that is too short, too long or holds control characters.
std::string NameArg(const Command& command, std::string_view argument, int shortest, int longest);

// Samples.cpp
/// Fills a new database with the sample players and clubs of content/seed/Samples.json.
void SeedSamples(World& world);

} // namespace backend

// The part of the driver that knows the game: its forms and its data. A command made from one of these is one more row
// in the table of Commands.cpp.
#pragma once

#include "base/Json.h"
#include "tools/drive/Driver.h"

namespace drive {

// From launch, taps through the login form and runs until it has closed on a logged-in player.
void LogIn(Driver& driver);

// Changes the stored player: for the coming login or, once logged in, now, and runs until the client has heard of it.
void EditPlayer(Driver& driver, PlayerEdit edit);
// `field` is a member of the main record, or a path into the stored player such as "user_chapter.distance".
void SetField(Driver& driver, std::string_view field, base::Json value);
// Takes away if the amount is negative.
void Give(Driver& driver, int itemId, int amount);

// From launch to a hall with nothing over it. The tutorial is skipped: a player in chapter 1 is put in chapter 2.
void EnterHall(Driver& driver);
// Closes popups, banners and guides, and those queued behind them, without going through their buttons.
void ClosePopups(Driver& driver);

// Opens a form of the catalogue by name, without user data, and runs until it is there.
void Open(Driver& driver, std::string_view formName);

// What the `state` command answers.
base::Json State(const Driver& driver);

} // namespace drive

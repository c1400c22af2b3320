// The part of the driver that knows the game: its forms and its data. A command made from one of these is one more row
// in the table of Commands.cpp.
#pragma once

#include "base/Json.h"
#include "tools/drive/Driver.h"

namespace drive {

// From launch, taps through the login form and runs until it has closed on a logged-in player.
void LogIn(Driver& driver);

// Opens a form of the catalogue by name, without user data, and runs until it is there.
void Open(Driver& driver, std::string_view formName);

// What the `state` command answers.
base::Json State(const Driver& driver);

} // namespace drive

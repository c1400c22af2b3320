// The families of commands, and the little that they offer each other.
#pragma once

#include "backend/Command.h"

namespace config {
struct StoreConfig;
}

namespace backend {

/// Every command that a logged-in player may send.
Commands AllCommands();

// Account.cpp
void AddAccountCommands(Commands& commands);
/// Made from the rows of TbBase, and not saved yet.
Player CreatePlayer(World& world, int area, std::string uuid);

// Chapters.cpp
void AddChapterCommands(Commands& commands);

// Belongings.cpp
void AddBelongingCommands(Commands& commands);
/// The lines of a new piece.
Params RollEquipment(Command& command, int equipmentId);

// Market.cpp
void AddMarketCommands(Commands& commands);

// Orders.cpp
void AddOrderCommands(Commands& commands);
/// The two steps of a payment that come from outside a session. Both give the reply's "data".
base::Json CreateOrder(World& world, const Player& buyer);
base::Json ConfirmTestPayment(World& world, const base::Json& body);

// Upkeep.cpp
/// Brings the player up to the present: resets at the turn of a day, a week and a month, and what accrues with time.
void Upkeep(Command& command);

} // namespace backend

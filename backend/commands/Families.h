// The families of commands, and the little that they offer each other.
#pragma once

#include "backend/Command.h"

namespace config {
struct OnSaleConfig;
struct StoreConfig;
} // namespace config

namespace backend {

/// Every command that a logged-in player may send.
Commands AllCommands();

// Account.cpp
void AddAccountCommands(Commands& commands);
/// Made from the rows of TbBase, and not saved yet. Without an id it gets the next one.
Player CreatePlayer(World& world, int area, std::string uuid, int id = 0);

// Chapters.cpp
void AddChapterCommands(Commands& commands);

// Belongings.cpp
void AddBelongingCommands(Commands& commands);
/// The lines of a new piece.
Params RollEquipment(Command& command, int equipmentId);

// Equipment.cpp, Gems.cpp, Growth.cpp
void AddEquipmentCommands(Commands& commands);
void AddGemCommands(Commands& commands);
void AddGrowthCommands(Commands& commands);

// Market.cpp
void AddMarketCommands(Commands& commands);

// Orders.cpp
void AddOrderCommands(Commands& commands);
/// The two steps of a payment that come from outside a session. Both give the reply's "data".
base::Json CreateOrder(World& world, const Player& buyer);
base::Json ConfirmTestPayment(World& world, const base::Json& body);

// Tasks.cpp
void AddTaskCommands(Commands& commands);
void EnsureTaskRecords(Player& player);
/// Counts, claims and points of "daily" or "weekly".
void RestartTasks(Player& player, std::string_view timeType);
/// For the tasks of the weekly recharge page.
void CountDiamondsBought(Command& command, int diamonds);

// Patrol.cpp
void AddPatrolCommands(Commands& commands);
void AccruePatrol(Command& command);

// Stamina.cpp
void AddStaminaCommands(Commands& commands);
/// Serves the meals since the player was last seen, and clears away the spoiled ones.
void CookMeals(Command& command);
/// At the turn of `days` days, keeps the top-ups that were not bought.
void SaveMissedTopUps(Command& command, int days);

// Offers.cpp
void AddOfferCommands(Commands& commands);
/// Null if the player does not hold it.
PaidItem* FindPaidItem(Player& player, std::string_view type, int id, int paidType = 0);
/// These two count the purchase or refuse it, and give what is to be granted for it.
Awards BuyCard(Command& command, int giftId);
Awards TakePack(Command& command, const config::OnSaleConfig& pack, int times);
void GiveFreeCard(Command& command);
enum class PackTab { Daily = 4, Weekly, Monthly };
void RestockPacks(Command& command, PackTab tab);

// Tracks.cpp
void AddTrackCommands(Commands& commands);
void EnsureFreeTracks(Command& command);
void EndPassSeason(Player& player);
/// The passes, by what they reward. TbBase has the experience for one whole run, task point or sign-in.
enum class Pass { Runs = 1, Tasks, SignIns };
void GainPassExp(Command& command, Pass pass, double times);

// Upkeep.cpp
/// Brings the player up to the present: resets at the turn of a day, a week and a month, and what accrues with time.
void Upkeep(Command& command);

} // namespace backend

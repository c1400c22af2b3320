/*
 * Builds the map from a command's name to its handler by passing one map through the families in
 * turn; an entry assigned under a name already taken replaces the earlier one, so names must
 * differ across families.
 */
#include "backend/commands/Families.h"

#include "backend/social/Social.h"

namespace backend {

Commands AllCommands() {
    Commands commands;
    AddAccountCommands(commands);
    AddChapterCommands(commands);
    AddBelongingCommands(commands);
    AddEquipmentCommands(commands);
    AddGemCommands(commands);
    AddGrowthCommands(commands);
    AddMarketCommands(commands);
    AddOrderCommands(commands);
    AddTaskCommands(commands);
    AddPatrolCommands(commands);
    AddStaminaCommands(commands);
    AddOfferCommands(commands);
    AddTrackCommands(commands);
    AddClubMembershipCommands(commands);
    AddClubActivityCommands(commands);
    AddRankingCommands(commands);
    AddMailCommands(commands);
    AddIdentityCommands(commands);
    return commands;
}

} // namespace backend

#include "backend/commands/Families.h"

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
    return commands;
}

} // namespace backend

#include "backend/commands/Families.h"

namespace backend {

Commands AllCommands() {
    Commands commands;
    AddAccountCommands(commands);
    AddChapterCommands(commands);
    AddBelongingCommands(commands);
    AddMarketCommands(commands);
    AddOrderCommands(commands);
    return commands;
}

} // namespace backend

/*
 * Nulls the payload's reference slots only, so a sender reusing an instance must set each number
 * and text its receivers read.
 */
#include "startup/runtime/MessengerInfo.h"

namespace startup {

void MessengerInfo::Clear() {
    param1 = param2 = param3 = param4 = param5 = param6 = param7 = param8 = param9 = param10 = nullptr;
    action1 = action2 = action3 = nullptr;
    actionOneParam1 = actionOneParam2 = actionOneParam3 = nullptr;
    actionTwoParam1 = actionTwoParam2 = actionTwoParam3 = nullptr;
}

} // namespace startup

// The kinds of task, sign-in and ranking. The descriptions are the texts that records and tables hold.
#pragma once

#include "shell/constants/Enums.h"

namespace playerdata {

using shell::ESignType;
using shell::ETaskTaskType;
using shell::ETaskTimeType;
using shell::ETaskType;
using shell::EUnLockType;

VORLEK_ENUM(ERankType, (Chapter = 1, "chapter"), (Grade = 2, "grade"), (Weapon = 3, "weapon"),
            (Alliance = 4, "alliance"));

} // namespace playerdata

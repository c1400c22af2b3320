// The kinds of task, sign-in and ranking. The descriptions are the texts that records and tables hold.
#pragma once

#include "base/Enum.h"

namespace playerdata {

VORLEK_ENUM(ETaskTimeType, (Seven = 0, "seven"), (Daily = 1, "daily"), (Weekly = 2, "weekly"), (Total = 3, "total"));

// The task types of the daily-recharge page, described by their names.
VORLEK_ENUM(ETaskTaskType, weekly_charge_day1, weekly_charge_day2, weekly_charge_day3, weekly_charge_day4,
            weekly_charge_day5, weekly_charge_day6, weekly_charge_day7, weekly_charge_60_limit_day,
            weekly_charge_300_limit_day);

VORLEK_ENUM(ETaskType, (OpenBox = 0, "open_box"), (GetEnergy = 1, "get_energy"), (FastPass = 2, "fast_pass"),
            (SignIn = 3, "sign_in"), (MainLineFight = 4, "main_line_fight"),
            (DailyStoreShopping = 5, "daily_store_shopping"), (Strengthen = 6, "strengthen"),
            (GetPassReWard = 7, "get_pass_reward"), (AdvertisementTimes = 8, "advertisement_times"),
            (KillMonster = 9, "kill_monster"), (EnergyPurchase = 10, "energy_purchase"),
            (WorshipTimes = 11, "worship_times"), (ChangeName = 12, "change_name"));

VORLEK_ENUM(EUnLockType, (Chapter = 0, "chapter"), (Level = 1, "level"));

VORLEK_ENUM(ESignType, None = 0, (Day = 1, "day"), (Accumulate = 2, "accumulate"), (NewServer = 3, "new_server"));

VORLEK_ENUM(ERankType, (Chapter = 1, "chapter"), (Grade = 2, "grade"), (Weapon = 3, "weapon"),
            (Alliance = 4, "alliance"));

} // namespace playerdata

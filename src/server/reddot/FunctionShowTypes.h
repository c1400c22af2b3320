// The features that unlock, and their states. The descriptions are the texts of the feature table.
#pragma once

#include "base/Enum.h"

namespace server {

VORLEK_ENUM(EFunctionShowStatus, None = 0, Lock = 1, Unlock = 2, Hide = 3, Gray = 4);

VORLEK_ENUM(EFunctionShowFunc, (None = 0, "none"), (Market = 1, "market"), (Chapter = 2, "chapter"),
            (EnergyPurchase = 3, "energy_purchase"), (LottoWeapon = 4, "lotto_weapon"), (Strengthen = 5, "strengthen"),
            (Recharge = 6, "recharge"), (FirstRecharge = 7, "first_recharge"), (OnSale = 8, "on_sale"),
            (MonthlyGift = 9, "monthly_gift"), (Fund = 10, "fund"), (Permit = 11, "permit"),
            (Equipment = 12, "equipment"), (Spirit = 13, "spirit"), (Idle = 14, "idle"),
            (ChapterChallenge = 15, "chapter_challenge"), (HomeBase = 16, "home_base"), (Canteen = 17, "canteen"),
            (Alliance = 18, "alliance"), (Exercise = 19, "exercise"), (Chat = 20, "chat"), (Rank = 21, "rank"),
            (Sign = 22, "sign"), (Task = 23, "task"));

VORLEK_ENUM(EFunctionShowUnlockType, (Level = 0, "level"), (Achievement = 1, "achievement"), (Chapter = 2, "chapter"),
            (Task = 3, "task"));

} // namespace server

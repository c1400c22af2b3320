// The game's shared enumerations. A member's description is the text that stands for it outside the program: a table
// key, a key in the server's state, a sprite-name prefix or a title. `Util::GetDescription` gives it.
#pragma once

#include "base/Enum.h"

namespace shell {

// Prefix of a sprite name, followed by the quality number.
VORLEK_ENUM(QualityPrefix, (UIElfForm = 1, "icon_pai"), (WeaponTop = 2, "weapon_top_"),
            (WeaponQuality = 3, "weapon_quality_"), (ItemBg = 4, "icon_pinzhi"), (Gem = 5, "item_baoshi_"),
            (ItemClass = 6, "item_class_"), (HeroCardBg = 7, "icon_di_hero_"), (HeroTitleBg = 8, "pinzhi_hero_"));

// Unlock-kind column of configuration rows.
VORLEK_ENUM(EUnLockType, (Chapter, "chapter"), (Level, "level"));

// Key of an unlockable feature (feature-show rows, feature buttons).
VORLEK_ENUM(EFunctionShowFunc, (None, "none"), (Market, "market"), (Chapter, "chapter"),
            (EnergyPurchase, "energy_purchase"), (LottoWeapon, "lotto_weapon"), (Strengthen, "strengthen"),
            (Recharge, "recharge"), (FirstRecharge, "first_recharge"), (OnSale, "on_sale"),
            (MonthlyGift, "monthly_gift"), (Fund, "fund"), (Permit, "permit"), (Equipment, "equipment"),
            (Spirit, "spirit"), (Idle, "idle"), (ChapterChallenge, "chapter_challenge"), (HomeBase, "home_base"),
            (Canteen, "canteen"), (Alliance, "alliance"), (Exercise, "exercise"), (Chat, "chat"), (Rank, "rank"),
            (Sign, "sign"), (Task, "task"));

// Unlock-condition kind of feature-show rows.
VORLEK_ENUM(EFunctionShowUnlockType, (Level, "level"), (Achievement, "achievement"), (Chapter, "chapter"),
            (Task, "task"));

// Key of the purchase-count bucket in the server's market state.
VORLEK_ENUM(EMarketLimitType, None, (Week, "weekly_purchased"), (Day, "daily_purchased"), (Month, "daily_purchased"));

// Label of a purchase limit shown in the market.
VORLEK_ENUM(EMarketLimitTypeName, None, (Week, "Weekly"), (Day, "Daily"), (Month, "Monthly"));

// Title of a market tab.
VORLEK_ENUM(EMarketTabName, (Gold = 1, "Coins Shop"), (Material = 2, "Materials Shop"),
            (Recharge = -1, "Diamonds Shop"));

// Name of a currency item, joined into field names such as "main#money".
VORLEK_ENUM(EResourceId, None = 0, (Money = 10001, "money"), (Jade = 10002, "jade"), (Energy = 10003, "energy"),
            (Exp = 10004, "exp"));

// Sign-type column of the sign-in table.
VORLEK_ENUM(ESignType, None, (Day, "day"), (Accumulate, "accumulate"), (NewServer, "new_server"));

// Type column of the store table.
VORLEK_ENUM(EStoreType, (PopupBag, "popup_bag"));

// Display-type column of the store table.
VORLEK_ENUM(EStoreDisplayType, (WeaponUnlock, "weapon_unlock"), (Chapter, "chapter"));

// Type column of the store table (paid offers).
VORLEK_ENUM(EStoreTypeCfg, (Recharge = 1, "recharge"), (OnSale = 2, "on_sale"), (VVip = 3, "vvip"),
            (MonthlyGift = 4, "monthly_gift"), (Permit = 5, "permit"), (Fund = 6, "fund"));

// Time-type column of the task table and key of the task-points state.
VORLEK_ENUM(ETaskTimeType, (Seven, "seven"), (Daily, "daily"), (Weekly, "weekly"), (Total, "total"));

// Task-type column of the task table.
VORLEK_ENUM(ETaskTaskType, weekly_charge_day1, weekly_charge_day2, weekly_charge_day3, weekly_charge_day4,
            weekly_charge_day5, weekly_charge_day6, weekly_charge_day7, weekly_charge_60_limit_day,
            weekly_charge_300_limit_day);

// Name of a daily counter in the server's daily parameters.
VORLEK_ENUM(ETaskType, (OpenBox, "open_box"), (GetEnergy, "get_energy"), (FastPass, "fast_pass"), (SignIn, "sign_in"),
            (MainLineFight, "main_line_fight"), (DailyStoreShopping, "daily_store_shopping"),
            (Strengthen, "strengthen"), (GetPassReWard, "get_pass_reward"), (AdvertisementTimes, "advertisement_times"),
            (KillMonster, "kill_monster"), (EnergyPurchase, "energy_purchase"), (WorshipTimes, "worship_times"),
            (ChangeName, "change_name"));

// A market row's `Tab`.
VORLEK_ENUM(EMarketTabCfg, Gold = 1, Material = 2, Recharge = -1);

// An item row's `PackageClass`; equipment pieces count as -1.
VORLEK_ENUM(EItemPackageClass, Equipment = -1, Gem = 2, Material = 3);

// A handbook row's `Type`.
VORLEK_ENUM(EEnemyType, Normal = 1, Elite = 2, Boss = 3);

} // namespace shell

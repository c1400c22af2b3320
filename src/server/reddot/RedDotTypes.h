// The kinds of red dot. A single is one flag; a bundle shows when any of its singles does.
#pragma once

#include "base/Enum.h"

namespace server {

// Each name has its number written out, so adding or moving one leaves the others as they are. The
// numbering has gaps, for example 128 between OnSaleMonthly and FirstRechargeId1. Permit1 to
// Permit3, Fund1 to Fund4 and SevenTask1 to SevenTask7 run without a break: SevenTask1 is 421, so
// SevenTask4 is 421 + 3 = 424. A name ending in All is a value of its own, not a mask of its
// neighbours.
VORLEK_ENUM(ERedDotSingleType, None = 0, StoreMarket = 1, Mail = 101, GemCompose = 102, FirstRecharge = 103,
            MonthlyGift = 104, FreeMonthlyGift = 105, EquipmentMade = 106, EquipmentStrengthen = 107,
            EquipmentPhaseLevelUp = 108, Permit1 = 109, Permit2 = 110, Permit3 = 111, PermitAll = 112, Fund1 = 113,
            Fund2 = 114, Fund3 = 115, Fund4 = 116, FundAll = 117, DailyRecharge60 = 118, DailyRecharge300 = 119,
            DailyRechargeProgress60 = 120, DailyRechargeProgress300 = 121, DailyRechargeAll = 122,
            PermanentMonthlyGift = 123, MonthlyGiftAll = 124, OnSaleDaily = 125, OnSaleWeekly = 126,
            OnSaleMonthly = 127, FirstRechargeId1 = 129, FirstRechargeId2 = 130, FirstRechargeId3 = 131,
            FunctionPreview = 132, EquipmentBag = 133, Talent = 134, PublicMail = 135, OneThreeSixMonthGift = 136,
            Signing = 201, Weapon = 202, SpiritSkin = 203, ChapterChallenge = 204, CharacterSkin = 205, WeaponAd = 206,
            Hero = 207, test2 = 301, AllianceBoss = 401, AllianceBossAward = 402, AllianceDonate = 403,
            AllianceTechnology = 404, IdleAwards = 405, ServiceOpeningTask = 406, ServiceOpeningTaskIntegral = 407,
            RankTarget = 408, ChapterMilestone = 409, DailyTask = 410, WeeklyTask = 411, TotalTask = 412,
            DailyTaskIntegral = 413, WeeklyTaskIntegral = 414, TotalTaskIntegral = 415, Canteen = 416, Worship = 417,
            GradeMileStone = 418, WeaponMileStone = 419, AllianceMileStone = 420, SevenTask1 = 421, SevenTask2 = 422,
            SevenTask3 = 423, SevenTask4 = 424, SevenTask5 = 425, SevenTask6 = 426, SevenTask7 = 427, BladeSkin = 501,
            NormalHandbook = 528, EliteHandbook = 529, BossHandbook = 530, Invite = 531);

// These numbers overlap those of the singles: 101 is OudaStart here and Mail there, 401 is CdStart
// here and AllianceBoss there. A bare integer therefore does not tell which dot is meant, and the
// enum type has to travel with it.
VORLEK_ENUM(ERedDotBundleType, None = 0, OudaStart = 101, MainFold = 102, BigSword = 103, GiftPackAll = 104,
            EquipmentAll = 105, MailAndPublicMail = 106, ZxStart = 201, ElfModel = 202, WkStart = 301, CdStart = 401,
            AllianceModel = 402, ServiceOpeningTaskModel = 403, TaskModel = 404, RankModel = 405, MapModel = 406,
            DailyTaskModel = 407, WeeklyTaskModel = 408, TotalTaskModel = 409, HandbookModel = 410);

} // namespace server

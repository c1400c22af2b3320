// The catalogue of names and numbers that the game code shares. Everything is fixed at build time. This header holds
// the hall's and the shop's share and brings in the rest; the physics layers are in Layer.h.
#pragma once

#include "base/Math.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BasicName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/SoundId.h"

namespace shell::BusinessConstants {

inline constexpr auto ReconnectData = "ReconnectData";
inline constexpr auto GotoActivityBattleData = "GotoActivityBattleData";
inline constexpr auto LocalUuid = "LocalUuid";

// Indexed by item quality.
inline constexpr std::array MarketQualityBgName{"default",       "bg_cailiaodi1", "bg_cailiaodi2", "bg_cailiaodi3",
                                                "bg_cailiaodi4", "bg_cailiaodi5", "bg_cailiaodi6", "bg_cailiaodi7"};

enum class DropAwardType { Token = 1, Money = 2, Jade = 3 };

namespace Common {
inline constexpr int Zero = 0;
inline constexpr int None = -1;
inline constexpr int GemsCount = 5;
inline constexpr auto LocalDataKey_currentServerData = "currentServerData";
inline constexpr auto LocalDataKey_settingData = "SettingData";
inline constexpr auto LocalDataKey_PopupGiftData = "PopupGiftData";
inline constexpr auto LocalDataKey_NoticeAutoSuppressHash = "NoticeAutoSuppressHash";
inline constexpr auto CurrencyType = "CurrencyType";

inline constexpr ConstantMap<int, const char*, 11> TransformEquipmentLevelDic{{
    {1, "equipment_1"},
    {2, "equipment_2"},
    {3, "equipment_3"},
    {4, "equipment_4"},
    {5, "equipment_5"},
    {6, "equipment_6"},
    {7, "equipment_7"},
    {8, "equipment_8"},
    {9, "equipment_9"},
    {10, "equipment_10"},
    {11, "equipment_11"},
}};

inline constexpr ConstantMap<DropAwardType, const char*, 3> AwardTypeForResourcePathDic{{
    {DropAwardType::Token, "item_token"},
    {DropAwardType::Money, "item_money"},
    {DropAwardType::Jade, "item_jade"},
}};
} // namespace Common

namespace Color {
inline constexpr auto ErrorRed = "#FF7A78";
inline constexpr auto Orange = "#FF9700";

// White when the text is no colour.
base::Color GetColorByString(std::string_view colorStr);
// "RRGGBB", without the hash.
std::string GetColorStringByColor(base::Color color);
base::Color GetColorByEnough(bool enough);
} // namespace Color

// The two kinds of row in the random-name table.
namespace NameFormat {
inline constexpr auto FIRSTNAME = "first";
inline constexpr auto SECONDNAME = "secondary";
} // namespace NameFormat

namespace ProcedureData {
inline constexpr auto NextSceneId = "NextSceneId";
inline constexpr int MainScene = 0;
} // namespace ProcedureData

namespace FirstRecharge {
inline constexpr int FirstRechargeGiftId1 = 1;
inline constexpr int FirstRechargeGiftId2 = 2;
inline constexpr int FirstRechargeGiftId3 = 3;
} // namespace FirstRecharge

namespace MonthlyGift {
enum class GiftIdType { None = 0, NormalMonthlyCard = 1, SupremeMonthlyCard = 2 };
enum class MonthlyGiftStatus { NotBuy = 0, HasBuyed = 1, Expired = 2, Received = 3 };

inline constexpr int VVipGiftId = 11;
inline constexpr int freeMonthlyGiftId = 3;
inline constexpr int OneThreeSixTotalCardId = 7;
inline constexpr std::array OneThreeSixCardIds{4, 5, 6};
inline constexpr ConstantMap<std::string_view, GiftIdType, 2> GiftIdTypeDict{{
    {"1", GiftIdType::NormalMonthlyCard},
    {"2", GiftIdType::SupremeMonthlyCard},
}};
} // namespace MonthlyGift

namespace DailyRecharge {
inline constexpr int DAILY_RECHARGE_SCENE_60 = 11;
inline constexpr int DAILY_RECHARGE_SCENE_300 = 12;
inline constexpr int DAILY_RECHARGE_SCENE_PROGRESS = 13;
} // namespace DailyRecharge

namespace DailyParams {
inline constexpr auto IdlePass = "idle_fast";
} // namespace DailyParams

namespace ItemClass {
inline constexpr int SelfSelectBoxClass = 9;
} // namespace ItemClass

namespace SuitLevel {
inline constexpr auto NowLevel = "Current";
inline constexpr auto NextLevel = "Next Level";
inline constexpr auto MaxLevel = "Current (Max Level))";
} // namespace SuitLevel

enum class OnSaleTab { NewServer = 1, Once = 2, Activity = 3, Daily = 4, Weekly = 5, Monthly = 6 };
enum class TaskItemStatus { Compeleted = 0, Progressing = 1, Finished = 2 };
enum class EHandBookStatus { Compeleted = 0, Finished = 1, Progressing = 2 };

} // namespace shell::BusinessConstants

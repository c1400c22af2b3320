// What the analytics layer reports: one plain record per kind of event.
#pragma once

#include "base/Enum.h"

#include <optional>
#include <string>

namespace platform {

// Counting starts at 1, so Level is 2 and a zero names no member.
VORLEK_ENUM(PlayerEventType, Task = 1, Level);
VORLEK_ENUM(PlayerEventStatus, Doing = 1, Done);
enum class PictureType { Gaming = 1, Vip };
enum class AdWatchingType { NotDone = 1, Done };
enum class AdType { Video = 1, Banner };
enum class DeviceType { PC = 1, IOS, Android, H5, Mini };
// Unlike the enums above, this one counts from 0: MainCharacter is 0 and Chest is 4.
enum class LevelUpgradeType { MainCharacter, Role, Pet, Vip, Chest };

namespace StatisticsEventNames {
// These names are passed where a url is expected. GravityApiRequest sends them as the service name
// and derives the path from them, so GET_GAME_PIC is posted to "get-game-pic".
inline constexpr auto PLAYER_REGISTER = "PLAYER_REGISTER";
inline constexpr auto PLAYER_LOGIN = "PLAYER_LOGIN";
inline constexpr auto PLAYER_ONLINE_TIME = "PLAYER_ONLINE_TIME";
inline constexpr auto PLAYER_CHARGE = "PLAYER_CHARGE";
inline constexpr auto PLAYER_VIEW_AD = "PLAYER_VIEW_AD";
inline constexpr auto PLAYER_EVENT = "PLAYER_EVENT";
inline constexpr auto PLAYER_EVENT_UPDATE = "PLAYER_EVENT_UPDATE";
inline constexpr auto PLAYER_SMS_SEND = "PLAYER_SMS_SEND";
inline constexpr auto PLAYER_SMS_CHECK = "PLAYER_SMS_CHECK";
inline constexpr auto GET_GAME_PIC = "GET_GAME_PIC";
} // namespace StatisticsEventNames

struct LoginData {
    std::string Id;
    // Absent when the player's main data is not there at login.
    std::optional<std::string> UserName;
};

// Made by StatisticsManager at the first login; RoleId is the numeric id written as text.
struct CreateRoleData {
    std::string RoleName;
    std::string RoleId;
};

struct OnlineData {
    int TotalSeconds = 0;
};

// GravityApiTracker sends the amount, the order id and the reason, but neither PayType nor
// PayMethod.
struct PaymentData {
    int PayAmount = 0;
    std::string PayType;
    std::string OrderId;
    std::string PayReason;
    std::string PayMethod;
};

struct PlayAdData {
    // The type is qualified because the member of the same name hides it inside the struct.
    platform::AdType AdType = platform::AdType::Video;
    std::string AdUnitId;
    std::string Title;
    int Count = 0;
};

struct PlayerEventData {
    PlayerEventType EventType = PlayerEventType::Task;
    int EventId = 0;
    std::string EventTitle;
    PlayerEventStatus EventStatus = PlayerEventStatus::Doing;
    std::optional<std::string> FinishTime = {};
    std::optional<std::string> EventDesc = {};

    std::string ToString() const;
};

// A type of its own rather than a PlayerEventData with gaps, since trackers choose the receiver,
// and so the event name, by the record's type.
struct PlayerEventUpdateData {
    PlayerEventType EventType = PlayerEventType::Task;
    int EventId = 0;
    PlayerEventStatus EventStatus = PlayerEventStatus::Doing;
    std::optional<std::string> FinishTime = {};

    std::string ToString() const;
};

// Asks for a code to be sent to the number, or checks the code.
struct PlayerSmsData {
    std::string Number;
    std::string Code;
    // When true, GravityApiTracker sends only Number; when false, only Code.
    bool Send = false;
};

// GravityApiTracker has no receiver for this record or for those below it, so it ignores them.
struct ShopData {
    int Id = 0;
};

struct ShowAndHideData {
    bool OnShow = false;
    bool OnHide = false;

    // Show and Hide set exactly one flag, while a default record has neither.
    static constexpr ShowAndHideData Show() { return {true, false}; }
    static constexpr ShowAndHideData Hide() { return {false, true}; }
};

struct TaskDoneData {
    int Type = 0;
    int Value = 0;
    std::string Id;
    std::string Name;
};

struct TutorialData {
    bool Completed = false;
};

struct ChapterStatementData {
    int Type = 0;
    int ChapterNo = 0;
    int Value = 0;
    std::optional<std::string> ChapterName = {};
    int ChapterDone = 0;
};

struct LevelUpgradeData {
    int Level = 0;
    int Value = 0;
    LevelUpgradeType Type = LevelUpgradeType::MainCharacter;
    std::string Id;
};

} // namespace platform

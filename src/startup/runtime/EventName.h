// The numeric ids that travel through the messenger. Events named by text are hashed into the same id space.
#pragma once

#include <cstdint>

namespace startup {

namespace EventNameMain {
inline constexpr uint32_t EVENT_NATIVE_CALL_GAME = 0x10000; // the host's message, a std::string
}

namespace MainEventName {
inline constexpr uint32_t PLAY_BUTTON_SOUND_EVENT = 0x10001; // a ButtonSoundType
}

namespace EventName {
inline constexpr uint32_t EVENT_CS_NET_START = 0;
inline constexpr uint32_t EVENT_CS_NET_CONNECTED = 1;
inline constexpr uint32_t EVENT_CS_NET_CLOSE = 2;
inline constexpr uint32_t EVENT_CS_NET_RECEIVE = 3;
inline constexpr uint32_t EVENT_CS_PRELOAD_SUCCESS = 4; // the shown entity's id, an int
inline constexpr uint32_t EVENT_LOGIN_SUCC = 0x20000;
inline constexpr uint32_t EVENT_GET_MSG = 0x20001;      // the chat message record
inline constexpr uint32_t EVENT_CHAT_CHANGED = 0x20002; // the chat went on or offline, or an own message fared
} // namespace EventName

namespace ATolvEventName {
inline constexpr uint32_t EVENT_AWARD_ANIMATION_START = 0x50000; // MessengerInfo, param1: the animation data
inline constexpr uint32_t EVENT_AWARD_ANIMATION_END = 0x50001;   // the same
inline constexpr uint32_t EVENT_REFRESH_STORE_UI = 0x50002;
inline constexpr uint32_t EVENT_WEAPON_CHANGE = 0x50003;       // MessengerInfo, param1: the changed weapons
inline constexpr uint32_t EVENT_MAIN_CHAPTER_CHANGE = 0x50004; // MessengerInfo, param1: the chapter, an int
inline constexpr uint32_t EVENT_NEW_FUNCTION_UNLOCK = 0x50005; // the feature's name, a std::string
inline constexpr uint32_t EVENT_ENERGY_UPDATE = 0x50006;       // MessengerInfo, intValue1: seconds to the next point
inline constexpr uint32_t EVENT_UPGRADE = 0x50007;
inline constexpr uint32_t EVENT_BATTLE_STORE_POINT_DOWN = 0x50008;
inline constexpr uint32_t EVENT_BATTLE_STORE_DRAG = 0x50009;
inline constexpr uint32_t EVENT_BATTLE_STORE_POINT_UP = 0x5000A;
inline constexpr uint32_t EVENT_BATTLE_STORE_CHANGE_MODE = 0x5000B;
} // namespace ATolvEventName

// Reserved for a socket protocol. The first two collide with the host and button ids above.
namespace ProtoEventName {
inline constexpr uint32_t EVENT_NET_DPUSERLOGININFOREQ_1_0 = 0x10000;
inline constexpr uint32_t EVENT_NET_DPGSLOGICLOGINREQ_1_1 = 0x10001;
inline constexpr uint32_t EVENT_NET_DPGAMELOGINREQUESTREQ_1_2 = 0x10002;
inline constexpr uint32_t EVENT_NET_DPCREATEROLEREQ_1_3 = 0x10003;
inline constexpr uint32_t EVENT_NET_DPKICKOUTCLIENTRESP_1_4 = 0x10004;
inline constexpr uint32_t EVENT_NET_DPGSEXITACCOUNTREQ_1_5 = 0x10005;
inline constexpr uint32_t EVENT_NET_DPGSEXITROLEREQ_1_6 = 0x10006;
} // namespace ProtoEventName

} // namespace startup

// The one chat room: it passes each message to everybody else who is connected, and keeps the latest. A message goes
// out under the name, server and head of the player whose address the connection was opened with, whatever the
// message itself claims, so that nobody speaks in another's name. A player who speaks faster than kSpeakingPace, past a
// burst of kSpeakingBurst, is not heard: those messages are neither passed on nor kept, so that no one player can
// bury everybody's screens. The speaker is told of each message not heard: a refusal frame names it by its place among
// the frames that the connection has sent, counted from 1, says why, and for the pace how long to wait.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace backend {

struct World;

class ChatRoom {
public:
    using Send = std::function<void(const std::string& frame)>;

    /// How many messages a player may say at once, and how soon each one said is given back.
    static constexpr int kSpeakingBurst = 5;
    static constexpr std::int64_t kSpeakingPace = 500;

    /// The clock gives milliseconds.
    ChatRoom(World& world, std::function<std::int64_t()> clock) : m_world(world), m_clock(std::move(clock)) {}

    /// Gives the number by which the connection speaks and leaves. The address ends in the Base64 of a channel name, a
    /// server number, "_" and the player's id; a connection without a player listens only.
    int Join(Send send, std::string_view address);
    void Leave(int connection);
    /// Why a message was not heard, as the refusal frame says it.
    static constexpr std::string_view kTooFast = "pace", kNobody = "nobody";

    /// Anything but a well-formed chat frame is ignored. One from nobody known, or out of pace, is refused.
    void Receive(int connection, std::string_view frame);

    /// Newest first.
    base::Json History();

    /// The player id in a chat address, or 0.
    static int SpeakerOf(std::string_view address);
    /// Whether the player has logged in, and so may open the chat: the address carries no token, and a connection
    /// in the name of nobody would only hold a place.
    bool Knows(int speaker);

private:
    struct Connection {
        Send send;
        int speaker = 0;
        /// The frames received so far.
        int frames = 0;
    };

    /// Whether the player may speak now; if so, that counts. If not, how many milliseconds until they may.
    bool InPace(int speaker, std::int64_t& wait);
    static void Refuse(const Connection& to, std::string_view why, std::int64_t wait = 0);

    World& m_world;
    std::function<std::int64_t()> m_clock;
    std::map<int, Connection> m_connections;
    /// By speaker: the moment at which the player would have the whole burst again. Gone once it is past.
    std::map<int, std::int64_t> m_rested;
    int m_lastConnection = 0;
};

} // namespace backend

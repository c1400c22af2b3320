/*
 * Keeps the open connections in memory and the latest messages in the database. Join settles who
 * speaks on a connection from its address, once. Receive then takes each frame through the checks
 * of form, speaker, pace and card, fills in the sender from the card, stores the message and sends
 * it to the others. InPace and Leave share m_rested, which is kept by player and not by
 * connection, so that joining again does not bring a fresh burst.
 */
#include "backend/ChatRoom.h"

#include "backend/World.h"
#include "backend/social/Card.h"
#include "base/Bytes.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>

namespace backend {
namespace {

constexpr int kChatFrame = 0;
constexpr int kRefusalFrame = 2;
constexpr std::size_t kHistoryLength = 50;
constexpr int kLongestText = 256;
constexpr std::string_view kChatPath = "/chat/";

struct Message {
    int area = 0, head = 0, head_frame = 0, user_id = 0;
    std::string content, user_name;
    VORLEK_FIELDS(area, head, head_frame, user_id, content, user_name)
};

} // namespace

int ChatRoom::SpeakerOf(std::string_view address) {
    address = address.substr(0, address.find('?'));
    const std::size_t chat = address.find(kChatPath);
    if (chat == std::string_view::npos) return 0;
    // The app id comes first; Base64 may hold slashes of its own.
    const std::size_t app = address.find('/', chat + kChatPath.size());
    if (app == std::string_view::npos) return 0;
    const std::optional<std::string> named = base::FromBase64(address.substr(app + 1));
    if (!named) return 0;
    // Without a "_" rfind gives npos, and npos + 1 is 0, so the whole name is then read as the
    // number.
    const std::string_view digits = std::string_view(*named).substr(named->rfind('_') + 1);
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The digits must reach to the end: "world_42" gives 42, but "world_42x", a negative number or
    // one too large for an int gives 0.
    return error == std::errc() && end == digits.data() + digits.size() && id > 0 ? id : 0;
}

bool ChatRoom::Knows(int speaker) {
    // Sessions::Login writes this record under the player's id.
    return speaker > 0 && m_world.database.Load<std::string>("login", speaker).has_value();
}

int ChatRoom::Join(Send send, std::string_view address) {
    m_connections[++m_lastConnection] = {std::move(send), SpeakerOf(address)};
    return m_lastConnection;
}

void ChatRoom::Leave(int connection) {
    m_connections.erase(connection);
    const std::int64_t now = m_clock();
    // Entries that are past can go, because InPace starts a speaker without one at `now`, which
    // comes to the same.
    std::erase_if(m_rested, [now](const auto& speaker) { return speaker.second <= now; });
}

// A bucket of kSpeakingBurst messages, each given back kSpeakingPace after the last: `rested` runs ahead of the clock
// by the pace of each message that has not been given back yet. A clock set back costs at most the time the whole burst
// takes to come back, not a silence as long as the step.
bool ChatRoom::InPace(int speaker, std::int64_t& wait) {
    const std::int64_t now = m_clock();
    std::int64_t& rested = m_rested.try_emplace(speaker, now).first->second;
    // The lower bound keeps a long silence from earning more than the full burst.
    rested = std::clamp(rested, now, now + kSpeakingBurst * kSpeakingPace);
    // At 10000 five messages move `rested` from 10000 to 12500. A sixth then gets 12500 + 500 -
    // 12500 = 500 to wait, and at 10500 the same sum gives 0.
    wait = rested + kSpeakingPace - (now + kSpeakingBurst * kSpeakingPace);
    if (wait > 0) return false;
    rested += kSpeakingPace;
    return true;
}

void ChatRoom::Refuse(const Connection& to, std::string_view why, std::int64_t wait) {
    base::Json data{{"number", to.frames}, {"reason", std::string(why)}};
    if (wait > 0) data["wait"] = wait;
    to.send(base::WriteJson({{"msgType", kRefusalFrame}, {"data", std::move(data)}}));
}

void ChatRoom::Receive(int connection, std::string_view frame) {
    const auto speaking = m_connections.find(connection);
    if (speaking == m_connections.end()) return;
    // Counted before any check, so that ignored frames also take a number and a refusal names the
    // right one.
    ++speaking->second.frames;
    const base::Json json = base::TryParseJson(frame).value_or(nullptr);
    std::optional<Message> message = base::TryFromJson<Message>(base::Member(json, "data"));
    if (base::MemberOr(json, "msgType", -1) != kChatFrame || !message || message->content.empty()) return;
    if (speaking->second.speaker == 0) return Refuse(speaking->second, kNobody);
    // The pace is charged before the card is looked up, so a message refused for want of a card
    // uses up its place in the burst too.
    if (std::int64_t wait = 0; !InPace(speaking->second.speaker, wait)) return Refuse(speaking->second, kTooFast, wait);
    const std::optional<Card> speaker = m_world.database.Load<Card>("card", speaking->second.speaker);
    if (!speaker) return Refuse(speaking->second, kNobody);
    message->user_id = speaker->user_id;
    message->user_name = speaker->name;
    message->area = speaker->area;
    message->head = speaker->Worn("head_icon");
    message->head_frame = speaker->Worn("head_frame");
    message->content = base::TruncateUtf16(message->content, kLongestText);

    base::Json history = History();
    history.insert(history.begin(), base::ToJson(*message));
    // Each call adds one message, so dropping the one at index 50 is enough to keep the length.
    if (history.size() > kHistoryLength) history.erase(kHistoryLength);
    m_world.database.Save("chat", "world", history);

    // The front is the message just inserted, so listeners get the very JSON that was stored.
    const std::string outgoing = base::WriteJson({{"msgType", kChatFrame}, {"data", history.front()}});
    for (const auto& [other, listener] : m_connections)
        if (other != connection) listener.send(outgoing);
}

base::Json ChatRoom::History() {
    return m_world.database.Load<base::Json>("chat", "world").value_or(base::Json::array());
}

} // namespace backend

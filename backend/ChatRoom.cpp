#include "backend/ChatRoom.h"

#include "base/Text.h"

namespace backend {
namespace {

constexpr int kChatFrame = 0;
constexpr std::size_t kHistoryLength = 50;
constexpr int kLongestText = 256;

struct Message {
    int area = 0, head = 0, head_frame = 0, user_id = 0;
    std::string content, user_name;
    VORLEK_FIELDS(area, head, head_frame, user_id, content, user_name)
};

} // namespace

int ChatRoom::Join(Send send) {
    m_connections[++m_lastConnection] = std::move(send);
    return m_lastConnection;
}

void ChatRoom::Receive(int connection, std::string_view frame) {
    const base::Json json = base::TryParseJson(frame).value_or(nullptr);
    std::optional<Message> message = base::TryFromJson<Message>(base::Member(json, "data"));
    if (base::MemberOr(json, "msgType", -1) != kChatFrame || !message || message->content.empty()) return;
    for (std::string* text : {&message->content, &message->user_name})
        *text = base::TruncateUtf16(*text, kLongestText);

    base::Json history = History();
    history.insert(history.begin(), base::ToJson(*message));
    if (history.size() > kHistoryLength) history.erase(kHistoryLength);
    m_database.Save("chat", "world", history);

    const std::string outgoing = base::WriteJson({{"msgType", kChatFrame}, {"data", history.front()}});
    for (const auto& [other, send] : m_connections)
        if (other != connection) send(outgoing);
}

base::Json ChatRoom::History() {
    return m_database.Load<base::Json>("chat", "world").value_or(base::Json::array());
}

} // namespace backend

/*
 * Feeds the client chat messages as if they had come over its socket, and reads back what the chat
 * list displays. ChatFrame writes the JSON, HearChat parses it and passes it straight to the live
 * socket client's handler, and ShownChatMessages works from the on-screen rectangles of the rows,
 * so the chat has to be open for it.
 */
#include "tests/client/ChatLine.h"

#include "base/Json.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Screen.h"
#include "screens/social/people/UIChatroomForm.h"
#include "server/chat/CustomWsClient.h"
#include "server/chat/CustomWsManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "tools/drive/Driver.h"

namespace tests {

std::string ChatFrame(std::string_view content, int userId, std::string_view userName) {
    return base::WriteJson({{"msgType", 0},
                            {"data",
                             {{"area", 2},
                              {"content", std::string(content)},
                              {"head", 0},
                              {"head_frame", 0},
                              {"title", 0},
                              {"user_id", userId},
                              {"user_level", 0},
                              {"user_name", std::string(userName)}}}});
}

void HearChat(std::string_view frame) {
    auto* client = shell::CustomGameEntry::Get<server::CustomWsManager>()->GetWsClient();
    base::Deref(client).HandleMessage(base::FromJson<server::ProtoData>(base::ParseJson(frame)));
}

std::vector<std::string> ShownChatMessages() {
    const engine::Node& list = base::Deref(drive::Driver::Find("m_ItemList_Chat"));
    const engine::ScrollView& view = base::Deref(list.GetComponent<engine::ScrollView>());
    const base::Rect sight = engine::Screen::RectOf(view.Viewport());
    // Screen rectangles count y upwards.
    std::vector<std::pair<float, std::string>> rows;
    for (const engine::Node* row : view.Content()->Children()) {
        const base::Rect place = engine::Screen::RectOf(row);
        // A row counts as soon as part of it overlaps the viewport. With a viewport from 200 to
        // 900, a row from 880 to 960 is in and one from 900 to 980 is out. The top edge is stored
        // negated, so that the ascending sort below puts the highest row first.
        if (row->ActiveInHierarchy() && place.y < sight.Max().y && place.Max().y > sight.y)
            rows.emplace_back(-place.Max().y, base::Deref(row->GetComponent<screens::ChatItem>()).Data().Content);
    }
    std::ranges::stable_sort(rows);
    std::vector<std::string> texts;
    for (const auto& [top, text] : rows)
        texts.push_back(text);
    return texts;
}

} // namespace tests

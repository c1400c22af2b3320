// The world chat as a player in the hall sees it, with a history from the server and a flood from the chat socket.
#include "backend/Server.h"
#include "backend/World.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Screen.h"
#include "screens/social/people/UIChatroomForm.h"
#include "server/chat/CustomWsClient.h"
#include "server/chat/CustomWsManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/client/JourneyTest.h"

namespace {

using drive::Driver;
using testing::ElementsAre;

class ChatJourney : public tests::JourneyTest {
protected:
    static base::Json Message(const std::string& content, int userId = 900) {
        return {{"area", 2},  {"content", content}, {"head", 0},       {"head_frame", 0},
                {"title", 0}, {"user_id", userId},  {"user_level", 0}, {"user_name", "Zed"}};
    }

    // As the chat socket hands on a frame that it has read.
    static void Hear(const std::string& content) {
        auto* client = shell::CustomGameEntry::Get<server::CustomWsManager>()->GetWsClient();
        base::Deref(client).HandleMessage({server::EProtoType::Chat, Message(content)});
    }

    // The server's history, newest first.
    void StoreHistory(int count) {
        base::Json history = base::Json::array();
        for (int i = 0; i < count; ++i)
            history.push_back(Message("history " + std::to_string(i)));
        driver.GetServer()->GetWorld().database.Save("chat", "world", history);
    }

    static ui::CustomLoopListView2Ext& List() {
        return base::Deref(base::Deref(Driver::Find("m_ItemList_Chat")).GetComponent<ui::CustomLoopListView2Ext>());
    }

    // The messages whose rows are in sight, top to bottom. Screen rectangles count y upwards.
    static std::vector<std::string> ShownMessages() {
        const engine::ScrollView& view = base::Deref(List().GetComponent<engine::ScrollView>());
        const base::Rect sight = engine::Screen::RectOf(view.Viewport());
        std::vector<std::pair<float, std::string>> rows;
        for (const engine::Node* row : view.Content()->Children()) {
            const base::Rect place = engine::Screen::RectOf(row);
            if (row->ActiveInHierarchy() && place.y < sight.Max().y && place.Max().y > sight.y)
                rows.emplace_back(-place.Max().y, row->GetComponent<screens::ChatItem>()->Data().Content);
        }
        std::ranges::stable_sort(rows);
        std::vector<std::string> texts;
        for (const auto& [y, text] : rows)
            texts.push_back(text);
        return texts;
    }
};

TEST_F(ChatJourney, AFloodOfMessagesLeavesTheHallAnsweringAndShowsTheNewest) {
    EnterHall();
    StoreHistory(40);
    int& limit = const_cast<int&>(config::Tb().TbBasic->Get("chat_msg_max_length").IntValue);
    const int ownLimit = std::exchange(limit, 30);
    Play("tap UIChatroomForm \n wait 1");
    // Kept: the last 30 of the reply, turned round.
    EXPECT_EQ(List().ItemCount(), 30);
    EXPECT_EQ(ShownMessages().back(), "history 10");
    EXPECT_EQ(ShownMessages().front(), "history " + std::to_string(10 + std::ssize(ShownMessages()) - 1));

    // All in one frame, as the socket delivers what it has read.
    constexpr int kFlood = 5000;
    for (int i = 0; i < kFlood; ++i)
        Hear("flood " + std::to_string(i));
    Play("wait 1");
    EXPECT_EQ(List().ItemCount(), 30 + kFlood) << "each message once";
    const std::vector<std::string> shown = ShownMessages();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "flood 4999");
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], "flood " + std::to_string(kFlood - shown.size() + i));
    EXPECT_LT(List().GetComponent<engine::ScrollView>()->Content()->ChildCount(), 30)
        << "rows for what is in sight only";

    Hear("one more");
    Play("wait 1");
    EXPECT_EQ(ShownMessages().back(), "one more");

    // The hall goes on answering taps, and a new showing starts from the history again.
    Play("tap m_Btn_close \n wait 0.5 \n tap UIChatroomForm \n wait 1");
    EXPECT_EQ(List().ItemCount(), 30);
    EXPECT_EQ(ShownMessages().back(), "history 10");
    limit = ownLimit;
}

} // namespace

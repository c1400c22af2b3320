// The world chat as a player in the hall sees it, with a history from the server and a flood from the chat socket.
#include "backend/Server.h"
#include "backend/World.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/ChatLine.h"
#include "tests/client/JourneyTest.h"
#include "ui/list/CustomLoopViews.h"

namespace {

using drive::Driver;
using tests::ShownChatMessages;

class ChatJourney : public tests::JourneyTest {
protected:
    static void Hear(const std::string& content) { tests::HearChat(tests::ChatFrame(content)); }

    // The server's history, newest first.
    void StoreHistory(int count) {
        base::Json history = base::Json::array();
        for (int i = 0; i < count; ++i)
            history.push_back(base::ParseJson(tests::ChatFrame("history " + std::to_string(i)))["data"]);
        driver.GetServer()->GetWorld().database.Save("chat", "world", history);
    }

    static ui::CustomLoopListView2Ext& List() {
        return base::Deref(base::Deref(Driver::Find("m_ItemList_Chat")).GetComponent<ui::CustomLoopListView2Ext>());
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
    EXPECT_EQ(ShownChatMessages().back(), "history 10");
    EXPECT_EQ(ShownChatMessages().front(), "history " + std::to_string(10 + std::ssize(ShownChatMessages()) - 1));

    // All in one frame, as the socket delivers what it has read.
    constexpr int kFlood = 5000;
    for (int i = 0; i < kFlood; ++i)
        Hear("flood " + std::to_string(i));
    Play("wait 1");
    EXPECT_EQ(List().ItemCount(), 30 + kFlood) << "each message once";
    const std::vector<std::string> shown = ShownChatMessages();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "flood 4999");
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], "flood " + std::to_string(kFlood - shown.size() + i));
    EXPECT_LT(List().GetComponent<engine::ScrollView>()->Content()->ChildCount(), 30)
        << "rows for what is in sight only";

    Hear("one more");
    Play("wait 1");
    EXPECT_EQ(ShownChatMessages().back(), "one more");

    // The hall goes on answering taps, and a new showing starts from the history again.
    Play("tap m_Btn_close \n wait 0.5 \n tap UIChatroomForm \n wait 1");
    EXPECT_EQ(List().ItemCount(), 30);
    EXPECT_EQ(ShownChatMessages().back(), "history 10");
    limit = ownLimit;
}

} // namespace

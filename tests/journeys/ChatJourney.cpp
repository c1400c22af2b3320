// The world chat as a player in the hall sees it, with a history from the server and a flood from the chat socket.
#include "backend/ChatRoom.h"
#include "backend/Server.h"
#include "backend/World.h"
#include "base/Text.h"
#include "config/content/AvatarTables.h"
#include "config/global/BasicTables.h"
#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "engine/input/InputRouter.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "screens/social/people/UIChatroomForm.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "tests/client/ChatLine.h"
#include "tests/client/JourneyTest.h"
#include "ui/UIExtension.h"
#include "ui/list/CustomLoopViews.h"
#include "ui/widgets/UIButtonSuper.h"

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

    // The rows in sight, top to bottom.
    static std::vector<const screens::ChatItem*> ShownRows() {
        std::vector<const screens::ChatItem*> rows;
        const auto& view = base::Deref(List().GetComponent<engine::ScrollView>());
        for (const engine::Node* row : view.Content()->Children())
            if (row->ActiveInHierarchy()) rows.push_back(row->GetComponent<screens::ChatItem>());
        std::ranges::sort(rows, {}, [](const screens::ChatItem* row) { return -row->GetNode()->Position().y; });
        return rows;
    }

    static ui::CustomLoopListView2Ext& List() {
        return base::Deref(base::Deref(Driver::Find("m_ItemList_Chat")).GetComponent<ui::CustomLoopListView2Ext>());
    }

    // Each row's message, and what shows under it for an own one, read by scrolling through the whole list.
    std::map<std::string, std::string> EveryRowsNote() {
        std::map<std::string, std::string> notes;
        for (int index = 0; index < List().ItemCount(); ++index) {
            List().ScrollTo(index);
            driver.Step();
            for (const screens::ChatItem* row : ShownRows())
                notes[row->Data().Content] = row->_notSentRight->GetNode()->ActiveSelf() ? row->_notSentRight->Text()
                                             : row->_sendingRight->ActiveSelf()          ? "sending"
                                                                                         : "";
        }
        return notes;
    }

    // Another player in the chat: what the server passes on to them.
    struct Ear {
        explicit Ear(backend::Server& server)
            : server(server), connection(server.Chat().Join(
                                  [this](const std::string& frame) {
                                      const base::Json json = base::ParseJson(frame);
                                      if (json["msgType"] == 0) heard.push_back(json["data"]["content"]);
                                  },
                                  "")) {}
        ~Ear() { server.Chat().Leave(connection); }
        Ear(const Ear&) = delete;
        Ear& operator=(const Ear&) = delete;

        backend::Server& server;
        std::vector<std::string> heard;
        int connection;
    };

    // Sends "message 0", "message 1" and so on from the open chat, that far apart, and waits a second. Each row then
    // says nothing under a message that `other` heard, and that the others came too fast; answers how many did.
    int SendInARowAndCountTooFast(const Ear& other, int count, float apart) {
        auto& form = base::Deref(ui::UIExtension::GetUI<screens::UIChatroomForm>(ui::EUIFormId::UIChatroomForm));
        auto& field = base::Deref(base::Deref(Driver::Find("m_Input_MsgInput")).GetComponent<engine::InputField>());
        for (int i = 0; i < count; ++i) {
            field.SetText("message " + std::to_string(i));
            form.Btn_sendMsgEvent();
            driver.Wait(apart);
        }
        Play("wait 1");
        const std::map<std::string, std::string> notes = EveryRowsNote();
        EXPECT_EQ(std::ssize(notes), count);
        int tooFast = 0;
        for (const auto& [content, note] : notes) {
            const bool heard = std::ranges::find(other.heard, content) != other.heard.end();
            EXPECT_EQ(note, heard ? "" : "Not sent: too fast. Wait a moment.") << content;
            tooFast += !heard;
        }
        return tooFast;
    }

    // The server in this process as if it stopped, and later started again: while it is down no request is answered
    // and no chat connection accepted, and those that were open fail.
    struct Outage {
        bool down = false;
        std::vector<engine::InProcessTransport::Channel> open;

        void Stop() {
            down = true;
            for (const auto& channel : std::exchange(open, {}))
                channel->Add(engine::SocketChannel::Signal::Failed, "Connection reset by peer");
        }
    };
    static std::shared_ptr<Outage> MayGoAway() {
        auto& transport = dynamic_cast<engine::InProcessTransport&>(engine::Network::GetTransport());
        auto outage = std::make_shared<Outage>();
        transport.onRequest = [outage, server = transport.onRequest](const engine::HttpRequest& request) {
            return outage->down ? engine::HttpResponse{0} : server(request);
        };
        transport.onConnect = [outage,
                               server = transport.onConnect](const engine::InProcessTransport::Channel& channel) {
            if (outage->down) return false;
            outage->open.push_back(channel);
            return server(channel);
        };
        return outage;
    }
};

TEST_F(ChatJourney, WhileTheServerIsAwayTheChatSaysItIsOfflineAndAMessageAfterItReachesTheOthers) {
    const std::shared_ptr<Outage> outage = MayGoAway();
    EnterHall();
    const Ear other(*driver.GetServer());
    Play("tap UIChatroomForm \n wait 1");
    EXPECT_FALSE(Shows("m_Trans_ChatOffline"));
    EXPECT_TRUE(Shows("It is quiet here. Say hello!"));

    outage->Stop();
    Play("wait 2");
    EXPECT_TRUE(Shows("The chat is offline. It tries again when you send."));
    Play("tap m_Input_MsgInput \n type anyone there? \n tap m_Btn_sendMsg \n wait 2");
    ASSERT_FALSE(ShownRows().empty());
    EXPECT_EQ(ShownRows().back()->Data().Content, "anyone there?");
    EXPECT_EQ(EveryRowsNote(),
              (std::map<std::string, std::string>{{"anyone there?", "Not sent: the chat is offline."}}));
    // Shown again while the server is away, the chat has no history to tell, and does not call itself quiet.
    Play("tap m_Btn_close \n wait 0.5 \n tap UIChatroomForm \n wait 3");
    EXPECT_FALSE(Shows("It is quiet here. Say hello!"));
    EXPECT_TRUE(Shows("m_Trans_ChatOffline"));

    outage->down = false;
    Play("tap m_Input_MsgInput \n type I am back \n tap m_Btn_sendMsg \n wait 1");
    EXPECT_FALSE(Shows("m_Trans_ChatOffline"));
    EXPECT_THAT(other.heard, testing::ElementsAre("I am back")) << "and nothing typed before";
    EXPECT_EQ(EveryRowsNote(), (std::map<std::string, std::string>{{"anyone there?", "Not sent: the chat is offline."},
                                                                   {"I am back", ""}}));
}

// The chat server hears a few messages a second; each of the others is shown not sent, and why.
TEST_F(ChatJourney, FiftyMessagesInNineSecondsShowEachThatWasNotHeardAsNotSent) {
    EnterHall();
    const Ear other(*driver.GetServer());
    Play("tap UIChatroomForm \n wait 1");
    const int notSent = SendInARowAndCountTooFast(other, 50, 0.18f);
    EXPECT_EQ(notSent + std::ssize(other.heard), 50);
    EXPECT_GE(notSent, 20) << "the pace holds";
}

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

// A flood that goes on does not fill the memory: the oldest messages go, the newest stay, and the newest is in sight.
TEST_F(ChatJourney, AFloodPastWhatTheChatKeepsLeavesTheNewestInOrder) {
    EnterHall();
    Play("tap UIChatroomForm \n wait 1");
    constexpr auto kKept = screens::UIChatroomForm::kKeptMessages;
    constexpr int kFlood = 2 * static_cast<int>(kKept) + 1;
    for (int i = 0; i < kFlood; ++i) {
        Hear("flood " + std::to_string(i));
        if (i % 1000 == 0) Play("wait 0.02");
    }
    Play("wait 1");
    EXPECT_GE(List().ItemCount(), static_cast<int>(kKept));
    EXPECT_LE(List().ItemCount(), static_cast<int>(kKept + kKept / 2));
    const std::vector<std::string> shown = ShownChatMessages();
    ASSERT_GE(shown.size(), 3u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], "flood " + std::to_string(kFlood - std::ssize(shown) + static_cast<std::ptrdiff_t>(i)));
}

// Rows are made for what is in sight and used again as the list moves on, so each must show its own message whatever
// it showed before: the player's own on the right, the others' on the left, a head of 0 as the default one, and the
// button that opens the speaker's profile on the side that shows.
TEST_F(ChatJourney, EachRowShowsItsOwnMessagesSideAndSpeakerAsRowsAreUsedAgain) {
    EnterHall();
    StoreHistory(3);
    Play("tap UIChatroomForm \n wait 1");
    const int self = server::Player().id;
    for (int i = 0; i < 60; ++i)
        tests::HearChat(tests::ChatFrame(std::to_string(i), i % 3 == 0 ? self : 900 + i));
    EXPECT_TRUE(LooksGrey("m_Btn_sendMsg")) << "until something is typed";
    Play("tap m_Input_MsgInput \n type mine");
    EXPECT_FALSE(LooksGrey("m_Btn_sendMsg"));
    Play("tap m_Btn_sendMsg \n wait 1");
    EXPECT_EQ(base::Deref(Driver::Find("m_Input_MsgInput")).GetComponent<engine::InputField>()->Text(), "");
    EXPECT_TRUE(LooksGrey("m_Btn_sendMsg"));
    Play("tap m_Btn_sendMsg \n wait 1");
    EXPECT_EQ(List().ItemCount(), 3 + 60 + 1) << "an empty input sends nothing";
    Play("tap m_Input_MsgInput \n type oh shit \n tap m_Btn_sendMsg");
    EXPECT_TRUE(Shows("Please Do Not Input Sensitive Words!"));
    EXPECT_EQ(base::Deref(Driver::Find("m_Input_MsgInput")).GetComponent<engine::InputField>()->Text(), "");
    Play("wait 1");
    EXPECT_EQ(List().ItemCount(), 3 + 60 + 1) << "nor does a banned word";

    const std::vector<const screens::ChatItem*> rows = ShownRows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.back()->Data().Content, "mine");
    const auto avatar = [](config::EAvatarType type) { return config::Tb().TbAvatar->GetEntity(type, 101)->Icon; };
    for (const screens::ChatItem* row : rows) {
        const screens::ChatItemData& data = row->Data();
        SCOPED_TRACE(data.Content);
        const bool own = data.Content == "mine" || std::stoi(data.Content) % 3 == 0;
        EXPECT_EQ(data.IsSelf, own);
        EXPECT_EQ(data.UserId == self, own);
        EXPECT_EQ(row->_rightContentGo->ActiveSelf(), own);
        EXPECT_EQ(row->_rightBtn->GetNode()->ActiveSelf(), own);
        EXPECT_EQ(row->_leftContentGo->ActiveSelf(), !own);
        EXPECT_EQ(row->_leftBtn->GetNode()->ActiveSelf(), !own);
        EXPECT_EQ((own ? row->_chatTextRight : row->_chatText)->Text(), data.Content);
        if (own) continue;
        EXPECT_EQ(row->_name->Text(), "Zed");
        EXPECT_EQ(row->_head->ShownSprite(), avatar(config::EAvatarType::head_icon)) << "a head of 0 is the default";
        EXPECT_EQ(row->_headFrame->ShownSprite(), avatar(config::EAvatarType::head_frame));
    }

    // However often the screen has been shown, one message is one row. What the player said is in the history now.
    Play("tap m_Btn_close \n wait 0.5 \n tap UIChatroomForm \n wait 1 \n tap m_Btn_close \n wait 0.5");
    Play("tap UIChatroomForm \n wait 1");
    Hear("once");
    Play("wait 1");
    EXPECT_EQ(List().ItemCount(), 3 + 1 + 1);
    EXPECT_EQ(ShownChatMessages(), (std::vector<std::string>{"history 2", "history 1", "history 0", "mine", "once"}));
}

// An emoji from the panel shows in the box as itself, is one character to deleting, and goes out as the markup that
// every client reads; markup that the player types stays text in the box. In a row the emoji is as tall as the text.
TEST_F(ChatJourney, AnEmojiFromThePanelShowsInTheBoxAsItselfAndIsSentAsItsMarkup) {
    EnterHall();
    const int index = config::Tb().TbEmoji->DataList().at(11)->Index;
    const std::string tag = "<sprite=" + std::to_string(index) + ">";
    Play("tap UIChatroomForm \n wait 1 \n tap m_Btn_emoji \n tap m_Input_MsgInput \n type hi \n tap _head#11");
    auto& field = base::Deref(base::Deref(Driver::Find("m_Input_MsgInput")).GetComponent<engine::InputField>());
    const auto shown = [&] { return engine::ShapeText(field.textLabel->Text(), field.textLabel->style); };
    EXPECT_EQ(field.Text(), "hi" + tag);
    ASSERT_EQ(shown().size(), 3u) << "no markup in sight";
    EXPECT_EQ(base::Deref(shown()[2].sprite).Name(), "emoji_" + std::to_string(index));

    Play("tap m_Input_MsgInput");
    driver.GetClient().GetEngine().GetInput().KeyDown({engine::Key::Backspace});
    driver.Step();
    EXPECT_EQ(field.Text(), "hi") << "one press deletes the whole emoji";

    Play("tap _head#11 \n tap m_Input_MsgInput \n type " + tag);
    EXPECT_EQ(field.Text(), "hi" + tag + tag);
    EXPECT_EQ(shown().size(), 3 + tag.size()) << "typed markup is text";
    Play("tap m_Btn_sendMsg \n wait 1");
    const screens::ChatItem& row = base::Deref(ShownRows().back());
    EXPECT_EQ(row.Data().Content, "hi" + tag + tag) << "what peers read";
    const engine::Label& words = base::Deref(row._chatTextRight.Get());
    const std::vector<engine::ShapedGlyph> glyphs = engine::ShapeText(words.Text(), words.style);
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_TRUE(glyphs[2].sprite && glyphs[3].sprite);

    for (const config::EmojiConfig* each : config::Tb().TbEmoji->DataList()) {
        const std::string markup = "<sprite=" + std::to_string(each->Index) + ">";
        const engine::TextLayout layout =
            engine::TextLayout::Fit(engine::ShapeText(markup, words.style), markup.size(), words.style, {});
        EXPECT_GE(engine::TextPicture::Paint(layout, words.style, base::kWhite, 4).area.height, words.style.size)
            << each->Name;
    }
}

// A server that does not cut messages may send them of any length. A row shows what the server would have let through,
// cut between whole characters and never inside an emoji's tag, and an ellipsis.
TEST_F(ChatJourney, ARowShowsNoMoreThanTheServerLetsThrough) {
    EnterHall();
    Play("tap UIChatroomForm \n wait 1");
    const std::string emoji = "<sprite=" + std::to_string(config::Tb().TbEmoji->DataList().front()->Index) + ">";
    const std::string smile = "\U0001F600", dots = "\u2026";
    const auto as = [](std::size_t count, char letter) { return std::string(count, letter); };
    for (const auto& [said, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {as(256, 'a'), as(256, 'a')},
             {as(257, 'a'), as(255, 'a') + dots},
             {as(254, 'a') + smile + smile, as(254, 'a') + dots},
             {as(250, 'a') + emoji + "b", as(250, 'a') + dots},
             {as(240, 'a') + emoji + as(20, 'b'), as(240, 'a') + emoji + as(255 - 240 - emoji.size(), 'b') + dots},
             {as(60'000, 'x'), as(255, 'x') + dots},
         }) {
        Hear(said);
        Play("wait 0.5");
        ASSERT_FALSE(ShownRows().empty());
        EXPECT_EQ(ShownRows().back()->_chatText->Text(), shown) << said.size() << " bytes";
    }
}

// What the open chat keeps of a message is what its row shows, and past a bound in bytes the oldest go, however few.
TEST_F(ChatJourney, TheOpenChatKeepsWhatARowShowsAndNoMoreThanABoundInBytes) {
    EnterHall();
    Play("tap UIChatroomForm \n wait 1");
    Hear(std::string(60'000, 'x'));
    Play("wait 0.5");
    EXPECT_EQ(ShownRows().back()->Data().Content, std::string(255, 'x') + "\u2026");

    // Each message as long as a row shows, in three-byte characters, in every text that it carries.
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "\u4e16";
    constexpr int kFlood = 4500;
    base::Json frame = base::ParseJson(tests::ChatFrame("#" + wide, 900, wide));
    frame["data"]["channel"] = frame["data"]["helps"] = wide;
    const std::string text = base::WriteJson(frame);
    const std::size_t mark = text.find('#');
    for (int i = 0; i < kFlood; ++i) {
        tests::HearChat(text.substr(0, mark) + std::to_string(i) + text.substr(mark + 1));
        if (i % 1000 == 0) Play("wait 0.02");
    }
    Play("wait 1");
    EXPECT_LT(List().ItemCount(), kFlood) << "fewer than kKeptMessages, by their bytes";
    EXPECT_GT(List().ItemCount(), 1000);
    ASSERT_FALSE(ShownRows().empty());
    EXPECT_TRUE(ShownRows().back()->Data().Content.starts_with(std::to_string(kFlood - 1) + "\u4e16"));
    EXPECT_EQ(base::Utf16Length(ShownRows().back()->Data().UserName), 256);
}

// Messages of the player's own that are cut to what their rows show still say how they fared: those that the server
// turned down for coming too fast say so.
TEST_F(ChatJourney, OwnMessagesCutToTheirRowsStillSayHowTheyFared) {
    EnterHall();
    const Ear other(*driver.GetServer());
    server::Snapshot().main->name = std::string(300, 'n');
    Play("tap UIChatroomForm \n wait 1");
    EXPECT_GT(SendInARowAndCountTooFast(other, 10, 0.05f), 0);
}

} // namespace

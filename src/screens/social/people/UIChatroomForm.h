// World chat: the recent history, what is said while the screen is open, and a panel of emoji. Only the rows in sight
// are drawn, so that a message costs the same however many came before it: a flood of them must not freeze the game.
// Nor fill its memory: a message is kept as far as its row shows it, and past kKeptMessages or kKeptBytes and half as
// many again, the oldest go, and the newest within both bounds stay. The player's own messages say when they wait for
// the connection or were not sent, and why; while the chat is offline, the screen says so.
#pragma once

#include "server/records/ProtoChatData.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

struct ChatItemData {
    ChatItemData() = default;
    explicit ChatItemData(const std::shared_ptr<server::ProtoChatData>& message);

    int UserId = 0, Area = 0, Head = 0, HeadFrame = 0, Title = 0, UserLevel = 0;
    std::string UserName, Content;
    std::optional<std::string> Channel, Helps;
    bool IsSelf = false;
    server::ProtoChatData::Delivery Delivery = server::ProtoChatData::Delivery::Sent;
    std::string NotSent;
};

// Others speak from the left and the player from the right.
class ChatItem : public ui::DataItem<ChatItemData> {
    VORLEK_COMPONENT(ChatItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _head), (engine::Image, _headFrame), (engine::Label, _chatText),
                    (engine::Label, _name), (engine::Node, _leftHeadGo), (engine::Node, _leftContentGo),
                    (ui::UIButtonSuper, _leftBtn), (engine::Image, _headRight), (engine::Image, _headFrameRight),
                    (engine::Label, _chatTextRight), (engine::Label, _nameRight), (engine::Node, _rightHeadGo),
                    (engine::Node, _rightContentGo), (ui::UIButtonSuper, _rightBtn), (engine::LineLayout, _itemLayout),
                    (engine::Node, _sendingRight), (engine::Label, _notSentRight));
    VORLEK_CLICKS(ShowSpeaker);

    void ShowByData() override;

    // The message, cut to what a row shows of it.
    static std::shared_ptr<server::ProtoChatData> Kept(const std::shared_ptr<server::ProtoChatData>& message);
    // About what a kept message holds, in bytes.
    static std::size_t Bytes(const server::ProtoChatData& message);
    // What the row of an own message that was not sent says under it.
    static std::string NotSentText(std::string_view why);
};

struct EmojiItemData {
    int index = 0;
    std::string name;
};

class EmojiItem : public ui::DataItem<EmojiItemData> {
    VORLEK_COMPONENT(EmojiItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _head));

    void ShowByData() override;
    void Select(bool selected) override;
};

class UIChatroomForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIChatroomForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS((ui::CustomLoopListView2Ext, m_ItemList_Chat), m_Trans_ChatEmpty, m_Trans_ChatOffline,
                    m_Trans_EmojiBg, m_Btn_closeEmoji, m_ItemList_Emoji, m_Btn_close, m_Input_MsgInput, m_Btn_emoji,
                    m_Btn_sendMsg);
    VORLEK_CLICKS(Btn_closeEmojiEvent, Btn_closeEvent, Btn_emojiEvent, Btn_sendMsgEvent);

    // Appends that emoji to what has been typed.
    void EditInputText(int index);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnOpenComplete() override { MoveChatList(); }
    void OnRegisterEvent() override;

public:
    static constexpr std::size_t kKeptMessages = 10'000;
    static constexpr std::size_t kKeptBytes = std::size_t{8} << 20;

private:
    using Message = std::shared_ptr<server::ProtoChatData>;

    void Init();
    void Refresh();
    void RefreshEmojiList();
    // A history comes newest first, and replaces what is shown.
    void GetCrossWorldSpeakData(const server::Records<server::ProtoChatData>& messages, bool isHistory);
    void RefreshChatList();
    // One more message below the others; the rows in sight stay as they are, unless the oldest go, when the list is
    // shown again from the newest.
    void AddToChatList(const std::shared_ptr<server::ProtoChatData>& message);
    void DrawChatItem(ChatItem& row, int index) const;
    base::Task<> MoveChatList();
    void HandleMsg(const base::Any& sender);
    // A message of the player's own fared, or the chat went on or offline.
    void OnChatChanged(const base::Any& sender);
    // The note of an empty chat once the history has come, or that the chat is offline.
    void ShowNotes();
    void OnSendMsg();
    void OnMsgChanged(const std::string& text);

    bool _isEmojiOpen = false;
    server::Records<server::ProtoChatData> _crossWorldChatDataList;
    int _chatLimit = 0;
    bool _chatListShown = false;
    bool _historyAnswered = false;
    // What the kept messages hold, as ChatItem::Kept counts it.
    std::size_t _keptBytes = 0;
    // While a scroll to the newest waits, those asked for meanwhile are the same one.
    bool _chatMoveWaiting = false;
};

} // namespace screens

// World chat: the recent history, what is said while the screen is open, and a panel of emoji. The messages are kept
// as they came, and only the rows in sight are drawn, so that a message costs the same however many came before it: a
// flood of them must not freeze the game. Nor fill its memory: past kKeptMessages and half as many again, the oldest
// go, and the newest kKeptMessages stay.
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
};

// Others speak from the left and the player from the right.
class ChatItem : public ui::DataItem<ChatItemData> {
    VORLEK_COMPONENT(ChatItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _head), (engine::Image, _headFrame), (engine::Label, _chatText),
                    (engine::Label, _name), (engine::Node, _leftHeadGo), (engine::Node, _leftContentGo),
                    (ui::UIButtonSuper, _leftBtn), (engine::Image, _headRight), (engine::Image, _headFrameRight),
                    (engine::Label, _chatTextRight), (engine::Label, _nameRight), (engine::Node, _rightHeadGo),
                    (engine::Node, _rightContentGo), (ui::UIButtonSuper, _rightBtn), (engine::LineLayout, _itemLayout));
    VORLEK_CLICKS(ShowSpeaker);

    void ShowByData() override;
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
    VORLEK_CONTROLS((ui::CustomLoopListView2Ext, m_ItemList_Chat), m_Trans_ChatEmpty, m_Trans_EmojiBg, m_Btn_closeEmoji,
                    m_ItemList_Emoji, m_Btn_close, m_Input_MsgInput, m_Btn_emoji, m_Btn_sendMsg);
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
    void OnSendMsg();
    void OnMsgChanged(const std::string& text);

    bool _isEmojiOpen = false;
    server::Records<server::ProtoChatData> _crossWorldChatDataList;
    int _chatLimit = 0;
    bool _chatListShown = false;
    // While a scroll to the newest waits, those asked for meanwhile are the same one.
    bool _chatMoveWaiting = false;
};

} // namespace screens

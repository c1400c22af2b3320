/*
 * Draws world chat from one list of shared message records, with new ones added at the end.
 * Opening the form reads the limit and asks for the history, whose answer replaces the list; live
 * messages and the player's own then join it through GetCrossWorldSpeakData. Both paths cut a
 * message with ChatItem::Kept before adding its size to _keptBytes, so the list and the sum have
 * to change together. DrawChatItem builds a row's data from the record at each draw, which is how
 * a changed delivery shows after EVENT_CHAT_CHANGED.
 */
#include "screens/social/people/UIChatroomForm.h"

#include "base/Text.h"
#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "screens/social/SocialUtil.h"
#include "server/chat/CustomWsManager.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/Logger.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

constexpr int kDefaultAvatar = 101;

std::string EmojiTag(int index) {
    return base::Format("<sprite={0}>", index);
}

// Of all markup, a message may use the emoji alone. A control character, which is never drawn, spoils any other tag.
std::string EmojiOnly(std::string_view text) {
    // The tags in the table are restored after everything has been spoiled. With emoji 3 in the
    // table, "<b><sprite=3>" becomes "<\x01b><\x01sprite=3>" and then "<\x01b><sprite=3>"; an
    // index the table lacks stays spoiled. A message that brings its own \x01 gets a second one,
    // so it does not match and is not restored.
    const auto spoil = [](std::string_view markup) { return base::Replace(markup, "<", "<\x01"); };
    std::string safe = spoil(base::Replace(text, "\n", " "));
    for (const config::EmojiConfig* emoji : config::Tb().TbEmoji->DataList())
        safe = base::Replace(safe, spoil(EmojiTag(emoji->Index)), EmojiTag(emoji->Index));
    return safe;
}

// What the server lets a message say, in UTF-16 units as it counts them. A server that does not cut them may send more:
// a row shows no more than this, ellipsis included, so that one message costs a row what any other does.
constexpr int kLongestText = 256;
constexpr std::string_view kEllipsis = "\u2026";

// Cut between whole characters, and before an emoji's tag that the cut would open.
std::string Shortened(std::string_view text) {
    // A character takes four bytes at most and two units at most: what lies further on cannot change the cut.
    const std::string_view head = text.substr(0, 4 * (kLongestText + 1));
    // Comparing the sizes first spares counting a huge text: more than 1028 bytes are over 256
    // units in any case. The head may end inside a character, but that lies well past the cut.
    if (head.size() == text.size() && base::Utf16Length(text) <= kLongestText) return std::string(text);
    // The ellipsis is one unit, so 255 are left for the text. The result is at most 256 units, and
    // shortening it again changes nothing.
    std::string kept = base::TruncateUtf16(head, kLongestText - base::Utf16Length(kEllipsis));
    const std::size_t open = kept.rfind('<');
    const std::string_view tail = std::string_view(kept).substr(open == std::string::npos ? kept.size() : open);
    const std::string_view tag = "<sprite=";
    // The tail is an open tag if it is a beginning of "<sprite=", such as "<spr", or the whole of
    // that with digits alone after it, such as "<sprite=1". In "<sprite=12>" the closing bracket
    // ends the search, and the emoji stays.
    const bool opened =
        tag.starts_with(tail) ||
        (tail.starts_with(tag) && tail.find_first_not_of("0123456789", tag.size()) == std::string_view::npos);
    // Every string starts with an empty one, so without a '<' in the text opened is true while
    // open is npos. The test for an empty tail keeps resize from being called with that.
    if (!tail.empty() && opened) kept.resize(open);
    return kept + std::string(kEllipsis);
}

server::CustomWsManager& Chat() {
    return *shell::CustomGameEntry::Get<server::CustomWsManager>();
}

} // namespace

// Id 0 is never the player's own, even while the player's record has id 0 too. IsSelf reads the
// UserId member, which must stay declared before it.
ChatItemData::ChatItemData(const std::shared_ptr<server::ProtoChatData>& message)
    : UserId(message->user_id), Area(message->area), Head(message->head), HeadFrame(message->head_frame),
      Title(message->title), UserLevel(message->user_level), UserName(message->user_name), Content(message->content),
      Channel(message->channel), Helps(message->helps), IsSelf(UserId != 0 && UserId == server::Player().id),
      Delivery(message->delivery), NotSent(message->notSent) {}

// In place, so that an own message that is cut still shows how it fares: the chat reports that on the same record.
std::shared_ptr<server::ProtoChatData> ChatItem::Kept(const std::shared_ptr<server::ProtoChatData>& message) {
    const auto cut = [](std::string& text) {
        // Moving the short string in lets the long buffer go, where copying into it could keep the
        // old capacity, which Bytes counts. A text that already fits is not touched.
        if (std::string shortened = Shortened(text); shortened != text) text = std::move(shortened);
    };
    cut(message->content);
    cut(message->user_name);
    if (message->channel) cut(*message->channel);
    if (message->helps) cut(*message->helps);
    return message;
}

std::size_t ChatItem::Bytes(const server::ProtoChatData& message) {
    return sizeof message + message.content.capacity() + message.user_name.capacity() +
           message.channel.value_or("").capacity() + message.helps.value_or("").capacity() + message.notSent.capacity();
}

std::string ChatItem::NotSentText(std::string_view why) {
    // Any reason other than these three, an empty one included, gets the general text at the end.
    if (why == server::ChatRefusal::Offline) return "Not sent: the chat is offline.";
    if (why == server::ChatRefusal::TooFast) return "Not sent: too fast. Wait a moment.";
    if (why == server::ChatRefusal::Nobody) return "Not sent: the chat does not know you. Log in again.";
    return "Not sent: the chat turned it down.";
}

void ChatItem::ShowByData() {
    const bool own = _data.IsSelf;
    // Both sides are set at each draw, so a row drawn again for another speaker does not keep the
    // half it showed before.
    for (engine::Node* part : {_leftHeadGo.Get(), _leftContentGo.Get(), _leftBtn->GetNode()})
        part->SetActive(!own);
    for (engine::Node* part : {_rightHeadGo.Get(), _rightContentGo.Get(), _rightBtn->GetNode()})
        part->SetActive(own);
    _itemLayout->childAlignment = own ? engine::Alignment::TopRight : engine::Alignment::TopLeft;

    ui::SetAvatarHead(own ? _headRight : _head, _data.Head == 0 ? kDefaultAvatar : _data.Head);
    ui::SetAvatarHeadFrame(own ? _headFrameRight : _headFrame, _data.HeadFrame == 0 ? kDefaultAvatar : _data.HeadFrame);
    // The cut comes before EmojiOnly, whose added control characters would otherwise count towards
    // the 256 units.
    ui::SetText(own ? _chatTextRight : _chatText, EmojiOnly(Shortened(_data.Content)));
    ui::SetText(own ? _nameRight : _name, base::Replace(Shortened(_data.UserName), "\n", " "));
    using enum server::ProtoChatData::Delivery;
    ui::SetShown(_sendingRight, own && _data.Delivery == Sending);
    ui::SetShown(_notSentRight, own && _data.Delivery == NotSent);
    ui::SetText(_notSentRight, own && _data.Delivery == NotSent ? NotSentText(_data.NotSent) : "");
}

void ChatItem::ShowSpeaker() {
    OpenProfile(_data.UserId);
}

void EmojiItem::ShowByData() {
    ui::SetSpriteByPrefix(_head, _data.name);
}

void EmojiItem::Select(bool selected) {
    CommonItem::Select(selected);
    // Being selected is what types the emoji, so selecting a row from code adds its tag to the
    // input as well. Deselecting adds nothing, nor does a row outside a chat form.
    if (auto* room = selected ? GetComponentInParent<UIChatroomForm>() : nullptr) room->EditInputText(_data.index);
}

void UIChatroomForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    PrepareInput(m_Input_MsgInput);
    // Added here and not in OnOpen, where each opening would add the listener once more.
    m_Input_MsgInput->onValueChanged.Add({this, &UIChatroomForm::OnMsgChanged});
}

void UIChatroomForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Init has to come before Refresh: the history is clamped to _chatLimit, and at its starting
    // value of 0 none of it would be taken.
    Init();
    // Cleared before ShowNotes, so that a reopened chat does not call itself empty on the strength
    // of an earlier answer.
    _historyAnswered = false;
    Chat().TryAgain();
    ShowNotes();
    Refresh();
    // Text left in the input from before raises no change, so Send is set by hand.
    OnMsgChanged(m_Input_MsgInput->Text());
}

void UIChatroomForm::OnRegisterEvent() {
    Listen(startup::EventName::EVENT_GET_MSG, {this, &UIChatroomForm::HandleMsg});
    Listen(startup::EventName::EVENT_CHAT_CHANGED, {this, &UIChatroomForm::OnChatChanged});
}

// The rows in sight are drawn again, wherever the list stands.
void UIChatroomForm::OnChatChanged(const base::Any&) {
    // Until RefreshChatList has run, the list has not been given the function that draws its rows,
    // so there is nothing to redraw.
    if (_chatListShown) m_ItemList_Chat->SetCountInPlace(static_cast<int>(_crossWorldChatDataList.size()));
    ShowNotes();
}

// Without a history, an empty chat may only be one that cannot be reached.
void UIChatroomForm::ShowNotes() {
    ui::SetShown(m_Trans_ChatOffline, Chat().IsOffline());
    ui::SetShown(m_Trans_ChatEmpty, _historyAnswered && _crossWorldChatDataList.empty() && !Chat().IsOffline());
}

void UIChatroomForm::Init() {
    // The same number limits the typed text and the count of history messages that
    // GetCrossWorldSpeakData takes.
    m_Input_MsgInput->characterLimit = _chatLimit = Basic(BasicName::CHAT_MSG_MAX_LENGTH);
}

void UIChatroomForm::Refresh() {
    // The flag is not reset on opening, so the panel comes back as it was left if the same form is
    // opened again.
    ui::SetShown(m_Trans_EmojiBg, _isEmojiOpen);
    RefreshEmojiList();
    Chat().InitHistroy(
        {this,
         [this](const server::Records<server::ProtoChatData>& history) { GetCrossWorldSpeakData(history, true); }},
        {this, [this] {
             _historyAnswered = true;
             ShowNotes();
         }});
}

void UIChatroomForm::RefreshEmojiList() {
    std::vector<EmojiItemData> rows;
    for (const config::EmojiConfig* emoji : config::Tb().TbEmoji->DataList())
        rows.push_back({emoji->Index, emoji->Name});
    m_ItemList_Emoji->Show(rows, {}, -1, false);
}

void UIChatroomForm::GetCrossWorldSpeakData(const server::Records<server::ProtoChatData>& messages, bool isHistory) {
    if (isHistory) {
        _crossWorldChatDataList.clear();
        _keptBytes = 0;
        // Walking from the back turns the answer round, so that the list ends with its first
        // message. The clamp keeps the end within the records: with a limit of 50, a history of 3
        // gives 3, and a negative limit gives none.
        for (auto message = messages.rbegin();
             message != messages.rbegin() + std::clamp<std::ptrdiff_t>(_chatLimit, 0, std::ssize(messages));
             ++message) {
            _crossWorldChatDataList.push_back(ChatItem::Kept(*message));
            _keptBytes += ChatItem::Bytes(*_crossWorldChatDataList.back());
        }
    } else
        for (const Message& message : messages)
            AddToChatList(message);
    // Live messages have updated the list one by one in AddToChatList; a history, even an empty
    // one, needs it shown afresh.
    if (isHistory) RefreshChatList();
}

void UIChatroomForm::RefreshChatList() {
    _chatListShown = true;
    m_ItemList_Chat->Show<ChatItem>(static_cast<int>(_crossWorldChatDataList.size()), this,
                                    [this](ChatItem& row, int index) { DrawChatItem(row, index); });
    ShowNotes();
    MoveChatList();
}

void UIChatroomForm::AddToChatList(const Message& message) {
    _crossWorldChatDataList.push_back(ChatItem::Kept(message));
    _keptBytes += ChatItem::Bytes(*_crossWorldChatDataList.back());
    auto& kept = _crossWorldChatDataList;
    // Trimming starts at the 15,001st message or above 12 MiB and goes down to 10,000 and 8 MiB.
    // After a trim by count, at least 5,001 more messages must come before the next one by count,
    // so the full redraw stays rare.
    if (kept.size() > kKeptMessages + kKeptMessages / 2 || _keptBytes > kKeptBytes + kKeptBytes / 2) {
        auto first = kept.end();
        std::size_t bytes = 0;
        // Walks back from the newest and looks at the next message before taking it, so neither
        // bound is passed. first ends on the oldest one that stays.
        while (first != kept.begin() && std::distance(first, kept.end()) < std::ptrdiff_t{kKeptMessages} &&
               bytes + ChatItem::Bytes(**std::prev(first)) <= kKeptBytes)
            bytes += ChatItem::Bytes(**--first);
        kept.erase(kept.begin(), first);
        // The fresh sum also takes in what has changed on the records since they were first
        // counted, such as notSent.
        _keptBytes = bytes;
        return RefreshChatList();
    }
    if (!_chatListShown) return RefreshChatList();
    // The message is already in the list by now, as drawing the new row reads it by index.
    m_ItemList_Chat->AddInPlace(1);
    ShowNotes();
    MoveChatList();
}

void UIChatroomForm::DrawChatItem(ChatItem& row, int index) const {
    row.BindData(index, ui::CommonItemData::Create(ChatItemData(_crossWorldChatDataList.at(index))));
}

// The wait lets the new rows find their heights.
base::Task<> UIChatroomForm::MoveChatList() {
    // Ten messages within the 0.1 seconds cause one scroll. The flag is cleared right after the
    // wait, so a message that comes during the scroll starts another.
    if (_chatMoveWaiting) co_return;
    _chatMoveWaiting = true;
    co_await engine::Time::Delay(0.1f);
    _chatMoveWaiting = false;
    auto* view = m_ItemList_Chat->GetComponent<engine::ScrollView>();
    // A list shorter than its viewport has nothing to scroll.
    if (view->Content()->Size().y > view->Viewport()->Size().y) engine::Tween::ScrollVertical(view, 0, 0.3f);
}

void UIChatroomForm::HandleMsg(const base::Any& sender) {
    // A payload of another type and a null message both end up as null and are only logged.
    const Message message = sender.TryAs<Message>().value_or(nullptr);
    if (!message) return startup::Logger::Debug("Received empty data");
    GetCrossWorldSpeakData({message}, false);
}

void UIChatroomForm::EditInputText(int index) {
    m_Input_MsgInput->AppendPicture(EmojiTag(index));
}

void UIChatroomForm::OnSendMsg() {
    // A copy, since onSent clears the input and a reference to its text could change during the
    // send.
    const std::string text = m_Input_MsgInput->Text();
    if (text.empty()) return;
    if (startup::StringUtils::CheckStopWords(text)) {
        UIExtension::OpenTips("Please Do Not Input Sensitive Words!");
        return m_Input_MsgInput->SetText("");
    }
    const auto onSent = [this](const Message& message) {
        // Without a message the input keeps its text, so the player can send it again. Otherwise
        // the record joins the list here, and its later delivery shows through OnChatChanged.
        if (!message) return startup::Logger::Debug("ChatData Is Null");
        m_Input_MsgInput->SetText("");
        GetCrossWorldSpeakData({message}, false);
    };
    Chat().SendChatMsg(text, {this, onSent});
}

// An empty message is not sent, so Send stays grey until something is typed.
void UIChatroomForm::OnMsgChanged(const std::string& text) {
    shell::DataUtil::SetUIGray(m_Btn_sendMsg->GetNode(), text.empty());
}

void UIChatroomForm::Btn_sendMsgEvent() {
    OnSendMsg();
}

void UIChatroomForm::Btn_emojiEvent() {
    _isEmojiOpen = !_isEmojiOpen;
    ui::SetShown(m_Trans_EmojiBg, _isEmojiOpen);
}

void UIChatroomForm::Btn_closeEmojiEvent() {
    Btn_emojiEvent();
}

void UIChatroomForm::Btn_closeEvent() {
    Close();
}

} // namespace screens

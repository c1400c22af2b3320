/*
 * Fills the popups that list rewards and decides what happens when they close. The reward and
 * level-up popups store their opener's action in m_onClose and pass their list to ShowRewards,
 * which picks the growing or the scrolling panel; the shared OnClose then takes the action out and
 * runs it. Doubling by an ad moves that action out of the popup before closing it, so that it
 * waits for the server's reply. The floating form carries no action: it fits its grid to the list,
 * places itself at the given point and is then pushed back onto the canvas.
 */
#include "ui/forms/AwardForms.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Flow.h"
#include "platform/sdk/SDKManager.h"
#include "server/commands/WebApi.h"
#include "shell/constants/SoundId.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/display/KeepOnCanvas.h"
#include "ui/item/Creator.h"

namespace ui {

void RewardPopup::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // The member is emptied before the action runs, so an action that opens this popup again can
    // store a new one without losing it. After ClaimDoubled the member is already null and is
    // still called here, so this relies on an empty base::Action being callable.
    if (!isShutdown) std::exchange(m_onClose, nullptr)();
}

void RewardPopup::ShowRewards(const ItemPairs& rewards) {
    shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(shell::BusinessConstants::SoundId::Effect::GetReward);
    // Exactly 16 rewards still fit the growing panel; the 17th brings in the scrolling one. The
    // same flag must choose both the panel and its list, or the rewards would go into the hidden
    // one.
    const bool scrolls = std::ssize(rewards) > m_FixedItemCount;
    SetShown(m_Trans_FixedHeight, scrolls);
    SetShown(m_Trans_DynHeight, !scrolls);
    Creator::CreateDefaultItemList(rewards, scrolls ? m_ItemList_Common : m_ItemList_DynCommon);
}

void RewardPopup::RejectUserData(const std::string& logName) {
    startup::Logger::Error(logName + ":OnOpen:uiFormdata.UserData is not List<(int itemId, int itemCount)>");
    Close();
}

void UIAwardForm::OnOpen(const base::Any& userData) {
    RewardPopup::OnOpen(userData);
    const auto data = UserData<Data>();
    data ? ShowView(*data) : RejectUserData("UIAwardForm");
}

void UIAwardForm::ShowView(const Data& data) {
    m_onClose = data.OnCloseAction;
    // Default shows its title and the ripple, Win its title, the ripple and the buttons, Lose its
    // title and the buttons without the ripple.
    SetShown(m_Rect_TitleDefault, data.ETitleType == ETitleType::Default);
    SetShown(m_Rect_TitleWin, data.ETitleType == ETitleType::Win);
    SetShown(m_Rect_TitleLose, data.ETitleType == ETitleType::Lose);
    SetShown(m_Trans_Ripple, data.ETitleType != ETitleType::Lose);
    // The prompt is set in both panels, because ShowRewards chooses between them only afterwards.
    const bool buttons = data.ETitleType != ETitleType::Default;
    SetShown(m_Btn_Submit, buttons);
    SetShown(m_Btn_Cancel, buttons);
    // Collect and Double it say what a tap does; a prompt over them would tell of a third way.
    for (engine::Node* panel : {m_Trans_DynHeight, m_Trans_FixedHeight})
        SetShown(panel->FindDescendant("Prompt"), !buttons);
    ShowRewards(data.ItemDataList);
}

void UIAwardForm::Btn_SubmitEvent() {
    // The last callback only shows a tip, so the popup stays open and the player can still try
    // again or collect.
    shell::CustomGameEntry::SDKManager()->SDK()->PlayAd(0, {Showing(), this, &UIAwardForm::ClaimDoubled}, [] {
        UIExtension::OpenTips("You must watch the ad to receive the reward");
    });
}

// The plain collect: closing runs m_onClose through OnClose, and no request is sent from here.
void UIAwardForm::Btn_CancelEvent() {
    Close();
}

void UIAwardForm::ClaimDoubled() {
    // From here on the doubled reward's popup does what this one's close would have done; or, if there is none, the
    // reply itself. That is to leave the battle after a run, and nothing in the hall, where a kept result shows.
    const base::Action<> then = std::exchange(m_onClose, nullptr);
    SetShown(m_Btn_Submit, false);
    // The action has to be out of m_onClose by now, or OnClose would run it before the doubled
    // reward has come.
    Close();
    // Both callbacks hold their own copy of the action and not the popup, which is closing while
    // the request is under way. A failed request runs the action too, so the player is not left
    // waiting.
    server::Api().chapter_statement_award_multiply(
        true,
        [then](const base::Json& awards) {
            if (!shell::DataUtil::OpenUIAward(awards, then)) then();
        },
        [then] { then(); });
}

void UIUpgradeForm::OnOpen(const base::Any& userData) {
    RewardPopup::OnOpen(userData);
    const auto data = UserData<Data>();
    if (!data) return RejectUserData("UIUpgrade");
    OpenEffect();
    ShowView(*data);
}

void UIUpgradeForm::OpenEffect() {
    _sgp->Play("enter", false);
}

void UIUpgradeForm::ShowView(const Data& data) {
    m_onClose = data.OnCloseAction;
    SetText(m_TxtM_Level, data.Level);
    ShowRewards(data.ItemDataList);
}

void UIAwardFloatForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    PopupNeedAutoMask = false;
    IsShowAnim = false;
    // Read once here, because OnOpen overwrites the grid's columns; read there, the limit would
    // shrink to that of the shortest list shown so far.
    m_mostColumns = m_ItemList_Award->GetComponent<engine::GridLayout>()->columns;
}

void UIAwardFloatForm::OnOpen(const base::Any& userData) {
    constexpr float kOffsetY = 65;
    UIFixBaseForm::OnOpen(userData);
    const auto data = UserData<AwardFloatData>();
    if (!data) return;

    const auto& [rewards, position] = *data;
    // The point is set first and read back as a local position, so that the lift of 65 is in the
    // parent's units. The depth is flattened to 0.
    m_Trans_label->SetPosition(position);
    const base::Vec3 local = m_Trans_label->LocalPosition();
    m_Trans_label->SetLocalPosition({local.x, local.y + kOffsetY, 0});
    // A short list gets a box of its own width.
    const int columns = std::clamp(static_cast<int>(rewards.size()), 1, m_mostColumns);
    // With 5 columns in the layout, 3 rewards give 3 columns and 8 give 5. An empty list still
    // gives 1, as a grid needs a column.
    m_ItemList_Award->GetComponent<engine::GridLayout>()->columns = columns;
    Creator::CreateDefaultItemList(rewards, m_ItemList_Award);
    // Comes last, since the columns and the list decide how much room the box needs.
    OnOpenComplete();
}

void UIAwardFloatForm::OnOpenComplete() {
    // Clear of the edge, where it would look cut off.
    constexpr float kRoomFromTheEdge = 16;
    KeepOnCanvas(*m_Trans_label, {1, 1}, kRoomFromTheEdge);
}

void UIAwardFloatForm::Btn_bgEvent() {
    Close();
}

void UIGetAwardForm::Btn_BgEvent() {
    Close();
}

} // namespace ui

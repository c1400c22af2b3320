/*
 * Runs the list of coming features with their rewards and the banner that announces a feature as
 * it opens. The list form sorts the features, turns each into row data with a status, and sends
 * taps on a row or on its reward icon down one path, which claims the reward or tells why it
 * can't. The banner grows in, flies its icon to the feature's button, refreshes the hall's buttons
 * and badges, and closes. Closing refreshes them again, so a banner cut short has the same result.
 * The form saves its starting layout once and restores it on each opening.
 */
#include "screens/hall/FeatureForms.h"

#include "config/content/TaskTables.h"
#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "framework/ui/UIForm.h"
#include "playerdata/progress/TaskServerData.h"
#include "server/commands/WebApi.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"
#include "ui/item/ItemMono.h"
#include "ui/widgets/FunctionShowButton.h"
#include "ui/widgets/RedDotItem.h"

namespace screens {
namespace {

using engine::Tween;
using server::FunctionShowManager;
using ui::UIExtension::OpenTips;
using Status = UIFunctionPreviewItemData::FunctionPreviewStatus;

// Running tweens are stopped first, or they would go on changing the scale set here. The node is
// switched on because a finished flight leaves the icon inactive.
void Collapse(engine::Node* node) {
    Tween::KillAllOf(node);
    node->SetLocalScale(0);
    node->SetActive(true);
}

void GrowIn(engine::Node* node) {
    Collapse(node);
    Tween::Scale(node, 1, 0.2f).SetDelay(0.5f).SetEase(engine::Ease::Linear);
}

} // namespace

void UIFunctionPreviewItemData::SetData(const config::FunctionShowConfig& feature) {
    FunctionShowConfig = &feature;
    Title = feature.Name;
    Desc = feature.UnlockDescribe;
    TaskConfig = &config::Tb().TbTask->Get(feature.TaskId);
    // These rewards are filed as rows of the sign-in task.
    const auto claims = server::Block<playerdata::TaskServerData>().GetTaskByTaskType(playerdata::ETaskType::SignIn);
    // The condition is tested first, so a claim counts only once the feature is reached. With no
    // claim record for the task type, a reached feature is Unlocked.
    if (!FunctionShowManager::CheckIsReachCondition(feature))
        status = Status::Locked;
    else
        status =
            claims && std::ranges::count(claims->total_done, feature.TaskId) ? Status::AwardDone : Status::Unlocked;

    ui::ItemOptions marks{.ItemRedDot = status == Status::Unlocked,
                          .IsShowLock = status == Status::Locked,
                          .IsAwardDone = status == Status::AwardDone};
    // The icon takes its own tap only while there is something to claim.
    if (status == Status::Unlocked) marks.CustomAction = _getAwardAction;
    ItemMonoData = {TaskConfig->ItemId1, TaskConfig->Amount1, std::move(marks)};
}

void UIFunctionPreviewItem::ShowByData() {
    ui::SetText(m_Title, _data.Title);
    // What unlocks a feature says nothing once it is open: the row says then what the feature is.
    ui::SetText(m_Desc, _data.status == Status::Locked ? _data.FunctionShowConfig->UnlockCondition : _data.Desc);
    ui::SetSpriteByPrefix(Icon, _data.FunctionShowConfig->UnlockIcon);
    m_ItemMono->Init(ui::Creator::Create(_data.ItemMonoData));
}

void UIFunctionPreviewForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
}

void UIFunctionPreviewForm::Refresh() {
    GenerateFunctionShowConfigs();
    ApplyItemList();
}

void UIFunctionPreviewForm::GenerateFunctionShowConfigs() {
    _functionShowConfigs = FunctionShowManager::GetFunctionShowForeList();
    // Features with the same UnlockValue keep the order in which the manager gave them.
    std::ranges::stable_sort(_functionShowConfigs, {}, &config::FunctionShowConfig::UnlockValue);
}

void UIFunctionPreviewForm::ApplyItemList() {
    std::vector<UIFunctionPreviewItemData> rows(_functionShowConfigs.size());
    for (int index = 0; index < std::ssize(rows); ++index) {
        // The index fits both _functionShowConfigs and the rows of m_ItemList, because the rows
        // are built in the same order. The action is set first, since SetData copies it into the
        // icon's data.
        rows[index]._getAwardAction = {
            this, [this, index](int, bool selected, ui::CommonItem*) { OnGetAwardByAwardIcon(index, selected); }};
        rows[index].SetData(*_functionShowConfigs[index]);
    }
    m_ItemList->Show(rows, {this, &UIFunctionPreviewForm::OnGetAward});
}

void UIFunctionPreviewForm::OnGetAward(int index) {
    HandleWithPreiviewItemData(m_ItemList->GetData(index)->GetData<UIFunctionPreviewItemData>());
}

void UIFunctionPreviewForm::OnGetAwardByAwardIcon(int index, bool selected) {
    // Tapping a selected icon again may deselect it, and that must not claim.
    if (selected) OnGetAward(index);
}

void UIFunctionPreviewForm::HandleWithPreiviewItemData(const UIFunctionPreviewItemData& data) {
    if (data.status == Status::AwardDone) return OpenTips("Reward Already Claimed");
    if (data.status == Status::Locked) return OpenTips(data.FunctionShowConfig->UnlockCondition);
    // The refresh is bound to this showing of the form, while the award window opens from the
    // reply without that tie. Refreshing rebuilds the rows, so the claimed one changes its status.
    const base::Action<> refresh{Showing(), this, &UIFunctionPreviewForm::Refresh};
    server::Api().task_done(data.TaskConfig->Id, [refresh](const base::Json& awards) {
        shell::DataUtil::OpenUIAward(awards);
        refresh();
    });
}

void UIFunctionPreviewForm::Btn_CloseEvent() {
    Close();
}

void UIFunctionUnlockForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Home position and alphas are read once, before the first flight. Read at each opening, they
    // would be what the last flight left: a moved icon and a faded backdrop.
    m_iconHome = ImgIcon->LocalPosition();
    for (const char* name : {"Shade", "Rays"})
        if (engine::Node* part = GetNode()->FindDescendant(name))
            for (engine::Graphic* graphic : part->GetComponentsInChildren<engine::Graphic>())
                m_backdrop.emplace_back(graphic, graphic->Alpha());
}

void UIFunctionUnlockForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _func = UserData<std::string>().value_or("");
    const config::FunctionShowConfig* feature = config::Tb().TbFunctionShow->GetOrDefault(_func);
    // A key without a row closes the form before any animation starts.
    if (!feature) return Close();
    ui::SetText(m_TxtM_Desc, feature->Name);
    ui::SetSpriteByPrefix(m_Img_Icon, feature->UnlockIcon);
    for (const auto& [graphic, alpha] : m_backdrop) {
        if (!graphic) continue;
        // A fade still running from the last showing would pull the alpha down again after it is
        // restored.
        Tween::KillAllOf(graphic.Get());
        graphic->SetAlpha(alpha);
    }
    GrowIn(m_Img_Title->GetNode());
    GrowIn(m_DescTransform);
    // A feature within another flies to its parent's button, while _func still names the feature
    // itself for OpenButtons.
    Fly(Showing(), feature->ParentFunc.empty() ? _func : feature->ParentFunc);
}

// The target is taken by value because the coroutine runs on after OnOpen has returned and its
// temporary string is gone.
base::Task<> UIFunctionUnlockForm::Fly(base::Owner /*showing*/, std::string targetFeature) {
    Collapse(ImgIcon);
    ImgIcon->SetLocalPosition(m_iconHome);
    // The icon is full grown after 0.4 s and rests for 1 s, so the flight begins at about 1.4 s.
    // Title and text are done growing at 0.7 s.
    co_await Tween::Scale(ImgIcon, 1.5f, 0.2f).SetDelay(0.2f).Wait();
    co_await engine::Time::Delay(1);

    // Asked for only now: an entry that has just appeared needs a frame to find its place in the column.
    ui::FunctionShowButton* found = nullptr;
    const base::Vec3 target = server::Hall().FunctionShowManager().GetFunctionShowBtnPos(targetFeature, &found);
    // The button may be destroyed during the waits below, so it is held by a reference that can be
    // tested afterwards. The target point is read once, and the flight does not follow a button
    // that moves.
    const base::Ref<ui::FunctionShowButton> button = found;
    // The banner makes way, so that the icon flies alone over the hall: left behind, its rays stood round nothing while
    // the icon crossed what lay under the banner.
    constexpr float kMakeWaySeconds = 0.25f;
    for (engine::Node* part : {m_Img_Title->GetNode(), m_DescTransform.Get()}) {
        Tween::KillAllOf(part);
        Tween::Scale(part, 0, kMakeWaySeconds);
    }
    for (const auto& [graphic, alpha] : m_backdrop)
        if (graphic) Tween::Fade(graphic.Get(), 0, kMakeWaySeconds);
    Tween::Scale(ImgIcon, 1, 0.5f);
    co_await Tween::Move(ImgIcon, target, 0.5f).Wait();
    ImgIcon->SetActive(false);
    co_await engine::Time::Delay(0.5f);
    if (button) button->Refresh();
    OpenButtons(_func);
    Close();
}

// The player has been told: the buttons and badges in sight of the feature, and of those within it, open.
void UIFunctionUnlockForm::OpenButtons(const std::string& feature) {
    // The manager is told before the refreshes, so that buttons and badges redraw with the feature
    // already announced.
    server::Hall().FunctionShowManager().Announced(feature);
    for (const ui::EUIGroupName group : {ui::EUIGroupName::Panel, ui::EUIGroupName::TopBar})
        for (framework::UIForm* form : ui::UIExtension::GetAllUIFormsByGroupName(group)) {
            // Entries tied to no feature are passed over, as an announcement changes nothing for
            // them.
            for (ui::FunctionShowButton* entry : form->GetNode()->GetComponentsInChildren<ui::FunctionShowButton>(true))
                if (entry->m_FunctionShowFunc != server::EFunctionShowFunc::None) entry->Refresh();
            for (ui::RedDotItem* badge : form->GetNode()->GetComponentsInChildren<ui::RedDotItem>(true))
                if (badge->m_FunctionShowFunc != server::EFunctionShowFunc::None) badge->OnRedDotRefresh();
        }
}

void UIFunctionUnlockForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // On shutdown the hall is going too, so there is nothing to refresh and no guide to open.
    if (isShutdown) return;
    // Cut short, the banner still counts as told.
    OpenButtons(_func);
    if (_func == "equipment") ui::UIExtension::OpenUI(ui::EUIFormId::UIGemGuideForm, nullptr, true);
    if (_func == "spirit") ui::UIExtension::OpenUI(ui::EUIFormId::UISpriteGuideForm, nullptr, true);
}

} // namespace screens

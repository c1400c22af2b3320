/*
 * Opens, finds and closes forms by translating a form id into its catalogue entry, then an asset
 * name, which the framework's UI manager works with. OpenUI asks the queue first and parks a
 * refused request there; the other openers go straight to OpenUIForm, which settles duplicates,
 * makes room among the panels and shows the spinner. Toasts, the shared wait sign and the notice
 * of packs set aside are built on top and keep their memory in one State. Changes to the wait
 * holders are followed by UpdateWaitSign, which brings the sign on screen in line with them.
 */
#include "ui/UIExtension.h"

#include "base/Context.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/window/Screen.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIHelpers.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/ProcedureUpdateResources.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerInfo.h"
#include "ui/form/OpenQueue.h"
#include "ui/form/UIBaseForm.h"
#include "ui/form/UIRoot.h"
#include "ui/forms/LoadingForms.h"
#include "ui/overlay/DepthSortedRoot.h"
#include "ui/params/SelectItemFormData.h"

#include <deque>

namespace ui::UIExtension {
namespace {

using startup::Logger;

constexpr int kLoadPriority = 50;

// Enough for a burst of refusals; past it a toast is dropped, as one that comes later would be gone by its turn.
constexpr std::size_t kMaxWaitingToasts = 8;
constexpr std::string_view kAssetsHolder = "assets";

// One instance serves the whole application through base::Static, so what it holds outlives the
// screens and has to be cleared on purpose, as ForgetWaitingToasts and EndWaitsOfTheLogin do.
struct State {
    int m_UILoadingFormId = 0;
    // Zero means that no sign is open or on its way. WaitSignClosed and BringBackWaitSign rely on
    // that.
    int m_UILoadingOneFormId = 0;
    base::Action<EUIFormId> _UITopBarAction;
    std::vector<std::pair<std::string, std::string>> waitHolders; // name and words, the latest to hold last
    std::deque<std::shared_ptr<TipsParams>> waitingToasts;
    std::vector<std::string> toastsForTheNextScreen;
    // The player has not yet answered the notice of packs set aside, which a screen that closes every form took away
    // or a dialog already open kept from opening.
    bool setAsideUnread = false;
};

// A form counts from the moment it is requested: between the request and the end of loading, only
// the first test can see it.
bool OpenOrLoading(EUIFormId uiFormId) {
    const std::string assetName = GetAssetNameByUiFormId(uiFormId);
    return UIManager().IsLoadingUIForm(assetName) || UIManager().HasUIForm(assetName);
}

// Shows the sign as its holders have it: opens it, gives it the words or closes it.
void UpdateWaitSign() {
    State& state = base::Static<State>();
    if (state.waitHolders.empty()) {
        // The id is zeroed before the close begins. If sign 7 reports its close only after a new
        // hold has opened sign 8, the 7 no longer matches and the new sign is left alone.
        UIManager().CloseUIForm(std::exchange(state.m_UILoadingOneFormId, 0));
        return;
    }
    if (auto* sign = dynamic_cast<UILoadingOneForm*>(GetUI(EUIFormId::UILoadingOneForm)))
        return sign->ShowWords(WaitSignWords());
    // A sign still loading cannot be given words yet, and the request below carries none.
    // WaitSignWords has the current ones whenever they are asked for.
    if (UIManager().IsLoadingUIForm(GetAssetNameByUiFormId(EUIFormId::UILoadingOneForm))) return;
    state.m_UILoadingOneFormId =
        OpenUIForm(EUIFormId::UILoadingOneForm, ConstantUI::GetUIFormInfo(EUIFormId::UILoadingOneForm), FormData());
}

// Packs set aside together are told of in one notice, which comes back until it has been answered.
void TellOfUntoldPacks() {
    State& state = base::Static<State>();
    // An empty answer leaves the flag as it was, so a notice that went unread earlier is still
    // shown again.
    if (!startup::GameEntry::Resource()->TakeSetAside().empty()) state.setAsideUnread = true;
    if (!state.setAsideUnread) return;
    const DialogAction read = [] { base::Static<State>().setAsideUnread = false; };
    // The same action goes to the button and to the background, so either way of answering clears
    // the flag. If the dialog does not open or is taken away, neither runs and the next call tries
    // again.
    OpenCommonDialog(startup::kSetAsideNotice, read, {}, false, 0, {}, true, false, "OK", "Cancel", read);
}

// In the next frame, once whatever closed it has done so: a screen that closes every form opens its own after.
base::Task<> BringBackWaitSign() {
    co_await engine::Time::NextFrame();
    // Looks at the id again after the frame, as another hold may have opened a sign meanwhile. If
    // every holder has let go by then, UpdateWaitSign opens nothing.
    if (base::Static<State>().m_UILoadingOneFormId == 0) UpdateWaitSign();
}

framework::UIGroup* GroupOf(EUIGroupName group) {
    return UIManager().GetUIGroup(base::EnumName(group));
}

framework::UIForm* FindForm(EUIFormId uiFormId, const std::string& uiGroupName) {
    const std::string assetName = GetAssetNameByUiFormId(uiFormId);
    // An id without a catalogue entry has no asset name and is answered as not found, as is an
    // unknown group below.
    if (assetName.empty()) return nullptr;
    if (uiGroupName.empty()) return UIManager().GetUIForm(assetName);
    const framework::UIGroup* group = UIManager().GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(assetName) : nullptr;
}

// The Panel group holds the hall and one screen over it: a further screen takes that one's place.
void MakeRoomAmongPanels(const std::string& assetName) {
    const framework::UIGroup* panels = GroupOf(EUIGroupName::Panel);
    // With only the hall open the count is 1 and nothing closes; with a screen over it the count
    // is 2 and that screen goes. If the front panel is itself the one asked for, it stays, to be
    // refocused by OpenUIForm.
    if (panels && panels->UIFormCount() >= 2 && panels->CurrentUIForm()->UIFormAssetName() != assetName)
        CloseUIWithUIGroup(panels->Name());
}

void ShowSpinner(const UIFormData& data) {
    if (data.IsPreloadOpen || std::ranges::count(NotShowUILoadingFormIds, data.EUIFormId)) return;
    // The id is copied into the callback because the form data may be gone by the time the
    // callback is called.
    if (auto* root = TolvUIInitRootForm()) root->OpenLoadingUI([id = data.EUIFormId] { CloseUI(id); });
}

// Goes past the queue: what is opened this way never waits, and is not kept for later if it cannot
// open.
int OpenNow(EUIFormId uiFormId, base::Any userData) {
    return OpenUIForm(uiFormId, ConstantUI::GetUIFormInfo(uiFormId), FormData(std::move(userData)));
}

// `serialId` is written only when a request is made. If the form is already loading or available,
// the early return keeps the id of that opening, by which it can still be closed.
void OpenLoading(EUIFormId uiFormId, std::shared_ptr<startup::MessengerInfo> info, int& serialId) {
    const UIBaseForm* open = GetUI(uiFormId);
    if (UIManager().IsLoadingUIForm(GetAssetNameByUiFormId(uiFormId)) || (open && open->Available())) return;
    serialId = OpenNow(uiFormId, std::move(info));
}

// The node is made once, under the instance root, and found by its name from then on. Each call
// also activates it, so asking for a root that was hidden shows it again.
template <class Root>
Root* RootNamed(const char* name) {
    engine::Node* node = GetInstanceRoot()->Find(name);
    if (!node) {
        node = engine::Node::Create(name, GetInstanceRoot());
        node->Stretch();
    }
    node->SetActive(true);
    return node->GetOrAddComponent<Root>();
}

} // namespace

int OpenUI(EUIFormId uiFormId, UIFormDataPtr userData, bool needQueue, EUIFormId openAtUIFormId) {
    if (CheckUiCanOpen(uiFormId, needQueue, openAtUIFormId))
        return OpenUIForm(uiFormId, ConstantUI::GetUIFormInfo(uiFormId), std::move(userData));
    // The conditions are stored with the request, as the queue has to test them again each time it
    // looks for a form to open.
    AddToWaitOpenDic(uiFormId, std::move(userData), needQueue, openAtUIFormId);
    return 0;
}

int OpenUIForm(EUIFormId uiFormId, const UIFormInfo* info, UIFormDataPtr userData) {
    if (!info) {
        Logger::Warning("Can not load UI from data table.");
        return 0;
    }
    const std::string assetName = GetAssetNameByUiFormInfo(*info);
    // Forms that allow several instances skip this whole block, so each request for them opens
    // another one.
    if (!info->AllowMultiInstance) {
        // Must come before room is made: a repeated request for a panel still loading would
        // otherwise close the screen in front for nothing.
        if (UIManager().IsLoadingUIForm(assetName)) return 0;
        // Must come before the search for an open form. Asking for the hall while another screen
        // covers it first closes that screen and then refocuses the hall.
        if (info->UIGroupName == EUIGroupName::Panel) MakeRoomAmongPanels(assetName);
        if (framework::UIForm* open = UIManager().GetUIForm(assetName)) {
            // The data is passed on as it came: it may be null, and the form id has not been
            // written into it.
            UIManager().RefocusUIForm(open, userData);
            return 0;
        }
    }

    Logger::Debug<framework::UIComponent>("OpenUIForm: " + assetName);
    if (!userData) userData = FormData();
    // Written into the caller's own object, so one object shared by two openings would end up with
    // the later id. ShowSpinner reads the id and therefore comes after.
    userData->EUIFormId = uiFormId;
    ShowSpinner(*userData);
    const int serialId = UIManager().OpenUIForm(assetName, base::EnumName(info->UIGroupName), kLoadPriority,
                                                info->PauseCoveredUIForm, userData);
    // Told here rather than in OpenUI, so that the queue also learns of forms that were opened
    // without asking it.
    base::Static<OpenQueue>().NoteOpening(serialId, info->UIGroupName);
    return serialId;
}

base::Task<UIBaseForm*> OpenUIAsync(EUIFormId uiFormId, UIFormDataPtr userData) {
    const framework::UIForm* form = co_await startup::AwaitableExtensions::OpenUIFormAsync(uiFormId, userData);
    // Null also stands for a form whose logic is not a UIBaseForm.
    co_return form ? dynamic_cast<UIBaseForm*>(form->Logic()) : nullptr;
}

UIBaseForm* GetUI(EUIFormId uiFormId, const std::string& uiGroupName) {
    const framework::UIForm* form = FindForm(uiFormId, uiGroupName);
    return form ? dynamic_cast<UIBaseForm*>(form->Logic()) : nullptr;
}

bool HasUIForm(EUIFormId uiFormId, const std::string& uiGroupName) {
    return FindForm(uiFormId, uiGroupName) != nullptr;
}

std::vector<framework::UIForm*> GetAllUIFormsByGroupName(EUIGroupName group) {
    const framework::UIGroup* found = GroupOf(group);
    return found ? found->GetAllUIForms() : std::vector<framework::UIForm*>{};
}

engine::Node* GetUIGroupRootTransform(EUIGroupName group) {
    const framework::UIGroup* found = GroupOf(group);
    return found ? found->Helper()->GetNode() : nullptr;
}

std::string GetAssetNameByUiFormInfo(const UIFormInfo& info) {
    namespace paths = startup::AssetUtility::UI;
    switch (info.FormType) {
    case EUIFormType::MainForm: return paths::GetUIFormAsset(info);
    case EUIFormType::SubForm: return paths::GetUISubFormAsset(info);
    case EUIFormType::ComSubForm: return paths::GetUIComSubFormAsset(info);
    }
    // Reached only by a value outside the three types. FindForm takes the empty name as not found.
    return {};
}

std::string GetAssetNameByUiFormId(EUIFormId uiFormId) {
    const UIFormInfo* info = ConstantUI::GetUIFormInfo(uiFormId);
    return info ? GetAssetNameByUiFormInfo(*info) : std::string();
}

void CloseUI(EUIFormId uiFormId) {
    if (framework::UIForm* form = FindForm(uiFormId, {})) return UIManager().CloseUIForm(form);
    Logger::Warning<framework::UIComponent>(" can not close ui form uiFormId :" + base::EnumName(uiFormId) + " ");
}

void CloseUIForm(UIBaseForm* form) {
    if (form && form->GetUIForm()) UIManager().CloseUIForm(form->GetUIForm());
}

void OpenTips(const std::string& content, bool isError, TipsType tipsType) {
    const auto tips = base::Acquire<TipsParams>();
    tips->Content = content;
    tips->IsError = isError;
    tips->TipsType = tipsType;
    auto& waiting = base::Static<State>().waitingToasts;
    // The same words twice in a row say nothing more.
    if (std::ranges::any_of(waiting, [&](const auto& each) { return each->Content == content; })) return;
    if (waiting.size() >= kMaxWaitingToasts) return Logger::Warning("A toast is dropped, as too many wait: " + content);
    waiting.push_back(tips);
    // Even with nothing in the way a toast passes through the list, which keeps the order: the one
    // shown is the oldest, not necessarily the one just added.
    ShowNextToast();
}

void ShowNextToast() {
    auto& waiting = base::Static<State>().waitingToasts;
    // Forms still loading block as well. Of two toasts requested in the same frame, the first is
    // on its way when the second arrives, so the second stays in the list.
    if (waiting.empty() || OpenOrLoading(EUIFormId::UITipsForm) || OpenOrLoading(EUIFormId::UIDialogForm)) return;
    const std::shared_ptr<TipsParams> next = waiting.front();
    // Taken off before the opening, so that a call arriving here in the middle of it cannot show
    // the same toast twice.
    waiting.pop_front();
    OpenUI(EUIFormId::UITipsForm, FormData(next));
}

void DropWaitingToasts() {
    auto& state = base::Static<State>();
    state.waitingToasts.clear();
    // The list has to be cleared before this loop, because OpenTips puts the kept words into that
    // same list. The exchange empties the kept ones at once, so they go up over one screen only.
    for (const std::string& content : std::exchange(state.toastsForTheNextScreen, {}))
        OpenTips(content);
}

void ForgetWaitingToasts() {
    auto& state = base::Static<State>();
    state.waitingToasts.clear();
    state.toastsForTheNextScreen.clear();
}

void OpenTipsOverTheNextScreen(const std::string& content) {
    auto& kept = base::Static<State>().toastsForTheNextScreen;
    // The limit is that of the waiting list, so everything kept fits once DropWaitingToasts has
    // cleared it. Repeats and anything past the limit are left out without a log line.
    if (std::ranges::find(kept, content) == kept.end() && kept.size() < kMaxWaitingToasts) kept.push_back(content);
}

void OpenTipsForNavigateToRecharge() {
    OpenCommonDialog(
        "Not enough diamonds. Go to the store to top up?", [] { OpenUI(EUIFormId::UIStoreForm); }, {}, false, 0, {},
        true, true, "Top Up", "Cancel");
}

void OpenCommonDialog(std::shared_ptr<DialogParams> params) {
    OpenNow(EUIFormId::UIDialogForm, std::move(params));
}

void OpenCommonDialog(const std::string& message, DialogAction confirmCallback, DialogAction cancelCallBack,
                      bool isShowCost, int cost, const std::string& costIcon, bool showConfirmBtn, bool showCancelBtn,
                      const std::string& confirmText, const std::string& cancelText, DialogAction maskCloseCallBack,
                      bool isCanBgClose) {
    const auto params = std::make_shared<DialogParams>();
    params->Message = message;
    params->ConfirmText = confirmText;
    params->CancelText = cancelText;
    params->OnClickConfirm = std::move(confirmCallback);
    params->OnClickCancel = std::move(cancelCallBack);
    params->OnClickBackground = std::move(maskCloseCallBack);
    params->IsShowConfirmBtn = showConfirmBtn;
    params->IsShowCancelBtn = showCancelBtn;
    params->isShowCotItem = isShowCost;
    params->CostItemCount = cost;
    params->CostItemIcon = costIcon;
    params->BgCanCloseView = isCanBgClose;
    OpenCommonDialog(params);
}

void OpenNotice(const std::string& message) {
    OpenCommonDialog(message, {}, {}, false, 0, {}, true, false, "OK");
}

void QueueNotice(const std::string& message) {
    // Filled in by hand because OpenCommonDialog leads to OpenNow, which passes the queue by. The
    // `true` in the OpenUI call below is what makes the notice wait its turn.
    const auto notice = std::make_shared<DialogParams>();
    notice->Message = message;
    notice->ConfirmText = "OK";
    notice->IsShowCancelBtn = false;
    notice->BgCanCloseView = true;
    OpenUI(EUIFormId::UIDialogForm, FormData(notice), true);
}

void TellOfPacksSetAside() {
    startup::GameEntry::Event()->Subscribe<framework::ResourceSetAsideEventArgs>(&TellOfUntoldPacks);
    // Covers the packs set aside before the subscription, for which no event will come any more.
    TellOfUntoldPacks();
}

void OpenSelectItemDialog(int totalCount, int itemId, int consumeItemId, int singleConsume,
                          base::Action<int> confirmCallback, const std::string& description, bool selectMaxCount,
                          const std::string& iconUrl, const std::string& title,
                          base::Action<int, const std::string&> valueChangeCallback) {
    OpenNow(EUIFormId::UISelectItemForm,
            SelectItemFormData{totalCount, itemId, consumeItemId, singleConsume, std::move(confirmCallback),
                               std::move(valueChangeCallback), iconUrl, description, title, selectMaxCount});
}

void OpenUILoadingForm() {
    OpenLoading(EUIFormId::UILoadingForm, base::Acquire<startup::MessengerInfo>(),
                base::Static<State>().m_UILoadingFormId);
}

void CloseUILoadingForm() {
    const int serialId = base::Static<State>().m_UILoadingFormId;
    Logger::Info(
        fmt::format("UILoadingFormId：{}    {}", serialId, UIManager().HasUIForm(serialId) ? "True" : "False"));
    UIManager().CloseUIForm(serialId);
}

void HoldWaitSign(std::string_view holder, std::string words) {
    auto& holders = base::Static<State>().waitHolders;
    const auto held = std::ranges::find(holders, holder, [](const auto& each) { return std::string_view(each.first); });
    if (held != holders.end())
        held->second = std::move(words);
    else
        holders.emplace_back(holder, std::move(words));
    UpdateWaitSign();
}

void ReleaseWaitSign(std::string_view holder) {
    auto& holders = base::Static<State>().waitHolders;
    // Releasing a name that holds nothing changes nothing. If others still hold, the sign stays
    // and goes back to the words of the last one left.
    if (std::erase_if(holders, [&](const auto& each) { return each.first == holder; }) != 0) UpdateWaitSign();
}

void EndWaitsOfTheLogin() {
    auto& holders = base::Static<State>().waitHolders;
    if (std::erase_if(holders, [](const auto& each) { return each.first != kAssetsHolder; }) != 0) UpdateWaitSign();
}

void WaitSignClosed(int serialId) {
    State& state = base::Static<State>();
    // The sign's own close forgets the form first.
    if (serialId != state.m_UILoadingOneFormId) return;
    // Has to be zero before the sign is brought back, as BringBackWaitSign opens one only when no
    // id is stored.
    state.m_UILoadingOneFormId = 0;
    if (!state.waitHolders.empty()) BringBackWaitSign();
}

bool WaitSignHeld() {
    return !base::Static<State>().waitHolders.empty();
}

const std::string& WaitSignWords() {
    static const std::string none;
    const auto& holders = base::Static<State>().waitHolders;
    // The reference points into the list of holders and is good only until that list changes, so a
    // caller that keeps the words needs a copy. The static empty string gives the other case
    // something lasting to refer to.
    return holders.empty() ? none : holders.back().second;
}

void OpenUILoadingOneForm(int /*timeOut*/, base::Action<> /*onTimeOut*/, const std::string& words) {
    // All downloads share this one name and holds are not counted: a single CloseUILoadingOneForm
    // ends the hold, however many calls came before it.
    HoldWaitSign(kAssetsHolder, words);
}

void CloseUILoadingOneForm() {
    ReleaseWaitSign(kAssetsHolder);
}

void SetTopBarAction(base::Action<EUIFormId> action) {
    base::Static<State>()._UITopBarAction = std::move(action);
}

void OpenTopBar(EUIFormId uiFormId) {
    const UIFormInfo* info = ConstantUI::GetUIFormInfo(uiFormId);
    // Forms outside the Panel group, and ids without a catalogue entry, leave the bar as it is.
    if (info && info->UIGroupName == EUIGroupName::Panel) base::Static<State>()._UITopBarAction(uiFormId);
}

engine::Canvas* GetCanvas() {
    return GetInstanceRoot()->GetComponent<engine::Canvas>();
}

base::Vec2 GetCanvasResolution() {
    return GetCanvasScalar();
}

base::Vec2 GetScreenSize() {
    return engine::Screen::Size();
}

float GetScreen2ResolutionWithAndHightScale() {
    const base::Vec2 canvas = GetCanvasResolution(), screen = GetScreenSize();
    // Compares the two aspect ratios. A canvas of 1920 by 1080 gives 1.78 and a screen of 2400 by
    // 1080 gives 2.22, so the result is 0.8: below 1 the screen is the wider of the two in shape,
    // above 1 the canvas is.
    return (canvas.x / canvas.y) / (screen.x / screen.y);
}

base::Vec2 GetScreen2ResolutionSizeScale() {
    // Screen pixels to one canvas unit: a screen 2400 wide over a canvas 1200 wide gives 2 for x.
    return GetScreenSize() / GetCanvasResolution();
}

HealthbarRoot* GetHealthbarRoot() {
    return RootNamed<HealthbarRoot>("HealthbarRoot");
}

ShootTextRoot* GetShootTextRoot() {
    return RootNamed<ShootTextRoot>("ShootTextRoot");
}

} // namespace ui::UIExtension

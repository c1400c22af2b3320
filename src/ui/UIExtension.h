// The one door through which the game opens, finds and closes forms. A request that may not open yet waits in a queue,
// from which one form opens each time another has closed. The state lasts as long as the application.
//
//     UIExtension::OpenUI(EUIFormId::UIItemDetailForm, FormData(itemId));
//     UIExtension::OpenTips("Not Yet Unlocked!");
#pragma once

#include "base/Math.h"
#include "base/Task.h"
#include "ui/catalogue/ConstantUI.h"
#include "ui/catalogue/UIFormData.h"
#include "ui/params/DialogParams.h"
#include "ui/params/TipsParams.h"

#include <vector>

namespace engine {
class Canvas;
class Node;
} // namespace engine

namespace framework {
class UIForm;
}

namespace ui {

class HealthbarRoot;
class ShootTextRoot;
class UIBaseForm;

namespace UIExtension {

inline constexpr EUIFormId kNoAnchor = EUIFormId::DialogForm;

// These open without the spinner.
inline constexpr std::array NotShowUILoadingFormIds{EUIFormId::UITipsForm, EUIFormId::UIAwardFloatForm,
                                                    EUIFormId::UIBubbleTipForm, EUIFormId::UITopBarForm};

// --- Opening

// Gives the form's serial id, or 0 if it waits, is still loading, or was open and has only been refocused.
// With `needQueue` it waits until its group is empty; with an anchor, until that form is open and visible.
int OpenUI(EUIFormId uiFormId, UIFormDataPtr userData = nullptr, bool needQueue = false,
           EUIFormId openAtUIFormId = kNoAnchor);
// The same without any waiting.
int OpenUIForm(EUIFormId uiFormId, const UIFormInfo* info, UIFormDataPtr userData = nullptr);
// Ends with the opened form, or with null where OpenUI gives 0. Fails if the layout cannot be loaded.
base::Task<UIBaseForm*> OpenUIAsync(EUIFormId uiFormId, UIFormDataPtr userData = nullptr);
template <class Form>
base::Task<Form*> OpenUIAsync(EUIFormId uiFormId, UIFormDataPtr userData = nullptr) {
    co_return dynamic_cast<Form*>(co_await OpenUIAsync(uiFormId, userData));
}

// --- The queue

// Empties the queue and starts following the framework's form events. Called once, before the first queued request.
void SubscribeEvent();
bool CheckUiCanOpen(EUIFormId uiFormId, bool needQueue = false, EUIFormId openAtUIFormId = kNoAnchor);
void AddToWaitOpenDic(EUIFormId uiFormId, UIFormDataPtr userData = nullptr, bool needQueue = false,
                      EUIFormId openAtUIFormId = kNoAnchor);
// Opens the first waiting form that may open, if there is one.
void CheckWaitFormToOpen();
// PopUI, Float and Guide are one family: a queued form of any of them waits for all three.
bool CheckLoadingGroupNameMatch(EUIGroupName loadingGroup, EUIGroupName currentGroup);
int NeedWaitFormCountByGroupName(EUIGroupName group);

// --- Finding and closing. An empty group name means anywhere.

UIBaseForm* GetUI(EUIFormId uiFormId, const std::string& uiGroupName = {});
template <class Form>
Form* GetUI(EUIFormId uiFormId) {
    return dynamic_cast<Form*>(GetUI(uiFormId));
}
bool HasUIForm(EUIFormId uiFormId, const std::string& uiGroupName = {});
std::vector<framework::UIForm*> GetAllUIFormsByGroupName(EUIGroupName group);
engine::Node* GetUIGroupRootTransform(EUIGroupName group);
std::string GetAssetNameByUiFormInfo(const UIFormInfo& info);
std::string GetAssetNameByUiFormId(EUIFormId uiFormId);

// Both close at once, without the form's animation.
void CloseUI(EUIFormId uiFormId);
void CloseUIForm(UIBaseForm* form);

// --- The common forms

void OpenTips(const std::string& content, bool isError = false, TipsType tipsType = TipsType::Common);
void OpenTipsForNavigateToRecharge();

// While a dialog is open, a second request is dropped.
void OpenCommonDialog(std::shared_ptr<DialogParams> params);
void OpenCommonDialog(const std::string& message, DialogAction confirmCallback = {}, DialogAction cancelCallBack = {},
                      bool isShowCost = false, int cost = 0, const std::string& costIcon = {},
                      bool showConfirmBtn = true, bool showCancelBtn = true, const std::string& confirmText = "Confirm",
                      const std::string& cancelText = "Cancel", DialogAction maskCloseCallBack = {},
                      bool isCanBgClose = true);

// A notice that asks nothing: the message and one button, which closes it.
void OpenNotice(const std::string& message);
// The same once no popup is in front, or on its way: one of several that come at once waits for the one before,
// which would otherwise keep it from opening.
void QueueNotice(const std::string& message);
// Tells the player, in such a notice, of the packs of an update that were set aside in use and that nobody has told
// them of, and from then on of each as it is set aside. Each screen that closes every form calls it once it has done
// so: the notice comes back there until it is answered. What was set aside on the way to the login waits for it.
void TellOfPacksSetAside();

void OpenSelectItemDialog(int totalCount, int itemId, int consumeItemId, int singleConsume,
                          base::Action<int> confirmCallback = {}, const std::string& description = {},
                          bool selectMaxCount = false, const std::string& iconUrl = {},
                          const std::string& title = "Purchase Item",
                          base::Action<int, const std::string&> valueChangeCallback = {});

void OpenUILoadingForm();
void CloseUILoadingForm();
// The sign that the player waits, `UILoadingOneForm`, is one for all waits. Each that waits holds it by a name of its
// own, and it stays while any of them holds it, with the words of the latest to take hold, the newest reason to wait.
// It goes behind a dialog, which asks the player to act.
void HoldWaitSign(std::string_view holder, std::string words = {});
void ReleaseWaitSign(std::string_view holder);
bool WaitSignHeld();
// The sign's form tells of its close. One closed by others, as by a screen that closes every form as it opens, comes
// back in the next frame while anything holds it.
void WaitSignClosed(int serialId);
// Ends every wait but the downloads', as a logout does: what they waited for ended with the login.
void EndWaitsOfTheLogin();
// The words that the sign shows now.
const std::string& WaitSignWords();
// Held, and let go, by the downloads of assets.
void OpenUILoadingOneForm(int timeOut = 10, base::Action<> onTimeOut = {}, const std::string& words = {});
void CloseUILoadingOneForm();
// Toasts take turns: one waits while another is up or a dialog is open, and goes up after them.
void ShowNextToast();
// As a screen closes every form: what waits was of the screen that has gone, and is dropped; what was kept for the next
// screen goes up.
void DropWaitingToasts();
// At a logout: what waits and what was kept for the next screen were of the player who is gone.
void ForgetWaitingToasts();
// A word about the way to the next screen, as of part of an update refused on the way to the login: it waits for that
// screen, whose forms close as it opens, and goes up over it.
void OpenTipsOverTheNextScreen(const std::string& content);

// --- The top bar, which follows the front Panel form

// An empty action takes the hook away.
void SetTopBarAction(base::Action<EUIFormId> action);
void OpenTopBar(EUIFormId uiFormId);

// --- The canvas

engine::Canvas* GetCanvas();
base::Vec2 GetCanvasResolution();
base::Vec2 GetScreenSize();
float GetScreen2ResolutionWithAndHightScale();
base::Vec2 GetScreen2ResolutionSizeScale();
HealthbarRoot* GetHealthbarRoot();
ShootTextRoot* GetShootTextRoot();

} // namespace UIExtension
} // namespace ui

/*
 * Holds requests to open a form until their conditions are met. AddToWaitOpenDic only stores a
 * request; a form's close, the opening of UIMainBattleForm or CheckWaitFormToOpen then leads to
 * OpenNext, which opens one at most. CheckUiCanOpen decides what may open, from the forms present
 * and those still loading. The functions in UIExtension share one queue object.
 */
#include "ui/form/OpenQueue.h"

#include "base/Context.h"
#include "engine/time/Time.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/form/UIBaseForm.h"
#include "ui/form/UIRoot.h"

namespace ui {

int OpenUIInfo::Priority() const {
    // The banner flies to a hall button, so it waits until the popups are out of the way.
    return UIFormId == EUIFormId::UIFunctionUnlockForm ? 10 : 0;
}

void OpenQueue::Subscribe() {
    Clear();
    auto& events = framework::Registry::Get<framework::EventComponent>();
    events.Subscribe<framework::CloseUIFormCompleteEventArgs>({this, &OpenQueue::OnCloseUIFormComplete});
    events.Subscribe<framework::OpenUIFormSuccessEventArgs>({this, &OpenQueue::OnOpenUIFormSuccess});
}

void OpenQueue::Add(OpenUIInfo request) {
    // A form id without info is dropped here, so each request stored has a group.
    if (const UIFormInfo* info = ConstantUI::GetUIFormInfo(request.UIFormId))
        m_UIGroupWaitToOpenQueue[info->UIGroupName].push_back(std::move(request));
}

// Searches all groups for the lowest Priority among the requests that may open now; the others
// stay in place for a later try.
void OpenQueue::OpenNext() {
    std::vector<OpenUIInfo>* bestGroup = nullptr;
    std::vector<OpenUIInfo>::iterator best;
    for (auto group = m_UIGroupWaitToOpenQueue.begin(); group != m_UIGroupWaitToOpenQueue.end(); ++group) {
        for (auto request = group.value().begin(); request != group.value().end(); ++request) {
            // A tie goes to the request met first, which within a group is the one added first.
            // With the unlock banner at 10 and a popup at 0, the popup wins wherever it stands;
            // while it can't open, the banner may.
            if (bestGroup && best->Priority() <= request->Priority()) continue;
            if (!UIExtension::CheckUiCanOpen(request->UIFormId, request->NeedQueue, request->OpenAtUIFormId)) continue;
            bestGroup = &group.value();
            best = request;
        }
    }
    if (!bestGroup) return;
    // Taken out before OpenUI runs: a request stored from there could move the vector's elements
    // and leave `best` invalid.
    const OpenUIInfo request = std::move(*best);
    bestGroup->erase(best);
    UIExtension::OpenUI(request.UIFormId, request.UIFormData);
}

bool OpenQueue::IsLoadingIn(EUIGroupName group) const {
    return IsLoading([group](EUIGroupName loading) { return loading == group; });
}

bool OpenQueue::IsLoadingBeside(EUIGroupName group) const {
    return IsLoading([group](EUIGroupName loading) { return UIExtension::CheckLoadingGroupNameMatch(loading, group); });
}

// The UI manager tells which forms are still loading, and the map only adds their group. So an
// entry whose form has loaded doesn't count, nor does a loading form without an entry.
bool OpenQueue::IsLoading(const std::function<bool(EUIGroupName)>& inGroup) const {
    return std::ranges::any_of(UIExtension::UIManager().GetAllLoadingUIFormSerialIds(), [&](int serialId) {
        const EUIGroupName* loading = base::Find(m_LoadingUIFormSerialIds, serialId);
        return loading && inGroup(*loading);
    });
}

void OpenQueue::OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs& event) {
    m_LoadingUIFormSerialIds.erase(event.SerialId);
    // A close can empty a group or bring an anchor to the front, so a waiting request may pass
    // now.
    OpenNext();
}

void OpenQueue::OnOpenUIFormSuccess(const framework::OpenUIFormSuccessEventArgs& event) {
    if (!event.UIForm) return startup::Logger::Error("uiform is null !!");
    // Most requests are anchored on the hall.
    if (event.UIFormAssetName == UIExtension::GetAssetNameByUiFormId(EUIFormId::UIMainBattleForm))
        OpenNextAfterAFrame();
}

base::Task<> OpenQueue::OpenNextAfterAFrame() {
    co_await engine::Time::NextFrame();
    OpenNext();
}

namespace UIExtension {

void SubscribeEvent() {
    base::Static<OpenQueue>().Subscribe();
}

// Two separate conditions: needQueue asks that no form be open or loading in the matching groups,
// and an anchor asks that its form be the one in front. With neither, a known form may open at
// once.
bool CheckUiCanOpen(EUIFormId uiFormId, bool needQueue, EUIFormId openAtUIFormId) {
    const UIFormInfo* info = ConstantUI::GetUIFormInfo(uiFormId);
    if (!info) return false;
    if (needQueue && (NeedWaitFormCountByGroupName(info->UIGroupName) > 0 ||
                      base::Static<OpenQueue>().IsLoadingBeside(info->UIGroupName)))
        return false;
    if (openAtUIFormId == kNoAnchor) return true;
    const UIBaseForm* anchor = GetUI(openAtUIFormId);
    if (!anchor || !anchor->Visible()) return false;
    // The player is where the anchor is only while it is in front of its group and no other form of the group is on its
    // way: when one screen gives way to the next, the hall shows for a moment between the two.
    const framework::UIGroup* group = anchor->GetUIForm() ? anchor->GetUIForm()->GetUIGroup() : nullptr;
    return group && group->CurrentUIForm() == anchor->GetUIForm() &&
           !base::Static<OpenQueue>().IsLoadingIn(ConstantUI::GetUIFormInfo(openAtUIFormId)->UIGroupName);
}

void AddToWaitOpenDic(EUIFormId uiFormId, UIFormDataPtr userData, bool needQueue, EUIFormId openAtUIFormId) {
    base::Static<OpenQueue>().Add({uiFormId, std::move(userData), openAtUIFormId, needQueue});
}

void CheckWaitFormToOpen() {
    base::Static<OpenQueue>().OpenNext();
}

// PopUI, Float and Guide hold each other up as if they were one group; any other group matches
// itself alone.
bool CheckLoadingGroupNameMatch(EUIGroupName loadingGroup, EUIGroupName currentGroup) {
    const auto isOverlay = [](EUIGroupName group) {
        return group == EUIGroupName::PopUI || group == EUIGroupName::Float || group == EUIGroupName::Guide;
    };
    return loadingGroup == currentGroup || (isOverlay(loadingGroup) && isOverlay(currentGroup));
}

// With one form in PopUI and two in Guide, asking for Float gives 3.
int NeedWaitFormCountByGroupName(EUIGroupName group) {
    int count = 0;
    for (const auto& [other, depth] : ConstantUI::UIGroups)
        if (CheckLoadingGroupNameMatch(other, group)) count += static_cast<int>(GetAllUIFormsByGroupName(other).size());
    return count;
}

} // namespace UIExtension
} // namespace ui

// The requests that may not open yet, behind the queue calls of UIExtension. There is one for the application.
#pragma once

#include "base/OrderedMap.h"
#include "base/Task.h"
#include "ui/catalogue/ConstantUI.h"
#include "ui/catalogue/UIFormData.h"

#include <functional>

namespace framework {
struct CloseUIFormCompleteEventArgs;
struct OpenUIFormSuccessEventArgs;
} // namespace framework

namespace ui {

struct OpenUIInfo {
    EUIFormId UIFormId;
    UIFormDataPtr UIFormData;
    EUIFormId OpenAtUIFormId;
    bool NeedQueue;

    // Lower opens first.
    int Priority() const;
};

class OpenQueue : public base::Object {
public:
    void Subscribe();
    void Add(OpenUIInfo request);
    void OpenNext();
    // Forgets every waiting request.
    void Clear() { m_UIGroupWaitToOpenQueue.clear(); }

    // A form that is still loading blocks its group just as an open one does.
    void NoteOpening(int serialId, EUIGroupName group) { m_LoadingUIFormSerialIds.emplace(serialId, group); }
    // Beside: in the group, or in another of the popups' family.
    bool IsLoadingBeside(EUIGroupName group) const;
    bool IsLoadingIn(EUIGroupName group) const;

private:
    bool IsLoading(const std::function<bool(EUIGroupName)>& inGroup) const;
    void OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs& event);
    void OnOpenUIFormSuccess(const framework::OpenUIFormSuccessEventArgs& event);
    base::Task<> OpenNextAfterAFrame();

    std::map<int, EUIGroupName> m_LoadingUIFormSerialIds;
    // Among equal priorities, the group that first had to wait goes first, and within it the oldest request.
    base::OrderedMap<EUIGroupName, std::vector<OpenUIInfo>> m_UIGroupWaitToOpenQueue;
};

} // namespace ui

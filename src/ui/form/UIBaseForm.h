// The base of every form, the boot views included: a full-screen canvas sorted by its group and its place in it, and a
// user of the messenger. The framework owns the instance and opens it again after a close, with its fields as they
// were.
#pragma once

#include "base/Task.h"
#include "engine/layout/Reflect.h"
#include "framework/ui/UIFormLogic.h"
#include "startup/runtime/RegistFunction.h"
#include "ui/ControlKinds.h"
#include "ui/form/Subscriptions.h"

namespace engine {
class Canvas;
class CanvasGroup;
} // namespace engine

namespace ui {

class UIBaseForm : public framework::UIFormLogic {
    VORLEK_COMPONENT(UIBaseForm, engine::Component);

public:
    // The sorting step between the forms of one group.
    static constexpr int DepthFactor = 100;

    // The sorting order that the layout gave the form's canvas.
    int OriginalDepth = 0;
    int Depth() const;

    // Remembers the font's family and has it loaded ahead of its first use.
    static void SetMainFont(const std::string& mainFont);

    void SendEvent(std::uint32_t eventName, const base::Any& pSender = {});
    void RegisterEvent(std::uint32_t eventName, startup::RegistFunction pFunction);
    void UnRegisterEvent(std::uint32_t eventName, const startup::RegistFunction& pFunction);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // Run by OnOpen and OnClose.
    virtual void OnRegisterEvent() {}
    virtual void OnUnRegisterEvent() {}

    // For OnRegisterEvent: follows an event id, an event name or a state key until the form closes.
    template <class EventKey>
    void Listen(const EventKey& event, startup::RegistFunction handler) {
        m_listening.Add(event, std::move(handler));
    }

    // One showing of the form: tasks and callbacks bound to it end when the form closes or is opened anew.
    const base::Scope& Showing() const { return m_showing; }

    // Stops the open or the close animation.
    virtual void StopRoutines() { m_routines.Restart(); }

    base::Ref<engine::Canvas> m_CachedCanvas;
    base::Ref<engine::CanvasGroup> m_CanvasGroup;
    bool m_IsShutdown = false;
    base::Scope m_routines;

private:
    base::Scope m_showing;
    Subscriptions m_listening;
};

} // namespace ui

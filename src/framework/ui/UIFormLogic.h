// The base of the class that gives a form its behaviour. It sits on the root of the form's layout and is reused with
// that instance, fields and all, from one opening to the next. It also works without a UIForm behind it, as a tab page
// whose host calls the hooks. Overrides call the hook they override.
#pragma once

#include "base/Any.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace framework {

class UIForm;

class UIFormLogic : public engine::Component, public engine::IPressGate {
public:
    // How long a form is on the screen before it takes a click: its opening, and the moment it takes to see it. A
    // press that began sooner was meant for what was there before, as the steering of a run that has just ended.
    static constexpr float kSettleSeconds = 0.25f;

    bool TakesPressFrom(float pressTime) const override { return pressTime >= m_openedAt + kSettleSeconds; }

    // Null for a tab page.
    UIForm* GetUIForm() const;
    // From OnOpen to OnClose.
    bool Available() const { return m_available; }
    // Available, and not paused or hidden.
    bool Visible() const { return m_available && m_visible; }
    void SetVisible(bool visible);

protected:
    // Once per instance, before its first OnOpen.
    virtual void OnInit(const base::Any& /*userData*/) {}
    // The closed instance goes back to the pool.
    virtual void OnRecycle() {}
    // Followed by OnDepthChanged, OnResume and OnReveal, unless the form closes itself here.
    virtual void OnOpen(const base::Any& userData);
    virtual void OnClose(bool isShutdown, const base::Any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const base::Any& /*userData*/) {}
    // Not while paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // The backmost form of a group has depth 1.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    friend class UIForm;
    friend class UIGroup;
    friend class UIComponent;

    bool m_available = false;
    bool m_visible = false;
    // On the unscaled clock.
    float m_openedAt = 0;
};

} // namespace framework

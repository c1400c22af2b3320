// The base of every game form. A popup gets the dark mask and scales its child "Main" in and out; any other form fades.
// The same class also serves as a page of a PaymentTab, with no framework form behind it. docs/screens.md shows how
// to write one.
#pragma once

#include "ui/catalogue/UIFormData.h"
#include "ui/form/UIBaseForm.h"

#include <limits>
#include <map>
#include <optional>

namespace ui {

class UIFixBaseForm : public UIBaseForm {
    VORLEK_COMPONENT(UIFixBaseForm, UIBaseForm);

public:
    static constexpr float kFadeTime = 0.1f;

    // What a popup's animation scales: its child "Main", else the whole form.
    base::Ref<engine::Node> AniNode;
    bool IsShowAnim = true;
    bool PopupNeedMaskClose = true;
    bool PopupNeedAutoMask = true;
    // The mask hides the screen behind rather than dimming it, as behind a popup whose pictures would otherwise hide
    // only parts of the texts behind.
    bool PopupMaskHides = false;
    // How long after it begins to open the form takes a tap, on its buttons and its mask alike, and a popup's mask then
    // takes only taps, not the swipes of a finger that steers on: a screen that ends a run is not passed unseen by the
    // taps and strokes that hurried its last metres. A refocus does not start the wait again.
    float TapDelay = 0;
    VORLEK_PROPERTIES(AniNode, IsShowAnim, PopupNeedMaskClose, PopupNeedAutoMask, PopupMaskHides, TapDelay);

    // Also refuses the presses that began before the TapDelay was over.
    bool TakesPressFrom(float pressTime) const override;

    virtual void Open(bool isRefocusAnim = false, float fadeTime = kFadeTime, base::Action<> fadeComplete = {});
    // Plays the close animation, then closes.
    virtual void Close(float fadeTime = kFadeTime, base::Action<> fadeComplete = {});
    // Just Close, in a shape that callbacks and layouts can name.
    void OnMaskClose();
    VORLEK_HANDLERS(OnMaskClose);
    // Whether a press that began then may close the popup through its mask.
    bool MaskTakesPressFrom(float pressTime) const { return pressTime >= m_maskOpensAt; }

    // The envelope of the last open; a refocus does not replace it. Null for a tab page.
    const UIFormDataPtr& GetUIFormData() const { return m_UIFormData; }
    EUIFormId GetEUIFormId() const { return m_UIFormData ? m_UIFormData->EUIFormId : EUIFormId{}; }
    bool IsPreloadOpen() const { return m_UIFormData && m_UIFormData->IsPreloadOpen; }
    // The envelope's user data if it is exactly a T.
    template <class T>
    std::optional<T> UserData() const {
        return m_UIFormData ? m_UIFormData->UserData.TryAs<T>() : std::nullopt;
    }

    // A form that closes with this one.
    void OpenSubForm(EUIFormId uiFormId, UIFormDataPtr userData = nullptr);
    int GetSubFormSerialId(EUIFormId uiFormId) const;

    // How a tab host drives a page.
    void ExportOnInit(const base::Any& userData) { OnInit(userData); }
    void ExportOnOpen(const base::Any& userData) { OnOpen(userData); }
    void ExportOnClose(const base::Any& userData) { OnClose(false, userData); }

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnResume() override;
    void OnRefocus(const base::Any& userData) override;

    virtual void OnStartClose() {}
    // Not run when IsShowAnim is off.
    virtual void OnOpenComplete() {}

    UIFormDataPtr m_UIFormData;

private:
    bool IsPopup() const;
    void FormInit();
    void PlaceMask(const engine::PrefabPtr& mask);
    engine::Node* AnimatedNode();
    base::Task<> OpenAnimation(base::Owner routine, bool isRefocusAnim, float duration, base::Action<> fadeComplete);
    base::Task<> CloseAnimation(base::Owner routine, float duration, base::Action<> fadeComplete);
    // The opening motion is over, and the mask may take a tap.
    void Settled();

    // On the unscaled clock. The mask is closed until the first opening motion is over.
    float m_maskOpensAt = std::numeric_limits<float>::infinity();
    float m_tapsFrom = 0;

    std::map<EUIFormId, int> OpenSubFormSerialIds;
};

} // namespace ui

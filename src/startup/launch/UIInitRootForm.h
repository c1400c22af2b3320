// What the player sees before the game's own forms exist: the launch view, the loading view and the boot dialog, and
// later the small spinner that shows while a form loads. It is part of the start-up scene, not of the form catalogue,
// and lives as long as the client.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/form/UIBaseForm.h"

namespace startup {

class HotUpdateLoadingForm;
class UIDialogForm;

class UIInitRootForm : public ui::UIBaseForm {
    VORLEK_COMPONENT(UIInitRootForm, ui::UIBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_LaunchView, m_Trans_LoadingForm, m_Trans_UIDialogForm, (engine::Node, uiLoading),
                    (engine::Node, uiLoadingImage));

    base::Ref<HotUpdateLoadingForm> hotUpdateLoadingForm;
    base::Ref<startup::UIDialogForm> UIDialogForm;

    // Null until the launcher has activated the root.
    static UIInitRootForm* Instance();

    // Hiding the loading view takes the launch view with it.
    void OnOpenLoadingForm(bool isOpen);
    // The user data is a ui::DialogParams.
    void OnOpenUIDialogForm(const base::Any& userData);
    // A dialog for a launch that cannot go on: its one button, OK, quits.
    void OpenQuittingNotice(const std::string& message);
    void OnRefreshLoadingProgress(float curProgress, float totalProgress, const std::string& tips);
    // Back to the launch view alone.
    void CloseAllView();

    void OpenLoadingUI(base::Action<> clickCloseAction = {});
    void CloseLoadingUI();

    void OnInit(const base::Any& userData) override;

protected:
    void OnCreate() override;

private:
    base::Action<> _CloseLoadingAction;
    engine::Tween m_spin;
    engine::Tween m_fadeIn;
};

} // namespace startup

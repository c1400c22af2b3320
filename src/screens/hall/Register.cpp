/*
 * Registers the hall's components and procedures, then fills in the callbacks through which the
 * login, the server code and the settings form reach the hall. Those callers hold only a function,
 * so they need not include anything from this folder.
 */
#include "screens/hall/Register.h"

#include "engine/animation/Animator.h"
#include "engine/layout/Registry.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Slider.h"
#include "screens/hall/ChapterView.h"
#include "screens/hall/FeatureForms.h"
#include "screens/hall/HallProcedures.h"
#include "screens/hall/NoticeService.h"
#include "screens/hall/ResItem.h"
#include "screens/hall/UIMainBattleForm.h"
#include "screens/hall/UIMapForm.h"
#include "screens/hall/UINoticeForm.h"
#include "screens/hall/UITopBarForm.h"
#include "screens/hall/activities/Register.h"
#include "server/routing/MainSceneData.h"
#include "shell/procedures/ProcedureLogin.h"
#include "startup/launch/Assembly.h"
#include "ui/Controls.h"
#include "ui/forms/UISettingPlayerInfoForm.h"
#include "ui/item/ItemMono.h"

namespace screens {

void RegisterHallScreens() {
    RegisterActivityScreens();
    // A new form or item of the hall has to join one of these lists to be known to layouts; those
    // of the activities register themselves through the call above.
    engine::RegisterComponents<UIMainBattleForm, ChapterView, ChapterBoxItem, UIMapForm>();
    engine::RegisterComponents<UITopBarForm, BottomItem, ResItem>();
    engine::RegisterComponents<UIFunctionPreviewForm, UIFunctionPreviewItem, UIFunctionUnlockForm, UINoticeForm>();

    startup::Assemblies::Define("HotfixBusiness")
        .AddProcedures<ProcedurePreloadMainSceneRecource, ProcedureChangeScene, ProcedureMainScene>(
            "HotfixBusiness.Procedure");
    // Login hands over its own state machine. The visit begins with the preload procedure, not
    // with the hall itself.
    shell::ProcedureLogin::Destinations::Get().hall = [](shell::ProcedureFsm& procedures) {
        procedures.ChangeState<ProcedurePreloadMainSceneRecource>();
    };
    server::TopBarHooks() = {[] { UITopBarForm::SetTopBarAction(); }, [] { UITopBarForm::ClearTopBarAction(); }};
    // Wrapped in a lambda so that the settings form gets a plain action and knows nothing of
    // NoticeService.
    ui::UISettingPlayerInfoForm::SetOpenNoticesAction([] { NoticeService::OpenManual(); });
}

} // namespace screens

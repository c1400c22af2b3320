/*
 * Waits for the next frame, then opens the top bar with the chapter challenge form's id as its
 * data.
 */
#include "shell/managers/CustomUIManager.h"

#include "engine/time/Time.h"
#include "ui/UIExtension.h"

namespace shell {

base::Task<> CustomUIManager::WaitOneFrameOpenTopbar() {
    co_await engine::Time::NextFrame();
    ui::UIExtension::OpenUI(ui::EUIFormId::UITopBarForm, ui::FormData(ui::EUIFormId::UIChapterChallengeForm));
}

} // namespace shell

/*
 * Small helpers that spare the social screens from dealing directly with the SDK manager, the
 * award popup and the form system.
 */
#include "screens/social/SocialUtil.h"

#include "platform/sdk/SDKBase.h"
#include "platform/sdk/SDKManager.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/UIExtension.h"

namespace screens::social {

platform::SDKBase& Sdk() {
    return *shell::CustomGameEntry::SDKManager()->SDK();
}

void PrepareInput(engine::InputField* input) {
    Sdk().InputFieldSetting(input);
}

void ShowAwards(const base::Json& awards) {
    shell::DataUtil::OpenUIAward(awards);
}

void OpenProfile(int userId) {
    // The id travels inside FormData, the form's user data envelope.
    ui::UIExtension::OpenUI(ui::EUIFormId::UIRoleSeeForm, ui::FormData(userId));
}

} // namespace screens::social

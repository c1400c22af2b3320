// The queued events of UIComponent.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "framework/ui/UIForm.h"

namespace framework {

// The form may have closed again by the time this arrives, so its serial id and asset come along.
struct OpenUIFormSuccessEventArgs {
    base::Ref<framework::UIForm> UIForm;
    int SerialId = 0;
    std::string UIFormAssetName;
    base::Any UserData;
};

struct OpenUIFormFailureEventArgs {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string ErrorMessage;
    base::Any UserData;
};

struct CloseUIFormCompleteEventArgs {
    int SerialId = 0;
    std::string UIFormAssetName;
    framework::UIGroup* UIGroup = nullptr;
    base::Any UserData;
};

} // namespace framework

#include "platform/variants/EditorSDK.h"

#include "engine/window/Screen.h"
#include "ui/UIExtension.h"

namespace platform {

// No host copies for this variant, so it copies itself, and says so only if the text got there.
void EditorSDK::Clipboard(const std::string& text) {
    if (engine::Device::SetClipboard(text))
        SDKBase::Clipboard(text);
    else
        ui::UIExtension::OpenTips("Copy failed");
}

} // namespace platform

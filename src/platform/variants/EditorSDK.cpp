#include "platform/variants/EditorSDK.h"

#include "base/Text.h"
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

// With no share sheet to hand it to, an invitation goes to the clipboard, worded as the publisher's share words it, and
// the player is told to paste it.
void EditorSDK::ShareReviewImage(const std::string& /*title*/, const std::string& query) {
    const std::string code(base::Trim(query));
    if (!code.empty() && engine::Device::SetClipboard("Invite code: " + code))
        ui::UIExtension::OpenTips("Copied: paste it to share");
    else
        ui::UIExtension::OpenTips("Share failed");
}

} // namespace platform

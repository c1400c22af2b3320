// The general channel between the client and its host. Calls go out through the installed platform manager, which is
// always the desktop's; messages come in through NativeCallGame. The publisher's SDK has a bridge of its own. There is
// one, created with the start-up scene and reached through GameEntry::CrossPlatform().
#pragma once

#include "base/Any.h"
#include "framework/FrameworkComponent.h"
#include "startup/host/ICrossPlatformManager.h"

namespace startup {

class CrossPlatformComponent : public framework::FrameworkComponent {
public:
    void OpenCamera() { m_CrossPlatformManager->handelCamera(); }
    void SDKLogin() { m_CrossPlatformManager->sdkLogin(); }
    void SyncDB() { m_CrossPlatformManager->syncDB(); }
    void SDKPay(const std::string& payData) { m_CrossPlatformManager->sdkPay(payData); }
    void Clipboard(const std::string& copyText) { m_CrossPlatformManager->clipboard(copyText); }

    // Passes the host's message on, unchanged, as EVENT_NATIVE_CALL_GAME.
    void NativeCallGame(const std::string& message);

private:
    std::unique_ptr<ICrossPlatformManager> m_CrossPlatformManager = std::make_unique<CrossPlatformManagerPC>();
};

// Entries that the host calls by name.
namespace CrossPlatformRoute {
void openMapFromNative(const std::vector<base::Any>& objects);
}

} // namespace startup

#include "startup/host/CrossPlatformComponent.h"

#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"

namespace startup {

void CrossPlatformComponent::NativeCallGame(const std::string& message) {
    // A message may carry the login token anywhere, also in JSON nested inside a string, so none of it is logged.
    Logger::Debug<CrossPlatformComponent>(fmt::format("*** ({} bytes)", message.size()));
    GameEntry::Messenger()->SendEvent(EventNameMain::EVENT_NATIVE_CALL_GAME, message);
}

void CrossPlatformRoute::openMapFromNative(const std::vector<base::Any>& objects) {
    if (objects.empty()) return;
    if (const auto path = objects.front().TryAs<std::string>())
        Logger::Debug("Native method called, opening map from path: " + *path);
}

} // namespace startup

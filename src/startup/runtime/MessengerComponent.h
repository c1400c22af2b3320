// The client's synchronous event bus, keyed by number (EventName.h). Handlers run inside the sender's call, in the
// order they were registered; the framework's own events, by contrast, are queued. There is one messenger, created
// with the start-up scene and reached through GameEntry::Messenger().
#pragma once

#include "framework/FrameworkComponent.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/RegistFunction.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace startup {

// What each handler that returned normally answered, in call order; none when the id has no handler.
using MessengerResults = std::optional<std::vector<base::Any>>;

class MessengerManager {
public:
    // A handler that is registered twice runs twice.
    void RegisterEvent(uint32_t eventName, RegistFunction pFunction);
    // Removes the latest equal handler, if any.
    void UnRegisterEvent(uint32_t eventName, const RegistFunction& pFunction);
    // Changes to the handlers during a send count from the next. One that throws is logged and the others still run.
    MessengerResults SendEvent(uint32_t eventName, const base::Any& pSender = {});

private:
    std::unordered_map<uint32_t, std::vector<RegistFunction>> m_dispathcerMap;
};

class MessengerComponent : public framework::FrameworkComponent, public MessengerManager {};

} // namespace startup

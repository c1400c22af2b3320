// A set of messenger handlers that are taken off together: on Clear, or with the object that holds the set.
#pragma once

#include "base/Ref.h"
#include "startup/runtime/RegistFunction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {
enum class EFirstType;
}

namespace startup {
class MessengerComponent;
}

namespace ui {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions();

    void Add(std::uint32_t eventId, startup::RegistFunction handler);
    // An event named by text: a command, or a field such as "main#money".
    void Add(const std::string& eventName, startup::RegistFunction handler);
    // Raised when a reply changes that part of the player's state.
    void Add(server::EFirstType stateKey, startup::RegistFunction handler);
    void Clear();

private:
    base::Ref<startup::MessengerComponent> m_messenger;
    std::vector<std::pair<std::uint32_t, startup::RegistFunction>> m_handlers;
};

} // namespace ui

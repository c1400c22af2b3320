/*
 * Keeps each handler beside its numeric event id, so that Clear can give the messenger the same
 * pairs that Add registered. The overloads for text and for state keys both end in the numeric
 * one.
 */
#include "ui/form/Subscriptions.h"

#include "server/reddot/EventTypes.h"
#include "shell/data/DataUtil.h"
#include "startup/runtime/MessengerComponent.h"

namespace ui {

Subscriptions::~Subscriptions() {
    Clear();
}

void Subscriptions::Add(std::uint32_t eventId, startup::RegistFunction handler) {
    m_messenger = &framework::Registry::Get<startup::MessengerComponent>();
    m_messenger->RegisterEvent(eventId, handler);
    m_handlers.emplace_back(eventId, std::move(handler));
}

void Subscriptions::Add(const std::string& eventName, startup::RegistFunction handler) {
    Add(shell::DataUtil::EventId(eventName), std::move(handler));
}

void Subscriptions::Add(server::EFirstType stateKey, startup::RegistFunction handler) {
    Add(base::EnumDescription(stateKey), std::move(handler));
}

void Subscriptions::Clear() {
    // The list is emptied before the first handler is taken off, so a repeated Clear finds nothing
    // to do.
    for (const auto& [eventId, handler] : std::exchange(m_handlers, {}))
        if (m_messenger) m_messenger->UnRegisterEvent(eventId, handler);
}

} // namespace ui

/*
 * Keeps a chain of handlers for each event number and walks a copy of that chain on every send,
 * collecting the answers.
 */
#include "startup/runtime/MessengerComponent.h"

#include "startup/runtime/Logger.h"

namespace startup {

void MessengerManager::RegisterEvent(uint32_t eventName, RegistFunction pFunction) {
    std::vector<RegistFunction>& chain = m_dispathcerMap[eventName];
    // Handlers that test empty are swept out here, so registering an empty one only tidies the
    // chain.
    std::erase_if(chain, [](const RegistFunction& handler) { return !handler; });
    if (pFunction) chain.push_back(std::move(pFunction));
}

void MessengerManager::UnRegisterEvent(uint32_t eventName, const RegistFunction& pFunction) {
    const auto entry = m_dispathcerMap.find(eventName);
    if (entry == m_dispathcerMap.end()) return;
    std::vector<RegistFunction>& chain = entry->second;
    const auto latest = std::find(chain.rbegin(), chain.rend(), pFunction);
    // base() points one past the handler found, hence the step back: in A, B, A it is the end, and
    // index 2 goes.
    if (latest != chain.rend()) chain.erase(std::prev(latest.base()));
}

MessengerResults MessengerManager::SendEvent(uint32_t eventName, const base::Any& pSender) {
    const auto entry = m_dispathcerMap.find(eventName);
    if (entry == m_dispathcerMap.end() || entry->second.empty()) return std::nullopt;

    // A handler may register or remove others, which would invalidate iterators into the live
    // vector.
    const std::vector<RegistFunction> snapshot = entry->second;
    std::vector<base::Any> results;
    for (const RegistFunction& handler : snapshot) {
        if (!handler) continue;
        try {
            results.push_back(handler(pSender));
        } catch (const std::exception& error) {
            Logger::Error("Failed " + handler.Name() + "  Error : " + error.what());
            base::ReportException("messenger handler", std::current_exception());
        }
    }
    return results;
}

} // namespace startup

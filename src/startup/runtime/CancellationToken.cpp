/*
 * Keeps a list of distinct actions until the first cancel, which takes the list away and runs it.
 */
#include "startup/runtime/CancellationToken.h"

#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/TimerComponent.h"

namespace startup {

void CancellationToken::Add(base::Action<> callback) {
    if (m_Actions && std::ranges::count(*m_Actions, callback) == 0) m_Actions->push_back(std::move(callback));
}

void CancellationToken::Remove(const base::Action<>& callback) {
    if (m_Actions) std::erase(*m_Actions, callback);
}

void CancellationToken::Cancel() {
    if (HasActions()) Spend();
}

void CancellationToken::CancelAfter(int64_t afterTimeCancel) {
    if (HasActions()) CancelLater(afterTimeCancel);
}

base::Task<> CancellationToken::CancelLater(int64_t delay) {
    co_await GameEntry::Timer()->OnceTimerAsync(delay);
    // The token may have been spent during the wait, for instance by Cancel.
    if (m_Actions) Spend();
}

void CancellationToken::Spend() {
    // Emptied before the loop, so an action that calls Add, Remove or Cancel meets a spent token
    // and cannot change the list being walked.
    const auto actions = std::exchange(m_Actions, std::nullopt);
    try {
        for (const base::Action<>& action : *actions)
            action();
    } catch (const std::exception& error) {
        Logger::Error(error.what());
    }
}

} // namespace startup

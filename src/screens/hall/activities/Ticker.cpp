/*
 * Keeps at most one repeating timer for its holder: Start cancels the former one first, and Stop
 * resets the id to -1 as it cancels, so it can be called again.
 */
#include "screens/hall/activities/Ticker.h"

#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"

namespace screens {

void Ticker::Start(base::Action<> tick) {
    Stop();
    m_timers = startup::GameEntry::Timer();
    m_id = m_timers->AddRepeatedTimer(1000, 0, std::move(tick));
}

void Ticker::Stop() {
    if (m_timers) m_timers->CancelTimerIfExist(std::exchange(m_id, -1));
}

} // namespace screens

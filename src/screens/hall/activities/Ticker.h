// A callback once a second, for a screen's clock or countdown. It stops when told to, or with the object that holds it.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"

namespace startup {
class TimerComponent;
}

namespace screens {

class Ticker {
public:
    Ticker() = default;
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() { Stop(); }

    // Takes the place of the running one. The first tick comes after a second.
    void Start(base::Action<> tick);
    void Stop();

private:
    base::Ref<startup::TimerComponent> m_timers;
    int m_id = -1;
};

} // namespace screens

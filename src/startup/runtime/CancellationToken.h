// The timers' own cancellation token: a set of actions that waits register and that Cancel runs once. Whoever starts
// the wait owns the token; a wait whose token is destroyed simply runs its course.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"

namespace startup {

class CancellationToken : public base::Object {
public:
    void Add(base::Action<> callback);
    void Remove(const base::Action<>& callback);
    // Neither of these spends a token that has nothing to cancel.
    void Cancel();
    void CancelAfter(int64_t afterTimeCancel);

private:
    bool HasActions() const { return m_Actions && !m_Actions->empty(); }
    base::Task<> CancelLater(int64_t delay);
    void Spend();

    std::optional<std::vector<base::Action<>>> m_Actions{std::in_place}; // None once cancelled.
};

} // namespace startup

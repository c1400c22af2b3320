#include "startup/assets/SharedAssetComponent.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace startup {

void SharedAssetComponent::Update() {
    m_CheckCanReleaseTime += engine::Time::UnscaledDelta();
    if (m_CheckCanReleaseTime >= m_CheckCanReleaseInterval) ReleaseUnused();
}

void SharedAssetComponent::ReleaseUnused() {
    std::vector<Assignment> assignments = std::exchange(m_assignments, {});
    std::set<Showing> kept;
    // The latest first, so that a later hand-out of the same sprite to the same display stands for the earlier ones.
    for (Assignment& assignment : std::views::reverse(assignments)) {
        if ((assignment.showing && kept.contains(*assignment.showing)) || assignment.isCanRelease()) {
            assignment.release();
            continue;
        }
        if (assignment.showing) kept.insert(*assignment.showing);
        m_assignments.push_back(std::move(assignment));
    }
    std::ranges::reverse(m_assignments);
    m_CheckCanReleaseTime = 0;
}

} // namespace startup

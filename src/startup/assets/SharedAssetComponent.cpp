#include "startup/assets/SharedAssetComponent.h"

#include "engine/time/Time.h"

namespace startup {

void SharedAssetComponent::Update() {
    m_CheckCanReleaseTime += engine::Time::UnscaledDelta();
    if (m_CheckCanReleaseTime >= m_CheckCanReleaseInterval) ReleaseUnused();
}

void SharedAssetComponent::ReleaseUnused() {
    for (Assignment& assignment : std::exchange(m_assignments, {})) {
        if (assignment.isCanRelease())
            assignment.release();
        else
            m_assignments.push_back(std::move(assignment));
    }
    m_CheckCanReleaseTime = 0;
}

} // namespace startup

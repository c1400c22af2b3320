#include "startup/util/GameObjectUtils.h"

#include "startup/launch/GameEntry.h"
#include "startup/runtime/CameraComponent.h"

namespace startup {

base::Vec3 GameObjectUtils::GetFrezzeModeDirection(float dirX, float dirZ) {
    // A camera looks along z, tipped by its x angle and turned by its y angle.
    const base::Vec3 angles = GameEntry::Camera()->MainCamera->GetNode()->LocalEulerAngles() * base::kDegToRad;
    const base::Vec3 forward =
        base::Normalized(base::Vec3(std::sin(angles.y), 0, std::cos(angles.y)) * std::cos(angles.x));
    const base::Vec3 right(forward.z, 0, -forward.x);
    return base::Normalized(dirX * right + dirZ * forward);
}

} // namespace startup

// Directions on the ground as the main camera sees them.
#pragma once

#include "base/Math.h"

namespace startup::GameObjectUtils {

// An input direction (right, ahead) turned to the camera's view, on the x-z plane; of length 1, or zero.
base::Vec3 GetFrezzeModeDirection(float dirX, float dirZ);

} // namespace startup::GameObjectUtils

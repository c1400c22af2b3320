// The user data of UIBubbleTipForm, passed by value: a text and the control it points at.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace ui {

struct BubbleTipData {
    std::string Content;
    base::Ref<engine::Node> Target;
    // In canvas units; z is not used.
    base::Vec3 Offset;
};

} // namespace ui

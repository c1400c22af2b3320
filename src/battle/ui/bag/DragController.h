// Lets one pointer at a time press, drag and drop in the merge bag. The lock is taken at the press and freed only when
// the drop has played out. There is one, reached through Get.
#pragma once

#include "base/Context.h"

namespace engine {
struct PointerEvent;
}

namespace battle {

struct DragController {
    static constexpr int kFree = -1;

    static DragController& Get() { return base::Static<DragController>(); }

    int EventPointerId = kFree;
    bool CanDrag = false;
    bool CanPointUp = false;

    bool CanPointDownIn() const { return EventPointerId == kFree; }
    void PointIn(const engine::PointerEvent& eventData);
    // Only the pointer that holds the lock counts.
    void PointUp(const engine::PointerEvent& eventData);
    void DragComplete(const engine::PointerEvent& eventData);
};

} // namespace battle

/*
 * Keeps the pointer's id from press to DragComplete. PointUp only clears the two flags, so
 * CanPointDownIn still answers false between the release and the end of the drop.
 */
#include "battle/ui/bag/DragController.h"

#include "engine/input/PointerEvent.h"
#include "startup/runtime/Logger.h"

namespace battle {

void DragController::PointIn(const engine::PointerEvent& eventData) {
    EventPointerId = eventData.pointerId;
    CanDrag = CanPointUp = true;
}

void DragController::PointUp(const engine::PointerEvent& eventData) {
    if (eventData.pointerId == EventPointerId) CanDrag = CanPointUp = false;
}

void DragController::DragComplete(const engine::PointerEvent& eventData) {
    startup::Logger::Debug(fmt::format("DragController Drag completed:{}", eventData.pointerId));
    EventPointerId = kFree;
}

} // namespace battle

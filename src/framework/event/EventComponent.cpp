/*
 * Runs queued events in the engine's Events phase.
 */
#include "framework/event/EventComponent.h"

#include "engine/Engine.h"

namespace framework {

void EventComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine::Get().On(engine::Phase::Events).Add({this, &EventComponent::Deliver});
}

void EventComponent::Deliver() {
    // Taking the queue out first keeps the loop valid when a handler fires and so grows m_queue.
    for (const auto& deliver : std::exchange(m_queue, {}))
        base::Guard("event", deliver);
}

} // namespace framework

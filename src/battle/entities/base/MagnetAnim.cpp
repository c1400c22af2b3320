/*
 * Flies a node to its target with a tween, while a repeating timer corrects the destination as the
 * target moves. Arrival stops the timer and then calls back; destruction stops both, as both hold
 * callbacks into this object.
 */
#include "battle/entities/base/MagnetAnim.h"

#include "engine/scene/Node.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"

namespace battle {

using startup::GameEntry;

std::unique_ptr<MagnetAnim> MagnetAnim::Create(engine::Node* transform, engine::Node* target, float speed) {
    auto anim = std::make_unique<MagnetAnim>();
    anim->transform = transform;
    anim->target = target;
    anim->speed = speed;
    return anim;
}

MagnetAnim::~MagnetAnim() {
    moveTween.Kill();
    CancelTimer();
}

void MagnetAnim::Play() {
    timerId = GameEntry::Timer()->AddRepeatedTimer(updateInterval, 0, {this, &MagnetAnim::Aim});
    const auto arrive = [this] {
        CancelTimer(); // First, as the callback may destroy this.
        onComplete();
    };
    moveTween = engine::Tween::Move(transform, target->Position(), FlightTime()).OnComplete({this, arrive});
}

float MagnetAnim::FlightTime() const {
    // Taken from the distance still left, so 6 units at a speed of 3 give 2 seconds. The speed
    // must not be 0.
    return glm::distance(transform->Position(), target->Position()) / speed;
}

void MagnetAnim::Aim() {
    // If either node is gone, the tween keeps its last destination.
    if (transform && target) moveTween.Retarget(target->Position(), FlightTime());
}

void MagnetAnim::CancelTimer() {
    // The id is reset as it is handed over, so the destructor does not cancel again after an
    // arrival.
    if (timerId >= 0 && GameEntry::Timer()) GameEntry::Timer()->CancelTimerIfExist(std::exchange(timerId, -1));
}

} // namespace battle

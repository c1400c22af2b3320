/*
 * While shaking, an update puts the node at its recorded place of rest plus a fresh random offset,
 * so the offsets never pile up. A round ends when the clock reaches duration; after shakeCount
 * rounds the next update stops the shake and restores the place of rest.
 */
#include "battle/rules/flow/CameraShakeArt.h"

#include "engine/time/Time.h"

#include <cmath>

namespace battle {

void CameraShakeArt::StartShake() {
    if (isShaking) return;
    originalPosition = GetNode()->LocalPosition();
    originalRotation = GetNode()->LocalEulerAngles();
    // Begun during another's shake, it must not take that one's offset for the camera's place of rest.
    for (const CameraShakeArt* other : GetNode()->GetComponents<CameraShakeArt>()) {
        if (!other->isShaking) continue;
        originalPosition = other->originalPosition;
        originalRotation = other->originalRotation;
    }
    isShaking = true;
    m_clock = 0;
    m_rounds = 0;
}

void CameraShakeArt::StopShake() {
    // Without a running shake there is no current place of rest on record, so nothing may be
    // written back.
    if (!std::exchange(isShaking, false)) return;
    GetNode()->SetLocalPosition(originalPosition);
    GetNode()->SetLocalEulerAngles(originalRotation);
}

base::Vec3 CameraShakeArt::DrawOffset() {
    // The reach shrinks within a round and is full again when the next one resets the clock: with
    // amplitude 1 and decay 0.1 it falls from 1 to about 0.90 at clock 1.
    const float reach = std::exp(-decay * m_clock) * amplitude;
    base::Vec3 offset{0};
    for (int axis = 0; axis < 3; ++axis)
        if (shakeDirection == ShakeDirection::All || static_cast<int>(shakeDirection) == axis)
            offset[axis] = m_random.Range(-reach, reach);
    return offset;
}

void CameraShakeArt::Update() {
    if (std::exchange(triggerShake, false)) StartShake();
    if (m_rounds >= shakeCount) StopShake();
    // A paused game would otherwise tremble for as long as the pause lasts.
    if (!isShaking || engine::Time::Delta() == 0) return;

    m_clock += engine::Time::Delta() * frequency;
    const bool flat = cameraMode == CameraMode::Orthographic;
    GetNode()->SetLocalPosition(originalPosition + DrawOffset() * base::Vec3(1, 1, flat ? 0 : 1));
    if (!flat) GetNode()->SetLocalEulerAngles(originalRotation + DrawOffset());
    if (m_clock >= duration) {
        m_clock = 0;
        ++m_rounds;
    }
}

} // namespace battle

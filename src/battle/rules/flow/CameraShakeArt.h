// Shakes the node it sits on, in rounds that each die away. The main camera carries a light one and a heavy one.
#pragma once

#include "base/Enum.h"
#include "base/Random.h"
#include "engine/layout/Reflect.h"
#include "engine/scene/Component.h"

namespace battle {

VORLEK_ENUM(ShakeDirection, X, Y, Z, All);
// In perspective the camera's depth and angles shake too.
VORLEK_ENUM(CameraMode, Orthographic, Perspective);

class CameraShakeArt : public engine::Component {
    VORLEK_COMPONENT(CameraShakeArt, engine::Component);

public:
    ShakeDirection shakeDirection = ShakeDirection::All;
    float amplitude = 1;
    float frequency = 1; // the speed of the clock that duration and decay go by
    float duration = 1;  // of one round
    float decay = 0.1f;
    int shakeCount = 3;
    CameraMode cameraMode = CameraMode::Perspective;
    bool triggerShake = false; // starts a shake in the next frame
    VORLEK_PROPERTIES(shakeDirection, amplitude, frequency, duration, decay, shakeCount, cameraMode, triggerShake);

    // Does nothing during a shake.
    void StartShake();
    void StopShake();

protected:
    void Update() override;

private:
    base::Vec3 DrawOffset();

    base::Vec3 originalPosition;
    base::Vec3 originalRotation;
    bool isShaking = false;
    float m_clock = 0;
    int m_rounds = 0;
    base::Random m_random;
};

} // namespace battle

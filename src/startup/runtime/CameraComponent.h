// Knows the camera that looks at the world, which lies on or below its own node, and the one that matches the
// interface. There is one for the life of the client: GameEntry::Camera().
#pragma once

#include "base/Ref.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkComponent.h"

namespace startup {

class CameraComponent : public framework::FrameworkComponent {
public:
    base::Ref<engine::Camera> MainCamera;
    float CameraSensitivity = 0.1f;

    engine::Camera* CurUseCamera() const { return m_CurUseCamera; }
    engine::Camera* UICamera() const { return m_UICamera; }

    // This frame's movement along "Mouse X" or "Mouse Y" while the primary button is held; otherwise 0.
    static float GetAxisCustom(std::string_view axisName);

protected:
    void OnCreate() override;

private:
    base::Ref<engine::Camera> m_CurUseCamera;
    base::Ref<engine::Camera> m_UICamera;
};

} // namespace startup

#include "startup/runtime/CameraComponent.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace startup {

void CameraComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    MainCamera = m_CurUseCamera = GetComponentInChildren<engine::Camera>();
    if (const engine::Node* node = engine::Scene::FindWithTag("UICamera"))
        m_UICamera = node->GetComponent<engine::Camera>();
}

float CameraComponent::GetAxisCustom(std::string_view axisName) {
    if (!engine::Input::GetMouseButton()) return 0;
    if (axisName == "Mouse X") return engine::Input::MouseDelta().x;
    return axisName == "Mouse Y" ? engine::Input::MouseDelta().y : 0;
}

} // namespace startup

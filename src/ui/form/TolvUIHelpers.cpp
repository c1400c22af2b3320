/*
 * Turns a group's depth into a canvas sorting order, and hangs a form's node under its group at
 * full size with a UIForm component on it.
 */
#include "ui/form/TolvUIHelpers.h"

#include "engine/render/Canvas.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "startup/runtime/Logger.h"

namespace ui {

void TolvUIGroupHelper::SetDepth(int depth) {
    auto* canvas = GetNode()->GetOrAddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    // A group of depth 3 sorts at 10003. UIBaseForm::OnDepthChanged adds the same 10000, so forms
    // stay level with their group.
    canvas->sortingOrder = depth + DepthFactor;
    GetNode()->Stretch();
}

void TolvUIFormHelper::OnStart() {
    if (!framework::Registry::Find<framework::ResourceComponent>())
        startup::Logger::Fatal("Resource component is invalid.");
}

framework::UIForm* TolvUIFormHelper::CreateUIForm(engine::Node* uiFormInstance, framework::UIGroup& uiGroup,
                                                  const base::Any& userData) {
    if (!uiFormInstance) {
        startup::Logger::Error("UI form instance is invalid.");
        return nullptr;
    }
    uiFormInstance->SetParent(uiGroup.Helper()->GetNode());
    uiFormInstance->SetLocalScale(1);
    uiFormInstance->Stretch();
    // An instance that already carries the component keeps it.
    return uiFormInstance->GetOrAddComponent<framework::UIForm>();
}

} // namespace ui

#include "framework/ui/UIHelpers.h"

#include "framework/pool/InstanceObject.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"

namespace framework {

engine::Node* UIFormHelperBase::InstantiateUIForm(const engine::Asset& uiFormAsset) {
    // Under the screen canvas from the start, so that its components are created at their real size.
    return InstantiateAsset(uiFormAsset, Registry::Get<UIComponent>().InstanceRoot());
}

UIForm* UIFormHelperBase::CreateUIForm(engine::Node* uiFormInstance, UIGroup& uiGroup, const base::Any&) {
    if (!uiFormInstance) return nullptr;
    uiFormInstance->SetParent(uiGroup.Helper()->GetNode());
    uiFormInstance->SetLocalScale(1.0f);
    return uiFormInstance->GetOrAddComponent<UIForm>();
}

void UIFormHelperBase::ReleaseUIForm(const engine::Asset& uiFormAsset, engine::Node* uiFormInstance) {
    Registry::Get<ResourceComponent>().UnloadAsset(uiFormAsset);
    engine::Destroy(uiFormInstance);
}

} // namespace framework

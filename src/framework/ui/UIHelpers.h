// The two places where a game adapts how forms and groups are built. The base classes are the default behaviour.
#pragma once

#include "base/Any.h"
#include "engine/asset/Assets.h"
#include "engine/scene/Component.h"

namespace framework {

class UIForm;
class UIGroup;

// Its node is the parent of the group's forms.
class UIGroupHelperBase : public engine::Component {
public:
    virtual void SetDepth(int /*depth*/) {}
};

class UIFormHelperBase : public engine::Component {
public:
    // Null if the asset is no layout.
    virtual engine::Node* InstantiateUIForm(const engine::Asset& uiFormAsset);
    // For every opening, of a new instance or a pooled one: places it in the group and gives it a UIForm.
    virtual UIForm* CreateUIForm(engine::Node* uiFormInstance, UIGroup& uiGroup, const base::Any& userData);
    virtual void ReleaseUIForm(const engine::Asset& uiFormAsset, engine::Node* uiFormInstance);
};

} // namespace framework

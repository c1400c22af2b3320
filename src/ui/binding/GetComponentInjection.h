// Fills a component's reference properties from the live scene, for references that no layout can make because they
// lead outside it. The component lists them by implementing IInjectable.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

#include <string>

namespace ui {

enum class GetComponentFrom { Self, SceneObject, TargetSceneObject };

struct GetComponentAttribute {
    // A member of the class's VORLEK_PROPERTIES.
    std::string FieldName;
    GetComponentFrom ComponentAddress = GetComponentFrom::Self;
    // The node's name, for TargetSceneObject.
    std::string TargetName;
};

class IInjectable {
public:
    virtual std::vector<GetComponentAttribute> InjectedFields() const = 0;

protected:
    ~IInjectable() = default;
};

namespace GetComponentInjection {

// The component at hand, and every active one.
struct MonoHolder {
    engine::Component* t;
    const std::vector<engine::Component*>& j;
};

template <class Subject>
using InjectEvent = base::Event<const GetComponentAttribute&, Subject>;

InjectEvent<engine::Component*>& SingleObjectClassifier();
InjectEvent<const MonoHolder&>& MultipleObjectClassifier();

// Each adds its handler and injects. The first serves Self and SceneObject, the second TargetSceneObject.
void InjectScriptReferences();
void InjectSceneObjectReferences();
// Raises both events for each listed field of each active component.
void Inject();

} // namespace GetComponentInjection
} // namespace ui

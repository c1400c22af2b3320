/*
 * Fills the properties that live components list through IInjectable. Inject raises two shared
 * events for each listed field, and the handlers added by the two entry functions pick out the
 * attributes whose ComponentAddress they serve. Both handlers end in FillFrom, which resolves the
 * property by name and binds it to a node.
 */
#include "ui/binding/GetComponentInjection.h"

#include "base/Context.h"
#include "engine/layout/Registry.h"
#include "engine/scene/Scene.h"
#include "ui/binding/RemoteField.h"

namespace ui::GetComponentInjection {
namespace {

using engine::Component;

// Gives false, without logging, for a null source, an unknown property, a type that has no bind
// function, or a node that BindToNode cannot use. InjectSingle relies on that result to go on
// searching.
bool FillFrom(engine::Node* source, const GetComponentAttribute& attribute, Component* component) {
    const engine::Field* field = FindProperty(component, attribute.FieldName);
    return source && field && field->type->bind && engine::BindToNode(*field->type, field->In(*component), *source);
}

void InjectSingle(const GetComponentAttribute& attribute, Component* component) {
    if (attribute.ComponentAddress == GetComponentFrom::Self) FillFrom(component->GetNode(), attribute, component);
    if (attribute.ComponentAddress != GetComponentFrom::SceneObject) return;
    // The first node that binds wins, so with several matches the order of FindAll decides. The
    // component's own node is among the candidates.
    for (const Component* candidate : engine::Scene::FindAll<Component>())
        if (FillFrom(candidate->GetNode(), attribute, component)) return;
}

void InjectMultiple(const GetComponentAttribute& attribute, const MonoHolder& holder) {
    if (attribute.ComponentAddress == GetComponentFrom::TargetSceneObject)
        FillFrom(engine::Scene::Find(attribute.TargetName), attribute, holder.t);
}

struct Classifiers {
    InjectEvent<Component*> single;
    InjectEvent<const MonoHolder&> multiple;
};

} // namespace

InjectEvent<Component*>& SingleObjectClassifier() {
    return base::Static<Classifiers>().single;
}

InjectEvent<const MonoHolder&>& MultipleObjectClassifier() {
    return base::Static<Classifiers>().multiple;
}

void InjectScriptReferences() {
    SingleObjectClassifier().Add(&InjectSingle);
    Inject();
}

void InjectSceneObjectReferences() {
    MultipleObjectClassifier().Add(&InjectMultiple);
    Inject();
}

void Inject() {
    // One list serves the whole pass. MonoHolder refers to it rather than copying it, so it must
    // outlive the Invoke calls.
    const std::vector<Component*> all = engine::Scene::FindAll<Component>();
    for (Component* component : all) {
        // IInjectable is not derived from Component, so this is a cross-cast on the object's real
        // class.
        const auto* injectable = dynamic_cast<const IInjectable*>(component);
        if (!injectable) continue;
        for (const GetComponentAttribute& attribute : injectable->InjectedFields()) {
            SingleObjectClassifier().Invoke(attribute, component);
            MultipleObjectClassifier().Invoke(attribute, {component, all});
        }
    }
}

} // namespace ui::GetComponentInjection

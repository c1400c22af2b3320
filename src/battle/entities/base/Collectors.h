// Components that keep a list of what their collider touches, for a damage behaviour to read each step. They stay on
// the pooled instance; the list empties itself, as hiding either side ends the contact.
#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace battle {

using ContactList = std::vector<base::Ref<engine::Component>>;

class Collector : public engine::Component, public engine::ContactListener {
public:
    // Finds the wanted component on a node.
    using Finder = engine::Component* (*)(const engine::Node&);
    template <class T>
    static engine::Component* Find(const engine::Node& node) {
        return node.GetComponent<T>();
    }

    Finder CollectType = nullptr;

    // Each once.
    const ContactList& Result() const { return _result; }
    void AddElement(const engine::Node& other);
    void RemoveElement(const engine::Node& other);

    // Puts `target` on the layer, and a T beside its first collider. Null, with an error, if it has none.
    template <class T>
    static T* InitBase(engine::Node* target, int layer, Finder collectType) {
        engine::Node* host = FindHost(*target, layer, typeid(T));
        T* collector = host ? host->GetOrAddComponent<T>() : nullptr;
        if (collector) collector->CollectType = collectType;
        return collector;
    }

private:
    static engine::Node* FindHost(engine::Node& target, int layer, const std::type_info& collector);

    ContactList _result;
};

class CollisionCollector : public Collector {
public:
    template <class T>
    static CollisionCollector* Init(engine::Node* target, int layer) {
        return InitBase<CollisionCollector>(target, layer, &Find<T>);
    }
    void OnCollisionEnter(engine::Collider& other) override { AddElement(*other.GetNode()); }
    void OnCollisionExit(engine::Collider& other) override { RemoveElement(*other.GetNode()); }
};

class TriggerCollector : public Collector {
public:
    template <class T>
    static TriggerCollector* Init(engine::Node* target, int layer) {
        return InitBase<TriggerCollector>(target, layer, &Find<T>);
    }
    void OnTriggerEnter(engine::Collider& other) override { AddElement(*other.GetNode()); }
    void OnTriggerExit(engine::Collider& other) override { RemoveElement(*other.GetNode()); }
};

// Every CharacterEntityLogicBase in contact, once for each of its colliders.
class CharacterCollector : public engine::Component, public engine::ContactListener {
public:
    const ContactList& CharacterList() const { return _characterList; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    ContactList _characterList;
};

} // namespace battle

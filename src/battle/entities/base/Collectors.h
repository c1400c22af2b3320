// Components that keep a list of what their collider touches, for a damage behaviour to read each step. They stay on
// the pooled instance; the list empties itself, as hiding either side ends the contact.
#pragma once

#include "engine/physics/Collider.h"

#include <initializer_list>
#include <vector>

namespace battle {

class DamageBehaviour;

// What a collider touches. A contact damage that finds it empty sleeps on it, and is woken by the next change, so that
// a crowd that touches nothing costs its steps nothing. One sleeps on a list at a time.
class ContactList {
public:
    using Entry = base::Ref<engine::Component>;
    using Entries = std::vector<Entry>;

    ContactList() = default;
    ContactList(std::initializer_list<Entry> entries) : m_entries(entries) {}
    ContactList(const ContactList&) = delete;
    ContactList& operator=(const ContactList&) = delete;
    ContactList& operator=(std::initializer_list<Entry> entries);
    // The sleeper, if any, is woken without its list.
    ~ContactList();

    Entries::const_iterator begin() const { return m_entries.begin(); }
    Entries::const_iterator end() const { return m_entries.end(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }

    void push_back(Entry entry);
    void erase(Entries::const_iterator at);
    void clear();

private:
    friend class DamageBehaviour;

    // Each change wakes the sleeper.
    void WakeSleeper();

    Entries m_entries;
    mutable DamageBehaviour* m_sleeper = nullptr;
};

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

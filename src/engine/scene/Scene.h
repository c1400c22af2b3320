// Owns every node and component and runs their updates. There is one, inside the Engine.
//
// A loaded scene is a named root node: what hangs under it goes when the scene is unloaded. Every other root persists.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static const std::vector<Node*>& Roots();
    // The first active node of that name; "A/B" finds a B directly under an A.
    static Node* Find(std::string_view path);
    static Node* FindWithTag(std::string_view tag);
    // Every T on an active node.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (Node* root : Roots())
            if (root->ActiveSelf())
                for (T* each : root->GetComponentsInChildren<T>())
                    all.push_back(each);
        return all;
    }

    // Makes the root of a scene, for the caller to build under. Throws if that scene is loaded already.
    static Node* Load(std::string name);
    // False if no such scene is loaded.
    static bool Unload(std::string_view name);
    // Null if no such scene is loaded.
    static Node* RootOf(std::string_view name);
    // Takes the node out of the loaded scene it lies in, if any, so that it survives the unloading.
    static void Persist(Node* node);

    // The engine's side: one pass over the running components each, in the order they were enabled.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FreeDestroyed();
    void DestroyAll();

private:
    friend class Node;
    friend class Component;
    friend void Destroy(Node* node);
    friend void Destroy(Component* component);

    static Scene& Current();
    void Run(Component::Pass pass, void (Component::*hook)());
    void StartPending();
    void Enlist(Component& component);
    void Delist(Component& component);
    void Vacate(Component::Pass pass, Component& component);

    // A component's place in a pass, and in its lowest bit whether it is awake there, so that a hole, which is null,
    // and a sleeper both read as not awake in one test, and are stepped over without reading the component.
    class Slot {
    public:
        Slot() = default;
        // Awake.
        Slot(Component* component) : m_bits(reinterpret_cast<std::uintptr_t>(component) | kAwake) {}
        // Asleep or not; null for a hole.
        Component* Get() const { return reinterpret_cast<Component*>(m_bits & ~kAwake); }
        // False for a hole or a sleeper.
        bool Awake() const { return m_bits & kAwake; }
        void SetAsleep(bool asleep) { m_bits = asleep ? m_bits & ~kAwake : m_bits | kAwake; }

    private:
        static constexpr std::uintptr_t kAwake = 1;
        static_assert(alignof(Component) > kAwake);
        std::uintptr_t m_bits = 0;
    };

    std::vector<Node*> m_roots;
    std::vector<base::Ref<Node>> m_loaded;
    // For each pass, the running components that take part, in the order they were enabled, sleepers included.
    // Delisting leaves a hole behind, so that a pass in progress keeps its place; the holes are counted, and squeezed
    // out once they are a good part of the pass, so that a frame in which a few components come and go does not
    // renumber all the rest.
    std::array<std::vector<Slot>, Component::kPasses> m_passes;
    std::array<std::size_t, Component::kPasses> m_holes{};
    std::vector<base::Ref<Component>> m_unstarted;
    std::vector<std::unique_ptr<base::Object>> m_destroyed;
};

} // namespace engine

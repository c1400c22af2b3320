// A piece of behaviour or appearance on a node. The node owns it; keep one across frames as a base::Ref.
//
// Life cycle: OnCreate (once, when its node is first active in the hierarchy, even if the component is disabled),
// OnEnable, OnStart (once, before its first update), the updates, OnDisable, OnDestroy (only if it was created).
// An exception that leaves a hook is logged and the frame goes on.
//
// The three updates are left empty by most components. The empty defaults tell the scene so at their first call, and it
// leaves the component out of that pass from then on: a crowd's thousands of colliders and sprites cost no update. So
// an override cannot call the default.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Node.h"

#include <array>
#include <cstdint>

namespace engine {

// How the components of the render folder are recognised while a frame is gathered, without a cast for each.
enum class DrawRole : std::uint8_t { None, Graphic, Canvas, CanvasGroup, RectMask, SortingGroup };

class Component : public base::Object {
public:
    Component() = default;

    // Null only inside the constructor.
    Node* GetNode() const { return m_node; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }
    DrawRole Role() const { return m_role; }

    template <class T>
    T* GetComponent() const {
        return m_node->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return m_node->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return m_node->GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return m_node->GetComponentsInChildren<T>(includeInactive);
    }

protected:
    // The scene's passes, in the order of a frame.
    enum Pass : std::uint8_t { kFixedPass, kUpdatePass, kLatePass, kPasses };
    // How many times a pass asks a component ahead of its turn, for FetchAhead.
    static constexpr int kFetchHops = 3;

    explicit Component(DrawRole role) : m_role(role) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Told only while active and enabled. The node's anchors, pivot or size delta were set, or its parent's size
    // changed under stretched anchors.
    virtual void OnRectChanged() {}
    // Told only while active and enabled. A direct child came, went, changed place, or was activated or deactivated.
    virtual void OnChildrenChanged() {}

    // A pass asks each component a few places ahead of its turn for the memory that its hook will read, so that a
    // crowd's misses are under way side by side rather than one after another: the scene asks for the component's
    // first line itself, and then this, with `hop` from kFetchHops - 1 far ahead down to 0 nearer. At each hop an
    // override asks (base::Prefetch) for what the lines it asked for at the hop before lead to: at the first, its own
    // other lines and what its first line points to. It reads only what was asked for, and changes nothing. The
    // default tells the scene that the component has nothing to ask for in that pass: an override hands it the passes
    // it has nothing for.
    virtual void FetchAhead(Pass pass, int hop) const;

    // A component whose hook in a pass has nothing to do until something changes may sleep there: the pass steps over
    // it in its place, as over a hole, without reading it, until it is woken. Woken before its turn in a pass under
    // way, it takes that turn. Outside the pass both do nothing, and a component that leaves a pass and comes back is
    // awake in it.
    void SleepIn(Pass pass);
    void WakeIn(Pass pass) {
        if (m_sleepingPasses >> pass & 1) Rouse(pass);
    }

private:
    // Overridden at any access; private, so that no override can call them.
    virtual void FixedUpdate() { m_idlePasses |= 1u << kFixedPass; }
    virtual void Update() { m_idlePasses |= 1u << kUpdatePass; }
    virtual void LateUpdate() { m_idlePasses |= 1u << kLatePass; }

    friend class Node;
    friend class Scene;
    friend void Destroy(Component* component);

    void EnsureCreated();
    // Calls OnEnable or OnDisable if the flags ask for it.
    void SyncRunning();
    void Call(void (Component::*hook)());
    void Rouse(Pass pass);
    // The two halves of destruction: the last hooks run while everything round it still lives, and then it dies.
    void Retire();
    void Bury();

    Node* m_node = nullptr;
    // Where it stands in each pass of the scene; -1 outside it.
    std::array<std::int32_t, kPasses> m_passSlots{-1, -1, -1};
    // The passes whose hook is the empty default, as found at its first call, and those in which it sleeps, as its
    // slots there say. They share a byte, so that the fields of a derived class still start in the header's last
    // bytes, as the physics' colliders are laid out to.
    std::uint8_t m_idlePasses : kPasses = 0;
    std::uint8_t m_sleepingPasses : kPasses = 0;
    // The passes in which FetchAhead is the empty default, as found at its first call.
    mutable std::uint8_t m_fetchlessPasses = 0;
    DrawRole m_role = DrawRole::None;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroying = false;
};

// Disables the component, runs OnDestroy and takes it off its node at once; its memory lasts to the end of the frame.
// Null and a second call are harmless.
void Destroy(Component* component);

} // namespace engine

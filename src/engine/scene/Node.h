// A scene object: a name, an active flag, children, components, a transform and, for the interface, an anchored
// rectangle. The scene owns every node from Create to Destroy; keep one across frames as a base::Ref.
//
// Space is 2D with y up; z only breaks ties when drawing. A node's position is the place of its pivot. World nodes
// leave the rectangle at its empty default, and then local and anchored position are the same thing.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Affine.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Node final : public base::Object {
public:
    // A new last child of `parent`. Without a parent the node is a root, and outlives every loaded scene. Create it
    // inactive to fill in its components' fields before they are created.
    static Node* Create(std::string name = {}, Node* parent = nullptr, bool active = true);
    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    // The physics layer, 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer != m_layer) ++m_changes;
        m_layer = layer;
    }
    // The names from the root down, joined with "/".
    std::string Path() const;

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Activating creates every component below that is still to be created, and then enables them, parents first.
    void SetActive(bool active);

    // --- Hierarchy

    Node* Parent() const { return m_parent; }
    // Becomes the last child. Keeps the anchored position, rotation and scale unless asked to keep the world's.
    // Throws if `parent` lies below this node.
    void SetParent(Node* parent, bool keepWorldTransform = false);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws outside 0 .. ChildCount() - 1.
    Node* Child(int index) const { return m_children.at(static_cast<std::size_t>(index)); }
    // A copy, so a loop over it may move or destroy children.
    std::vector<Node*> Children() const { return m_children; }
    // A direct child by name, or a path of names joined with "/"; active or not.
    Node* Find(std::string_view path) const;
    // The first node of that name anywhere below, depth first.
    Node* FindDescendant(std::string_view name) const;
    // True for the node itself too.
    bool IsChildOf(const Node* ancestor) const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DestroyChildren();

    // --- Transform. Angles are degrees, anticlockwise.

    base::Vec3 LocalPosition() const;
    void SetLocalPosition(base::Vec3 position);
    base::Vec3 Position() const;
    void SetPosition(base::Vec3 position);
    base::Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(base::Vec3 scale);
    void SetLocalScale(float uniform);
    // The product of this node's scale and its parents'.
    base::Vec3 WorldScale() const;
    float LocalRotation() const { return m_angles.z; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    // z is the rotation; x and y tip the node away from the viewer, which foreshortens it like a turning card.
    base::Vec3 LocalEulerAngles() const { return m_angles; }
    void SetLocalEulerAngles(base::Vec3 degrees);

    const Affine& LocalToWorld() const;
    // Rises whenever the transform in the world or the layer may have changed. Whoever keeps what they read of
    // those, with this count as it was once they had read, knows while the count stands that it still holds.
    std::uint32_t Changes() const { return m_changes; }
    base::Vec3 TransformPoint(base::Vec3 local) const;
    base::Vec3 InverseTransformPoint(base::Vec3 world) const;

    // --- Rectangle. Anchors and pivot are fractions from the bottom left, and all start at the centre.

    base::Vec2 AnchorMin() const { return m_anchorMin; }
    base::Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(base::Vec2 min, base::Vec2 max);
    base::Vec2 Pivot() const { return m_pivot; }
    void SetPivot(base::Vec2 pivot);
    // The pivot's offset from the matching point between the anchors.
    base::Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(base::Vec2 position);
    // How much larger the rectangle is than the span of its anchors.
    base::Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(base::Vec2 delta);
    base::Vec2 Size() const;
    // Sets the size delta that gives this size under the present anchors.
    void SetSize(base::Vec2 size);
    // The bottom left corner's offset from the lower anchor, and the top right corner's from the upper.
    void SetOffsets(base::Vec2 min, base::Vec2 max);
    // Fills the parent.
    void Stretch();
    // The rectangle in the node's own space, where the pivot is the origin.
    base::Rect LocalRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<base::Vec3, 4> WorldCorners() const;
    base::Rect WorldRect() const;

    // --- Components. T may be a component class or any interface that one implements.

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // On an active node the component is created and enabled before this returns.
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& Components() const { return m_components; }

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(Search(&CastTo<T>, Reach::Self, true, nullptr));
    }
    template <class T>
    T* GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    // These start at the node itself, active or not, and skip other nodes that are switched off unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(&CastTo<T>, Reach::Down, includeInactive, nullptr));
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(Search(&CastTo<T>, Reach::Up, includeInactive, nullptr));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return SearchAll<T>(Reach::Self, true);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return SearchAll<T>(Reach::Down, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return SearchAll<T>(Reach::Up, includeInactive);
    }

private:
    friend class Scene;
    friend void Destroy(Node* node);
    friend void Destroy(Component* component);

    enum class Reach { Self, Down, Up };
    using Cast = void* (*)(Component*);

    Node() = default;

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    std::vector<T*> SearchAll(Reach reach, bool includeInactive) const {
        std::vector<void*> found;
        Search(&CastTo<T>, reach, includeInactive, &found);
        std::vector<T*> typed;
        for (void* each : found)
            typed.push_back(static_cast<T*>(each));
        return typed;
    }
    // Answers the first match or, given `all`, gathers every match there.
    void* Search(Cast cast, Reach reach, bool includeInactive, std::vector<void*>* all) const;

    std::vector<Node*>& Siblings() const;
    void SyncActive();
    void SpreadActive(std::vector<Component*>& affected);
    std::vector<Node*> Subtree();
    void Tell(void (Component::*hook)());
    void TellParent();
    void Dismantle();

    base::Vec2 AnchorPoint() const;
    void Invalidate();
    void RectChanged();
    void Resolve() const;

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;

    base::Vec2 m_anchoredPosition{0, 0};
    float m_z = 0;
    base::Vec3 m_scale{1, 1, 1};
    base::Vec3 m_angles{0, 0, 0};
    base::Vec2 m_anchorMin{0.5f, 0.5f};
    base::Vec2 m_anchorMax{0.5f, 0.5f};
    base::Vec2 m_pivot{0.5f, 0.5f};
    base::Vec2 m_sizeDelta{0, 0};

    // Worked out on demand. A stale node's descendants are all stale too.
    mutable bool m_stale = true;
    std::uint32_t m_changes = 0; ///< Rises as the node goes stale, and so also as any below it does.
    mutable base::Vec2 m_size{0, 0};
    mutable Affine m_toWorld;
    mutable float m_worldZ = 0;
};

// Disables and destroys everything in the subtree and takes it out of its parent at once: every Ref to it reads null
// from here on. The memory lasts to the end of the frame, so a callback may destroy the object it runs on. Null and a
// second call are harmless.
void Destroy(Node* node);

// A copy of the subtree as the last child of `parent`. References between the copied nodes and components lead to the
// copies; those that leave the subtree are kept. An active copy is created and enabled before this returns.
Node* Instantiate(const Node* original, Node* parent = nullptr);

// The same, answering the copy of one component of the subtree's root.
template <class T>
    requires(!std::is_same_v<T, Node>)
T* Instantiate(const T* original, Node* parent = nullptr) {
    return Instantiate(original->GetNode(), parent)->template GetComponent<T>();
}

} // namespace engine

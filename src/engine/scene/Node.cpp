// A node's place in the hierarchy, its activity, its components and its end. NodeTransform.cpp has the geometry.
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// m_activeInHierarchy can be set directly here, since a new node has no components or children to
// tell. One created inactive does not announce itself; SetActive tells the parent later.
Node* Node::Create(std::string name, Node* parent, bool active) {
    if (parent && !parent->IsAlive()) base::ThrowNullReference();
    std::vector<Node*>& siblings = parent ? parent->m_children : Scene::Current().m_roots;
    Node* node = siblings.emplace_back(new Node);
    node->m_name = std::move(name);
    node->m_parent = parent;
    node->m_activeSelf = active;
    node->m_activeInHierarchy = active && (!parent || parent->m_activeInHierarchy);
    if (active) node->TellParent();
    return node;
}

Node::~Node() = default;

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

// Under an inactive parent this changes only the node's own flag: SpreadActive then finds nothing
// to do, though the parent is still told.
void Node::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    SyncActive();
    TellParent();
}

// All flags change before any hook runs, and each component then looks at the flags for itself. So a hook may switch or
// destroy any part of the subtree without confusing the rest of the pass.
void Node::SyncActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // Two loops, so that the whole list has been through EnsureCreated before the first component
    // is enabled.
    for (Component* component : affected)
        component->EnsureCreated();
    for (Component* component : affected)
        component->SyncRunning();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    // A node being destroyed counts as inactive whatever its own flag says, which is how Dismantle
    // switches off a subtree.
    const bool active = m_activeSelf && !m_destroying && (!m_parent || m_parent->m_activeInHierarchy);
    // Nodes below depend on this one only through m_activeInHierarchy, so if it stands, theirs do
    // too. A child switched off by its own flag ends the descent here.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (Node* child : m_children)
        child->SpreadActive(affected);
}

// Goes by index and reads the size afresh, because a hook may attach components and so reallocate
// the list.
void Node::Tell(void (Component::*hook)()) {
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_running) m_components[i]->Call(hook);
}

void Node::TellParent() {
    if (m_parent) m_parent->Tell(&Component::OnChildrenChanged);
}

std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : Scene::Current().m_roots;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (m_destroying) return;
    if (parent && !parent->IsAlive()) base::ThrowNullReference();
    // IsChildOf is also true for the node itself, so that case throws too. A cycle would leave
    // Path and IsChildOf climbing without end.
    if (parent && parent->IsChildOf(this)) throw std::logic_error("A node cannot be put under itself: " + Path());
    if (parent == m_parent) return SetAsLastSibling();

    // Read while the old parent still applies. Position() also leaves this node resolved, so the
    // Invalidate below is sure to raise its change count.
    const base::Vec3 position = Position();
    const base::Vec3 scale = WorldScale();
    const float rotation = Rotation();
    Node* oldParent = m_parent;
    // Siblings() goes by m_parent, so the node must leave the old list before m_parent changes and
    // join the new one after.
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    Invalidate();

    if (keepWorldTransform) {
        const base::Vec3 inherited = parent ? parent->WorldScale() : base::Vec3(1);
        // A world scale of 6 under an inherited 3 becomes a local 2. Where the inherited scale is
        // 0 no local value could restore it, and the axis keeps what it had.
        for (int axis = 0; axis < 3; ++axis)
            if (inherited[axis] != 0) m_scale[axis] = scale[axis] / inherited[axis];
        SetRotation(rotation);
        SetPosition(position);
    }
    // Hooks run only from here on, when the node is in its new list with its final transform.
    SyncActive();
    RectChanged();
    if (oldParent) oldParent->Tell(&Component::OnChildrenChanged);
    TellParent();
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : m_children) {
        // Without a slash, substr takes the whole path. If a child matches but the rest is not
        // below it, the loop goes on, so a later sibling of the same name still gets its turn.
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// For a null ancestor the climb ends at the root and answers false.
bool Node::IsChildOf(const Node* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

void Node::SetSiblingIndex(int index) {
    if (m_destroying) return;
    std::vector<Node*>& siblings = Siblings();
    index = base::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    // Erasing first makes the index the final one: in A, B, C, moving A to 2 leaves B, C, and
    // inserting at 2 gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    TellParent();
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling() {
    // One past the last index, which SetSiblingIndex clamps.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Node::DestroyChildren() {
    for (Node* child : Children())
        Destroy(child);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) base::ThrowNullReference();
    // The component is in the list and knows its node before any of its hooks can run. The pointer
    // is kept because those hooks may grow the list.
    Component* attached = m_components.emplace_back(component.release());
    attached->m_node = this;
    attached->EnsureCreated();
    attached->SyncRunning();
    return attached;
}

// When gathering into `all` this returns null even if it found something, so the recursive calls
// below never stop early.
void* Node::Search(Cast cast, Reach reach, bool includeInactive, std::vector<void*>* all) const {
    for (Component* component : m_components) {
        void* match = cast(component);
        if (match && !all) return match;
        if (match) all->push_back(match);
    }
    if (reach == Reach::Down) {
        for (const Node* child : m_children) {
            // Skips the whole branch under a switched-off child, whereas the climb below passes
            // over a switched-off ancestor and goes on to the next.
            if (!includeInactive && !child->m_activeSelf) continue;
            if (void* match = child->Search(cast, reach, includeInactive, all)) return match;
        }
    } else if (reach == Reach::Up) {
        for (const Node* above = m_parent; above; above = above->m_parent) {
            if (!includeInactive && !above->m_activeSelf) continue;
            // Reach::Self, as this loop does the climbing; Reach::Up would visit the higher
            // ancestors again and gather duplicates.
            if (void* match = above->Search(cast, Reach::Self, includeInactive, all)) return match;
        }
    }
    return nullptr;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes{this};
    // The list is its own queue, so parents come before their children: a root with A and B, and
    // A1 under A, gives root, A, B, A1. The index survives the reallocation that insert may cause.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node* node = nodes[i];
        nodes.insert(nodes.end(), node->m_children.begin(), node->m_children.end());
    }
    return nodes;
}

void Node::Dismantle() {
    m_destroying = true;
    SyncActive();

    // Gathered only now: a component may have moved a child to safety as it was disabled.
    const std::vector<Node*> doomed = Subtree();
    // From here SetParent, SetSiblingIndex and Destroy do nothing on these nodes, so the hooks
    // below cannot take the subtree apart.
    for (Node* node : doomed)
        node->m_destroying = true;
    for (Node* node : doomed)
        for (Component* component : std::vector(node->m_components))
            component->Retire();
    // That ancestor's pass has already handed this node to m_destroyed; going on would give it a
    // second owner.
    if (!IsAlive()) return; // One of those hooks destroyed an ancestor.

    std::erase(Siblings(), this);
    Node* oldParent = std::exchange(m_parent, nullptr);
    // Gathered again, because the doomed nodes were still alive during the hooks and may have been
    // given new children.
    for (Node* node : Subtree()) {
        node->m_destroying = true;
        Scene::Current().m_destroyed.emplace_back(node);
        node->EndLife();
        for (Component* component : std::vector(node->m_components))
            component->Bury();
    }
    if (oldParent) oldParent->Tell(&Component::OnChildrenChanged);
}

void Destroy(Node* node) {
    if (node && !node->m_destroying) node->Dismantle();
}

} // namespace engine

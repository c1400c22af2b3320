// Instantiate of a live node (declared in Node.h): what a copy keeps of a component is what the registry knows of it.
#include "base/Log.h"
#include "engine/layout/NamedEvents.h"
#include "engine/layout/Registry.h"

namespace engine {
namespace {

// Works in two passes. CopyTree first builds the whole tree and notes what became of what. Only
// then are fields copied, because a reference may point to a node or component that comes later in
// the tree. The maps fill up during one Clone, so a Cloner serves for one.
class Cloner {
public:
    Node* Clone(const Node& original, Node* parent) {
        // The root starts inactive and without a parent, whatever the original's state. Its own
        // flag follows at the end, once fields are set and events wired.
        Node* root = CopyTree(original, nullptr, false);
        const Remap remap = [this](base::Object* object) {
            const auto found = m_copies.find(object);
            return found == m_copies.end() ? object : found->second;
        };
        for (const auto& [type, from, to] : m_components) {
            for (const Field& field : type->fields) {
                if (field.type) field.type->copy(field.In(*to), field.In(*from), remap);
                if (field.copy) field.copy(*to, *from);
            }
        }
        // Only now, since the parent may lie inside the original.
        root->SetParent(parent);
        for (Node* node : m_nodes)
            base::Guard("wiring a copy", [node] { WireEvents(*node); });
        root->SetActive(original.ActiveSelf());
        return root;
    }

private:
    struct Pair {
        const ComponentType* type;
        Component* original;
        Component* copy;
    };

    Node* CopyTree(const Node& original, Node* parent, bool active) {
        Node* node = m_nodes.emplace_back(Node::Create(original.Name(), parent, active));
        m_copies[&original] = node;
        node->SetTag(original.Tag());
        node->SetLayer(original.Layer());
        node->SetLocalPosition(original.LocalPosition());
        node->SetAnchors(original.AnchorMin(), original.AnchorMax());
        node->SetPivot(original.Pivot());
        node->SetSizeDelta(original.SizeDelta());
        node->SetAnchoredPosition(original.AnchoredPosition());
        node->SetLocalScale(original.LocalScale());
        node->SetLocalEulerAngles(original.LocalEulerAngles());

        for (Component* component : original.Components()) {
            const ComponentType* type = Registry::Get().TypeOf(*component);
            if (!type || !type->create) {
                base::Log(base::LogLevel::Warning, "The copy of {} lacks {}, which is not registered", original.Path(),
                          ShortTypeName(typeid(*component)));
                // Having no entry in m_copies, a component skipped here is not remapped:
                // references to it in the copy still point to the original's component.
                continue;
            }
            Component* copy = node->Attach(type->create());
            copy->SetEnabled(component->Enabled());
            m_copies[component] = copy;
            // Fields wait for the second pass; until then the new component holds its defaults and
            // only the enabled flag.
            m_components.push_back({type, component, copy});
        }
        for (const Node* child : original.Children())
            CopyTree(*child, node, child->ActiveSelf());
        return node;
    }

    std::unordered_map<const base::Object*, base::Object*> m_copies;
    // Plain pointers: the node takes each new component over in Attach. Order is parent before
    // child, and within a node that of its components.
    std::vector<Pair> m_components;
    std::vector<Node*> m_nodes;
};

} // namespace

Node* Instantiate(const Node* original, Node* parent) {
    return Cloner().Clone(base::Deref(original), parent);
}

} // namespace engine

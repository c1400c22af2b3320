/*
 * Turns a tree of layout elements into live nodes in passes over one shared list, m_built. Create
 * makes the nodes and components, Configure writes attributes into them, Link binds references and
 * keeps row templates, and the last pass checks controls and wires events. Each pass needs the one
 * before it to be finished for the whole tree. Faults gather in m_faults along the way, and a
 * single one is enough for Build to destroy the tree and throw them all.
 */
#include "engine/layout/TreeBuilder.h"

#include "engine/layout/NamedEvents.h"
#include "engine/layout/Placement.h"
#include "engine/layout/Prefab.h"
#include "engine/layout/Registry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphic.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Flow.h"

#include <algorithm>

namespace engine {
namespace {

// Dealt with while the tree is made or linked.
bool IsStructural(std::string_view name) {
    return name == "class" || name == "bind" || name == "name" || name == "template" || name == "active";
}

// "field" or "Class.field", where Class may be a base.
struct FieldName {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole text is the field.
    // "Class.field" has its dot at 5, which leaves "field" and an owner of 11 - 5 - 1 = 5
    // characters. Both views point into the caller's text, which must outlive this object.
    explicit FieldName(std::string_view text) : field(text.substr(text.rfind('.') + 1)) {
        if (field.size() < text.size()) owner = text.substr(0, text.size() - field.size() - 1);
    }

    // Climbs the bases until a short name matches; a null type ends the climb and is refused. This
    // only picks the component: the field itself is then looked up in the component's own type.
    bool Allows(const ComponentType* type) const {
        return type && (owner.empty() || type->name == owner || Allows(type->base));
    }

    std::string_view field;
    std::string_view owner;
};

} // namespace

// Each call on a list appends an item, so call it once per value, and only when the slot is
// settled.
void* TreeBuilder::Slot::NewItem() const {
    return field->type->append ? field->type->append(field->In(*owner)) : field->In(*owner);
}

Node* TreeBuilder::Build(const std::shared_ptr<const LayoutElement>& root, Node* parent) {
    // KeepTemplate shares ownership of this layout. The builder serves one Build only, since its
    // root, list and faults are never reset.
    m_source = root;
    Create(*root, parent);
    // Parents first: a position within the parent needs the parent's size.
    std::for_each(m_built.rbegin(), m_built.rend(), [this](const Built& built) { Configure(built); });
    for (const Built& built : m_built)
        Link(built);
    // Controls are checked only after every Link, because a node anywhere below may be the one
    // that fills them.
    for (const Built& built : m_built) {
        CheckControls(built);
        Try(*built.element, "event", [&] { WireEvents(*built.node); });
    }
    if (m_faults.empty()) return m_root;
    Destroy(m_root);
    throw LayoutError(std::move(m_faults));
}

void TreeBuilder::Try(const LayoutElement& element, std::string_view subject, const std::function<void()>& step) {
    try {
        step();
    } catch (const LayoutError& inner) {
        // Faults from a nested build already carry their own positions, so they are passed on as
        // they are; any other error gets this element's position and the subject in front.
        m_faults.insert(m_faults.end(), inner.faults.begin(), inner.faults.end());
    } catch (const std::exception& error) {
        m_faults.push_back({element.where, std::string(subject) + ": " + error.what()});
    }
}

// --- Nodes and components

void TreeBuilder::Create(const LayoutElement& element, Node* parent) {
    bool active = true;
    if (const std::string* value = element.Find("active")) Try(element, "active", [&] { ReadValue(*value, active); });
    // m_root is still null while the root itself is made, so the root starts inactive whatever its
    // "active" says.
    Built built{&element, Node::Create(element.NodeName(), parent, m_root && active), {}, {}};
    if (!m_root) m_root = built.node;

    for (const ComponentType* type : ClassesOf(element))
        built.parts.push_back({built.node->Attach(type->create()), type});
    for (const LayoutElement& child : element.children) {
        if (child.tag == "With") {
            const ComponentType* type = FindClass(child, child.Get("class"));
            // An unknown class still takes a place, because Configure and Link step through
            // `extras` in time with the <With> children.
            built.extras.push_back({type ? built.node->Attach(type->create()) : nullptr, type});
        } else if (child.tag == "Node" && !child.Find("template")) {
            Create(child, built.node);
        }
    }
    // Added after the recursion, which puts children ahead of their parent; Build walks the list
    // backwards to get parents first.
    m_built.push_back(std::move(built));
}

// Lists the classes that `class` names, then those that other attributes imply, keeping only the
// most derived of each line. With class="Button" and a click, Button is named twice, and the
// second is dropped because a class counts as deriving from itself.
std::vector<const ComponentType*> TreeBuilder::ClassesOf(const LayoutElement& element) {
    std::vector<std::string> names = SplitWords(element.Get("class"));
    if (const std::string* flow = element.Find("flow")) names.push_back(*flow == "grid" ? "GridLayout" : "LineLayout");
    if (element.Find("click")) names.push_back("Button");
    if (element.Find("click") || element.Find("change") || element.Find("submit")) names.push_back("NamedEvents");

    std::vector<const ComponentType*> types;
    for (const std::string& name : names) {
        const ComponentType* type = FindClass(element, name);
        // A null type has already been noted as a fault by FindClass.
        if (!type || std::ranges::any_of(types, [type](auto* other) { return other->DerivesFrom(*type); })) continue;
        // At most one entry can match: a class has a single chain of bases, and two listed classes
        // from one chain would have been merged already.
        const auto replaced = std::ranges::find_if(types, [type](auto* other) { return type->DerivesFrom(*other); });
        if (replaced == types.end())
            types.push_back(type);
        else
            *replaced = type;
    }
    return types;
}

const ComponentType* TreeBuilder::FindClass(const LayoutElement& element, const std::string& name) {
    const ComponentType* type = Registry::Get().Find(name);
    // Callers call `create` without a test, so a class that lacks it must not get past here.
    if (type && type->create) return type;
    m_faults.push_back({element.where, "'" + name + (type ? "' is abstract" : "' is no tag and no registered class")});
    return nullptr;
}

// --- Attributes

void TreeBuilder::Configure(const Built& built) {
    Node& node = *built.node;
    Placement placement;
    for (const auto& [name, value] : built.element->attributes) {
        if (IsStructural(name)) continue;
        Try(*built.element, name, [&] {
            // The order decides who gets a name: a component's field first, then the placement,
            // then the node's own layer and tag. Each attribute has its own Try, so a bad one does
            // not keep the rest from being read.
            if (SetField(built.parts, name, value) || placement.Read(name, value)) return;
            if (name == "layer")
                node.SetLayer(Physics::Layer(value));
            else if (name == "tag")
                node.SetTag(value);
            else
                throw std::invalid_argument("neither the node nor any of its classes has this attribute");
        });
    }
    const bool isRow = built.element->Find("template");
    // Applied once, after all the attributes have been collected. A template's root is treated
    // like a child of a layout group, even if its present parent has none.
    placement.Apply(node, isRow || (node.Parent() && node.Parent()->GetComponent<LayoutGroup>()));

    auto extra = built.extras.begin();
    for (const LayoutElement& child : built.element->children) {
        if (child.tag == "Add") AddRecord(built, child);
        if (child.tag != "With") continue;
        // Step on even when the component is null, or the later <With> elements would be given the
        // wrong parts.
        const Part& part = *extra++;
        for (const auto& [name, value] : child.attributes) {
            if (!part.component || IsStructural(name)) continue;
            Try(child, name, [&] {
                if (!SetField({&part, 1}, name, value)) throw std::invalid_argument("the class has no such field");
            });
        }
    }

    // A button is of no use unless something takes the tap.
    if (node.GetComponent<Button>()) node.GetOrAddComponent<Graphic>()->raycastTarget = true;
}

// The first part that has the field takes the value, and the rest are left alone. False means that
// no part knows the name; a value that cannot be read throws instead, for Try to note.
bool TreeBuilder::SetField(std::span<const Part> parts, std::string_view name, const std::string& value) {
    const FieldName wanted(name);
    for (const auto& [component, type] : parts) {
        if (!wanted.Allows(type)) continue;
        if (wanted.field == "enabled") {
            bool enabled = true;
            ReadValue(value, enabled);
            component->SetEnabled(enabled);
            return true;
        }
        const Field* field = type->FindField(wanted.field);
        if (!field) continue;
        // `write` comes first, as a Setter's field has no type to read with. AtMost adds a
        // Property and then a Setter under one name; FindField searches from the back and finds
        // the Setter, so the bound is enforced.
        if (field->write)
            field->write(*component, value);
        else if (field->type->read)
            field->type->read(field->In(*component), value, *component->GetNode());
        else
            throw std::invalid_argument("a field of this type cannot be written as text");
        return true;
    }
    return false;
}

void TreeBuilder::AddRecord(const Built& built, const LayoutElement& record) {
    const std::string fieldName = record.Get("to");
    Slot slot;
    for (const auto& [component, type] : built.parts)
        if (const Field* field = type->FindField(fieldName); field && field->type) slot = {component, field};
    // Only record types have `readMember`; a plain value or a list of them is refused here.
    if (!slot || !slot.ItemType().readMember) {
        m_faults.push_back({record.where, "no class of this node has records named '" + fieldName + "'"});
        return;
    }
    // The item is made before its members are read. If one of them fails, the item stays in the
    // list, but the fault makes Build discard the whole tree.
    void* item = slot.NewItem();
    for (const auto& [name, value] : record.attributes) {
        Try(record, name, [&] {
            if (name != "to" && !slot.ItemType().readMember(item, name, value, *built.node))
                throw std::invalid_argument("the record has no such member");
        });
    }
}

// --- References

void TreeBuilder::Link(const Built& built) {
    Bind(*built.element, *built.node, nullptr);
    auto extra = built.extras.begin();
    for (const LayoutElement& child : built.element->children) {
        if (child.tag == "With") {
            // The iterator moves on whether or not the component is null, as in Configure.
            if (Component* component = extra++->component) Bind(child, *built.node, component);
        } else if (child.Find("template")) {
            Try(child, "template", [&] { KeepTemplate(child, *built.node); });
        }
    }
}

void TreeBuilder::Bind(const LayoutElement& element, Node& node, Component* only) {
    for (const std::string& name : SplitWords(element.Get("bind"))) {
        Try(element, name, [&] {
            // Looked up afresh for each name, because FindSlot passes over references that are
            // already set, including those set by this loop.
            const Slot slot = FindSlot(node, name, false);
            if (!slot) throw std::invalid_argument("no class here or above has such a reference still to bind");
            const FieldType& type = slot.ItemType();
            void* item = slot.NewItem();
            // A <With> binds exactly its own component; an element's own `bind` lets the node
            // supply whatever suits the type.
            if (!(only ? type.bind(item, *only) : BindToNode(type, item, node)))
                throw std::invalid_argument("the node has no " + ShortTypeName(*type.targetType));
        });
    }
}

void TreeBuilder::KeepTemplate(const LayoutElement& element, Node& node) {
    const std::string name = element.Get("template");
    const Slot slot = FindSlot(node, name, true);
    if (!slot) throw std::invalid_argument("no class here or above has a PrefabPtr '" + name + "'");
    // Points at the child but shares ownership of the whole layout, so the prefab can be built
    // from long after this builder is gone.
    const std::shared_ptr<const LayoutElement> source(m_source, &element);
    slot.ItemType().keep(slot.NewItem(), std::make_shared<Prefab>(source));
    // A separate builder keeps its own root and faults. What it throws reaches the Try in Link,
    // which adds the inner faults to this build's.
    if (m_checksTemplates) Destroy(TreeBuilder(true).Build(source, &node));
}

TreeBuilder::Slot TreeBuilder::FindSlot(const Node& node, std::string_view name, bool forTemplate) const {
    const FieldName wanted(name);
    // The climb ends at the root of this build, so a row template cannot bind to fields of the
    // tree around it.
    for (const Node* owner = &node; owner != m_root->Parent(); owner = owner->Parent()) {
        for (Component* component : owner->Components()) {
            const ComponentType* type = Registry::Get().TypeOf(*component);
            const Slot slot{component, wanted.Allows(type) ? type->FindField(wanted.field) : nullptr};
            if (!slot || !slot.field->type) continue;
            const FieldType& fieldType = *slot.field->type;
            // A field type without `target` never counts as taken, so it can accept further
            // values.
            const bool isTaken = fieldType.target && fieldType.target(slot.field->In(*component));
            if (forTemplate ? slot.ItemType().keep != nullptr : slot.ItemType().bind && !isTaken) return slot;
        }
    }
    return {};
}

void TreeBuilder::CheckControls(const Built& built) {
    for (Component* component : built.node->Components()) {
        // The type is used without a null test: any class that ends up on a built node must be
        // registered, including those the builder attaches itself. Inherited controls are checked
        // too, as `fields` holds the base's.
        const ComponentType* type = Registry::Get().TypeOf(*component);
        for (const Field& field : type->fields)
            if (field.isControl && !field.type->target(field.In(*component)))
                m_faults.push_back(
                    {built.element->where, type->name + " lacks its control " + std::string(field.name)});
    }
}

} // namespace engine

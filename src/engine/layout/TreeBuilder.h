// Builds one node tree from an expanded layout, for Prefab. It goes on past a fault, so that one run reports them all.
#pragma once

#include "engine/layout/ComponentType.h"
#include "engine/layout/LayoutElement.h"

namespace engine {

class TreeBuilder {
public:
    // With `checksTemplates`, each row template is built once too, and discarded.
    explicit TreeBuilder(bool checksTemplates) : m_checksTemplates(checksTemplates) {}

    // The root is left inactive. Throws LayoutError, and then leaves nothing behind.
    Node* Build(const std::shared_ptr<const LayoutElement>& root, Node* parent);

private:
    struct Part {
        Component* component;
        const ComponentType* type;
    };
    struct Built {
        const LayoutElement* element;
        Node* node;
        // The element's own components, and then one for each <With>, null if its class is unknown.
        std::vector<Part> parts;
        std::vector<Part> extras;
    };
    struct Slot {
        Component* owner = nullptr;
        const Field* field = nullptr;

        explicit operator bool() const { return field; }
        // The type of one value, and the place for it: the field itself, or a new item at the end of its list.
        const FieldType& ItemType() const { return field->type->item ? *field->type->item : *field->type; }
        void* NewItem() const;
    };

    void Create(const LayoutElement& element, Node* parent);
    std::vector<const ComponentType*> ClassesOf(const LayoutElement& element);
    const ComponentType* FindClass(const LayoutElement& element, const std::string& name);

    void Configure(const Built& built);
    bool SetField(std::span<const Part> parts, std::string_view name, const std::string& value);
    void AddRecord(const Built& built, const LayoutElement& record);

    void Link(const Built& built);
    void Bind(const LayoutElement& element, Node& node, Component* only);
    void KeepTemplate(const LayoutElement& element, Node& node);
    // The nearest field of that name, on or above the node, that has the use and room for a value.
    Slot FindSlot(const Node& node, std::string_view name, bool forTemplate) const;
    void CheckControls(const Built& built);

    // Runs `step`, and notes what it refuses as a fault of that element.
    void Try(const LayoutElement& element, std::string_view subject, const std::function<void()>& step);

    bool m_checksTemplates;
    std::shared_ptr<const LayoutElement> m_source;
    Node* m_root = nullptr;
    // Children before their parent, so that an inner class gets its controls before an outer one asks.
    std::vector<Built> m_built;
    std::vector<LayoutError::Fault> m_faults;
};

} // namespace engine

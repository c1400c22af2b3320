// A loaded layout or entity template: an immutable recipe from which any number of node trees are built. It is shared,
// and what it has built does not depend on it. docs/layouts.md describes the format.
#pragma once

#include "engine/layout/Reflect.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct LayoutElement;
class LayoutLibrary;

class Prefab {
public:
    // From a packed layout, which needs no theme and no other file. Throws LayoutError.
    static PrefabPtr Parse(std::string_view xml, std::string_view fileName);
    // From a layout as it is written.
    static PrefabPtr Parse(std::string_view xml, std::string_view fileName, const LayoutLibrary& library);

    explicit Prefab(std::shared_ptr<const LayoutElement> root);

    // The name that its root node gets.
    const std::string& Name() const { return m_name; }

    // A new last child of `parent`, with every field set and every reference resolved before any component is created.
    // Throws a LayoutError that lists every fault, and then leaves nothing behind.
    Node* Instantiate(Node* parent = nullptr) const;
    // The same, but switched off, so that nothing is created until the caller activates it.
    Node* InstantiateInactive(Node* parent = nullptr) const;
    // Builds it and every row template inside it without creating a component, throws as above, and discards them.
    // `inspect`, if given, sees the built root before it goes, and may throw as well.
    void Check(const std::function<void(const Node& root)>& inspect = {}) const;

private:
    std::shared_ptr<const LayoutElement> m_root;
    std::string m_name;
};

// So that code reads the same for a prefab as for a node to copy.
Node* Instantiate(const PrefabPtr& prefab, Node* parent = nullptr);

// Lets Assets make prefabs of packed layouts.
void RegisterPrefabAssets();

} // namespace engine

/*
 * Expands a layout once into a shared, constant element tree and builds nodes from it on demand.
 * Building leaves the nodes switched off, and Instantiate activates them afterwards.
 */
#include "engine/layout/Prefab.h"

#include "engine/asset/Assets.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/TreeBuilder.h"

namespace engine {

PrefabPtr Prefab::Parse(std::string_view xml, std::string_view fileName) {
    // With an empty library, a layout can use its own definitions, but an Include throws.
    return Parse(xml, fileName, LayoutLibrary());
}

PrefabPtr Prefab::Parse(std::string_view xml, std::string_view fileName, const LayoutLibrary& library) {
    return std::make_shared<Prefab>(std::make_shared<LayoutElement>(library.Expand(xml, fileName)));
}

// The name is read from m_root, as `root` has been moved from by then. This relies on m_root being
// declared first.
Prefab::Prefab(std::shared_ptr<const LayoutElement> root) : m_root(std::move(root)), m_name(m_root->NodeName()) {}

Node* Prefab::Instantiate(Node* parent) const {
    Node* node = InstantiateInactive(parent);
    node->SetActive(m_root->Get("active") != "false");
    return node;
}

Node* Prefab::InstantiateInactive(Node* parent) const {
    return TreeBuilder(false).Build(m_root, parent);
}

void Prefab::Check(const std::function<void(const Node& root)>& inspect) const {
    Node* const root = TreeBuilder(true).Build(m_root, nullptr);
    try {
        if (inspect) inspect(*root);
    } catch (...) {
        // The built tree has to go on this path too, before the exception reaches the caller.
        Destroy(root);
        throw;
    }
    Destroy(root);
}

Node* Instantiate(const PrefabPtr& prefab, Node* parent) {
    return base::Deref(prefab).Instantiate(parent);
}

void RegisterPrefabAssets() {
    Assets::AddLoader(".prefab",
                      [](const std::string& path, const std::string& bytes) { return Prefab::Parse(bytes, path); });
}

} // namespace engine

// Layouts and entity templates: each is expanded with the theme and its includes, so that it stands alone.
#include "engine/layout/LayoutLibrary.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"

namespace pack {
namespace {

using engine::LayoutElement;
using engine::LayoutError;

// Collects faults instead of throwing at the first, so one run shows them all. An empty value is
// allowed and means no check. The answer depends on the art having been added already.
void FindUnknownSprites(const Packer& packer, const LayoutElement& element, std::vector<LayoutError::Fault>& faults) {
    for (const auto& [name, value] : element.attributes)
        if ((name == "sprite" || name.ends_with(".sprite")) && !value.empty() && !packer.HasSprite(value))
            faults.push_back({element.where, "there is no sprite '" + value + "'"});
    for (const LayoutElement& child : element.children)
        FindUnknownSprites(packer, child, faults);
}

// A fault may lie in another file than the one being packed.
void Report(Packer& packer, const LayoutError& error) {
    for (const auto& [where, message] : error.faults) {
        // A place reads "file:line", as "layouts/a.xml:12". The last colon divides it, and a
        // number must follow, since std::stoi throws without one.
        const std::size_t colon = where.rfind(':');
        packer.Error(packer.ContentFolder() / where.substr(0, colon), std::stoi(where.substr(colon + 1)), message);
    }
}

} // namespace

void PackLayouts(Packer& packer) {
    engine::LayoutLibrary library;
    try {
        library = engine::LayoutLibrary::FromFolder(packer.ContentFolder());
    } catch (const LayoutError& error) {
        // Without the library nothing can be expanded, so the stage ends here with no layout
        // packed.
        return Report(packer, error);
    }
    for (const char* folder : {"layouts", "entities"}) {
        packer.ForEach(folder, ".xml", [&](const Source& source) {
            try {
                const LayoutElement root = library.Expand(source.Read(), source.name);
                std::vector<LayoutError::Fault> faults;
                FindUnknownSprites(packer, root, faults);
                // Thrown so that these faults take the same way out as those of Expand. A source
                // with a fault adds no asset.
                if (!faults.empty()) throw LayoutError(std::move(faults));
                packer.AddAsset(source, root.Print());
            } catch (const LayoutError& error) {
                // Caught here and not left to ForEach, which would give one message against the
                // packed source and lose the place of each fault.
                Report(packer, error);
            }
        });
    }
}

} // namespace pack

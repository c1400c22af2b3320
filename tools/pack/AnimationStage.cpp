// Animations: resolves `base` and its variables, and proves that the client will be able to read the result.
#include "base/Text.h"
#include "engine/animation/AnimationData.h"
#include "engine/layout/LayoutElement.h"
#include "engine/render/Bitmap.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"

#include <algorithm>

namespace pack {
namespace {

using engine::LayoutElement;
using Library = std::map<std::string, Source>;

// Replaces {name} in the attribute values at every depth. Variables apply in their order, so a
// value put in by one may hold the placeholder of a later one, but not of an earlier one: with
// a="{b}" and then b="3", "{a}" ends as "3".
void Substitute(LayoutElement& element, const std::vector<LayoutElement::Attribute>& variables) {
    for (LayoutElement::Attribute& attribute : element.attributes)
        for (const LayoutElement::Attribute& variable : variables)
            attribute.value = base::Replace(attribute.value, "{" + variable.name + "}", variable.value);
    for (LayoutElement& child : element.children)
        Substitute(child, variables);
}

/// Lays `own` over the set that it names as its base: variables, and clips and top bones of the same name, replace.
LayoutElement Inherit(LayoutElement own, const Library& library, int depth = 0) {
    const std::string baseName = own.Take("base");
    if (baseName.empty()) return own;
    const auto found = library.find(baseName);
    // The depth limit ends a circle of bases that name each other. Depths 0 to 8 pass, so a chain
    // may hold nine bases.
    if (found == library.end() || depth > 8)
        throw engine::LayoutError(own.where, "no usable base \"" + baseName + "\"");

    // The base is resolved first, so what is laid over it last wins against the whole chain. The
    // result keeps the tag and place of the deepest base.
    LayoutElement result = Inherit(LayoutElement::Parse(found->second.Read(), found->second.name), library, depth + 1);
    for (const LayoutElement::Attribute& variable : own.attributes)
        result.Set(variable.name, variable.value);
    for (LayoutElement& child : own.children) {
        const auto same = std::ranges::find_if(result.children, [&](const LayoutElement& inherited) {
            return inherited.tag == child.tag && inherited.Get("name") == child.Get("name");
        });
        // A match is replaced whole: nothing inside the inherited element is merged into the new
        // one.
        if (same == result.children.end())
            result.children.push_back(std::move(child));
        else
            *same = std::move(child);
    }
    return result;
}

void AddSet(Packer& packer, const Source& source, LayoutElement set, const Library& library) {
    // Inheritance comes before substitution, so that a variable set here also reaches the clips
    // taken from the base.
    set = Inherit(std::move(set), library);
    // The exchange empties the set's own attributes, so the variables do not appear in the packed
    // text.
    Substitute(set, std::exchange(set.attributes, {}));
    const std::string xml = set.Print();
    // The parsed result is dropped. The call is here for what it throws, which ForEach records
    // against the source, and then AddAsset is not reached.
    engine::AnimationData::Parse(xml, source.name, [&](const std::string& name) {
        return packer.HasSprite(name) ? std::make_shared<engine::Sprite>(engine::SpriteInfo{}, nullptr) : nullptr;
    });
    packer.AddAsset(source, xml);
}

} // namespace

void PackAnimations(Packer& packer) {
    Library library;
    // The key is the bare file name. Sources are sorted, so of two files with one stem the first
    // by path is kept.
    for (const Source& source : packer.Sources("animations", ".xml"))
        library.emplace(source.Stem(), source);

    packer.ForEach("animations", ".xml", [&](const Source& source) {
        // Bases are reached through the library only and give no asset of their own.
        if (source.name.starts_with("animations/bases/")) return;
        const LayoutElement root = LayoutElement::Parse(source.Read(), source.name);
        if (root.tag != "Sheet") return AddSet(packer, source, root, library);
        for (const LayoutElement& set : root.children) {
            // Each set of a sheet is named as if it had its own file: the set "Run" in
            // animations/hero/all.xml becomes animations/hero/Run.xml.
            const auto name = std::filesystem::path(source.name).replace_filename(set.Get("name") + ".xml");
            AddSet(packer, {source.file, name.string()}, set, library);
        }
    });
}

} // namespace pack

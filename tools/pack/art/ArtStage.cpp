// The art stage: sprite lists, SVG files and PNG files become baked sprites.
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"
#include "tools/pack/art/Baker.h"

#include <fmt/core.h>
#include <stdexcept>

namespace pack {
namespace {

// Raise it when the same source should give other bytes: other pixels, or the same stored another way.
constexpr std::string_view kVersion = "art 3 ";

struct PlannedSprite {
    // The file it is written in, under the name it would have as a file of its own.
    Source source;
    ArtElement element;
};

engine::Bitmap ReadPicture(const Source& source) {
    using engine::Bitmap;
    const std::string bytes = source.Read();
    // The size is checked before decoding, so an oversized picture is refused without unpacking
    // its pixels. Bytes that cannot be measured go on to the check of Decode.
    if (const std::optional<base::Vec2i> size = Bitmap::Measure(bytes); size && !Bitmap::Drawable(size->x, size->y))
        throw SourceError(0, fmt::format("{} x {} pixels are more than the engine draws: {} a side and {} in all",
                                         size->x, size->y, Bitmap::kLargestSide, Bitmap::kLargestPixels));
    std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    if (!picture) throw SourceError(0, "Not a PNG");
    return std::move(*picture);
}

} // namespace

// Works in two passes: the sprites of all lists and SVG files are defined first, so that a Use can
// name one from a file read later, and only then is anything baked. Names are shared across
// folders and collections; a second sprite of the same name is reported and left out.
void PackArt(Packer& packer) {
    Baker baker;
    std::vector<PlannedSprite> planned;
    const auto plan = [&](const Source& source, const std::string& name, const ArtElement& element) {
        if (baker.Define(name, element))
            planned.push_back({source, element});
        else
            packer.Error(source.file, element.line, "There is another sprite named \"" + name + "\"");
    };
    packer.ForEach("art", ".xml", [&](const Source& list) {
        for (const ArtElement& sprite : ArtElement::ParseList(list.Read(), list.Stem())) {
            const std::string collection = sprite.Text("collection");
            // A sprite "coin" in the collection "shop" becomes art/ui/shop/coin.png; with an empty
            // collection it becomes art/coin.png.
            const std::string folder = collection.empty() ? "art/" : "art/ui/" + collection + "/";
            plan({list.file, folder + sprite.Text("name") + ".png"}, sprite.Text("name"), sprite);
        }
    });
    packer.ForEach("art", ".svg",
                   [&](const Source& file) { plan(file, file.Stem(), ArtElement::ParseSvgFile(file.Read())); });

    std::map<std::string, engine::Bitmap> paintings;
    packer.ForEach("art", ".png", [&](const Source& file) { paintings[file.Stem()] = ReadPicture(file); });

    for (const auto& [source, element] : planned) {
        try {
            // Must come before Describe and Bake: they follow uses without a depth limit, and
            // Fingerprint is what throws on a circle.
            const std::string inputs = std::string(kVersion) + baker.Fingerprint(element);
            // A PNG of the same name supplies the pixels, while the element still gives size,
            // pivot and border. Taking it out of the map keeps the loop below from adding it a
            // second time.
            const auto painting = paintings.extract(std::filesystem::path(source.name).stem().string());
            packer.AddAsset(source, painting ? engine::Sprite::Bake(baker.Describe(element), painting.mapped())
                                             : packer.Cached(inputs, [&] { return baker.Bake(element); }));
        } catch (const SourceError& error) {
            packer.Error(source.file, error.line, error.what());
        }
    }
    for (const Source& file : packer.Sources("art", ".png"))
        if (paintings.contains(file.Stem())) packer.AddAsset(file, file.Read());
}

} // namespace pack

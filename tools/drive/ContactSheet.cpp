/*
 * Draws every sprite whose path holds the filter into a grid, ten to a row, each shrunk to fit its
 * cell with its name beneath, and saves the sheet as a PNG. The paths come from the asset name
 * table; nothing is written when none matches.
 */
#include "tools/drive/ContactSheet.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "engine/text/TextPicture.h"

namespace drive {

using engine::Bitmap;

namespace {

constexpr int kColumns = 10;
constexpr int kPicture = 128;
constexpr int kCellWidth = 144;
constexpr int kCellHeight = 168;

// Only shrinks: 256 by 64 becomes 128 by 32, while 50 by 40 stays. Rounding up keeps a very thin
// sprite at least one pixel wide.
Bitmap Thumbnail(const engine::Sprite& sprite) {
    const base::Vec2 size = sprite.Size() * std::min(1.0f, kPicture / std::max(sprite.Size().x, sprite.Size().y));
    return sprite.LoadPixels().Resized(base::CeilToInt(size.x), base::CeilToInt(size.y));
}

Bitmap Caption(const std::string& name) {
    const engine::TextStyle style{.size = 15, .minSize = 9, .richText = false};
    const auto layout = engine::TextLayout::Fit(ShapeText(name, style), name.size(), style, {kCellWidth - 4, 0});
    return engine::TextPicture::Paint(layout, style, base::kWhite, 1).sprite->LoadPixels();
}

} // namespace

int WriteContactSheet(const std::filesystem::path& file, std::string_view filter) {
    const base::Json table = base::ParseJson(engine::Assets::Read(engine::kNameTablePath).value());
    std::vector<engine::SpritePtr> sprites;
    for (const char* kind : {"Atlas", "NoAtlas"})
        for (const base::Json& entry : base::Member(table, kind))
            if (const std::string path = entry.at("ResPath"); base::Contains(path, filter))
                sprites.push_back(engine::Assets::Load<engine::Sprite>(path));
    const int count = static_cast<int>(sprites.size());
    if (count == 0) throw std::runtime_error("No sprite has that in its path");

    // Rows are rounded up: 23 sprites need (23 + 9) / 10 = 3 rows, a sheet of 1440 by 504.
    Bitmap sheet(kColumns * kCellWidth, (count + kColumns - 1) / kColumns * kCellHeight, 0xFF6E86B4);
    for (int i = 0; i < count; ++i) {
        const auto place = [&](const Bitmap& picture, int middle) {
            sheet.Blend(picture, i % kColumns * kCellWidth + (kCellWidth - picture.width) / 2,
                        i / kColumns * kCellHeight + middle - picture.height / 2);
        };
        // The picture's middle is at 72, so it ends by 136, clear of the caption centred at 152.
        place(Thumbnail(*sprites[i]), 8 + kPicture / 2);
        place(Caption(sprites[i]->Name()), kCellHeight - 16);
    }
    base::WriteFile(std::filesystem::absolute(file), sheet.EncodePng());
    return count;
}

} // namespace drive

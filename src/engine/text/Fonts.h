// The three typefaces, found by family name and opened on first use: which has a character, how a run of text is
// shaped, and what its glyphs look like. One lives in each context.
#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;

namespace engine {

// In the order they are tried.
enum class Typeface : std::uint8_t { Main, Chinese, Emoji, Count };

class Fonts {
public:
    // Lengths are fractions of the font size.
    struct Glyph {
        unsigned id = 0;
        // The index in the run of the first character it stands for.
        std::size_t character = 0;
        float advance = 0;
    };

    struct MaskKey {
        Typeface typeface;
        unsigned glyph;
        // In 64ths of a pixel. With an outline, the mask is that of the stroke round the glyph.
        int size, outline, shift;
        // The lean, in 64ths of the height.
        int slant;

        auto operator<=>(const MaskKey&) const = default;
    };
    // Coverage, rows from the top; `left` and `top` are its corner's offset from the pen, y up.
    struct Mask {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    Fonts();
    ~Fonts();
    static Fonts& Get();

    // Throws, saying which font is missing and where it was looked for.
    void Require(Typeface typeface);
    // The first typeface with the character; Main if none has it. Emoji come first if `preferEmoji`.
    Typeface TypeFor(char32_t character, bool preferEmoji);
    std::vector<Glyph> Shape(Typeface typeface, std::u32string_view run);

    // Valid until the next call.
    const Mask& MaskOf(const MaskKey& key);
    // At the font's own size, 136 x 128. Empty if the glyph has no picture.
    Bitmap EmojiPicture(unsigned glyph);

private:
    struct Face;

    // Null if the font is not installed.
    Face* Open(Typeface typeface);
    Mask Rasterise(const MaskKey& key);

    FT_LibraryRec_* m_library = nullptr;
    std::map<Typeface, std::unique_ptr<Face>> m_faces;
    std::map<MaskKey, Mask> m_masks;
    std::size_t m_maskBytes = 0;
};

} // namespace engine

/*
 * Finds the installed font files through fontconfig, opens each with FreeType and HarfBuzz on
 * first use, and turns characters into glyph ids, advances, coverage masks and emoji pictures. A
 * Catalogue of paths is built once and read by Open, which the other methods go through to reach a
 * face. The ids that Shape returns belong to the typeface it was given, so the same typeface must
 * go into the MaskKey. Shape and EmojiPicture throw when the font is missing, while MaskOf expects
 * the typeface to be openable already. Masks are cached until they outgrow a byte budget, then
 * dropped together.
 */
#include "engine/text/Fonts.h"

#include "base/Context.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

struct Family {
    const char* name;
    const char* style;
    const char* package;
};
// Indexed by the value of Typeface, as is Catalogue::files, so the rows must keep the order of
// that enum.
constexpr Family kFamilies[] = {{"M PLUS 2", "Black", "fonts-mplus"},
                                {"WenQuanYi Micro Hei", "Regular", "fonts-wqy-microhei"},
                                {"Noto Color Emoji", "Regular", "fonts-noto-color-emoji"}};
// In bytes: 3 << 20 is 3,145,728. MaskOf compares before it adds, so the cache can pass this by
// the last mask put in.
constexpr std::size_t kMaskBudget = 3 << 20;

const FcChar8* Utf8(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// An empty path means the family was not found. The index picks one face out of a file that holds
// several.
struct FontFile {
    std::string path;
    int index = 0;
};

// Where the system keeps each family, and the folders it searched.
struct Catalogue {
    FontFile files[std::size(kFamilies)];
    std::string folders;

    Catalogue() {
        FcConfig* config = FcInitLoadConfigAndFonts();
        // Without a configuration both the paths and the folder list stay empty, which Require
        // reports as no folder being configured.
        if (!config) return;
        for (std::size_t i = 0; i < std::size(kFamilies); ++i)
            files[i] = Find(config, kFamilies[i]);
        FcStrList* list = FcConfigGetFontDirs(config);
        for (const FcChar8* folder = nullptr; list && (folder = FcStrListNext(list));)
            folders += fmt::format("{}{}", folders.empty() ? "" : ", ", reinterpret_cast<const char*>(folder));
        if (list) FcStrListDone(list);
        FcConfigDestroy(config);
    }

    // Listed rather than matched: a match would hand back some other font in place of a missing one.
    static FontFile Find(FcConfig* config, const Family& family) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, Utf8(family.name));
        FcPatternAddString(pattern, FC_STYLE, Utf8(family.style));
        FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* found = FcFontList(config, pattern, wanted);
        FontFile file;
        // The path belongs to the pattern inside `found`, so it is copied before the set is
        // destroyed. If the pattern has no index, the 0 from FontFile stands.
        if (FcChar8* path = nullptr;
            found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
            file.path = reinterpret_cast<const char*>(path);
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
        }
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
        return file;
    }
};

} // namespace

// One font file opened twice: FreeType answers for characters and outlines, HarfBuzz shapes runs.
// The shaper is still null when FreeType could not open the file, which hb_font_destroy accepts.
struct Fonts::Face {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;

    ~Face() {
        hb_font_destroy(shaper);
        if (outlines) FT_Done_Face(outlines);
    }
};

Fonts::Fonts() {
    if (FT_Init_FreeType(&m_library)) throw std::runtime_error("Cannot start FreeType");
}

Fonts::~Fonts() {
    // The faces must go before the library: FT_Done_FreeType frees the faces still open, and a
    // Face destroyed after it would release its own a second time.
    m_faces.clear();
    FT_Done_FreeType(m_library);
}

Fonts& Fonts::Get() {
    return base::Static<Fonts>();
}

Fonts::Face* Fonts::Open(Typeface typeface) {
    // The entry goes in as null before anything is opened, so a font that fails to open is
    // remembered as missing and not tried again on each call.
    const auto [entry, isNew] = m_faces.try_emplace(typeface);
    if (!isNew) return entry->second.get();

    const FontFile& file = base::Static<Catalogue>().files[static_cast<int>(typeface)];
    auto face = std::make_unique<Face>();
    if (file.path.empty() || FT_New_Face(m_library, file.path.c_str(), file.index, &face->outlines)) return nullptr;
    hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
    hb_face_t* tables = hb_face_create(blob, static_cast<unsigned>(file.index));
    // Each HarfBuzz object holds a reference to the one it was made from, so after the two calls
    // below the font alone keeps the tables and the file's data alive. Its scale is left at the
    // default, font units, which Shape relies on.
    face->shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return (entry->second = std::move(face)).get();
}

void Fonts::Require(Typeface typeface) {
    if (Open(typeface)) return;
    const Family& family = kFamilies[static_cast<int>(typeface)];
    const std::string& folders = base::Static<Catalogue>().folders;
    throw std::runtime_error(fmt::format("The font \"{} {}\" (package {}) is missing: looked in {}", family.name,
                                         family.style, family.package,
                                         folders.empty() ? "the font folders, of which none is configured" : folders));
}

Typeface Fonts::TypeFor(char32_t character, bool preferEmoji) {
    // A typeface that is not installed counts as having no characters. Glyph 0 is the font's sign
    // for a missing character.
    const auto has = [&](Typeface typeface) {
        const Face* face = Open(typeface);
        return face && FT_Get_Char_Index(face->outlines, character) != 0;
    };
    if (preferEmoji && has(Typeface::Emoji)) return Typeface::Emoji;
    for (const Typeface typeface : {Typeface::Main, Typeface::Chinese, Typeface::Emoji})
        if (has(typeface)) return typeface;
    // Main is the answer even when it is not installed; Shape then throws through Require.
    return Typeface::Main;
}

std::vector<Fonts::Glyph> Fonts::Shape(Typeface typeface, std::u32string_view run) {
    Require(typeface);
    hb_font_t* font = Open(typeface)->shaper;
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz numbers the clusters by position in the run, which is how a glyph is led back to
    // its character below.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in just what is still unset, here the script, so direction and language have to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer);
    // Ligatures would swallow the caret's place between their letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // Emoji get no feature list, which leaves on the ligatures that may turn several characters
    // into one picture.
    hb_shape(font, buffer, &noLigatures, typeface == Typeface::Emoji ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // The main font files its middle dot under the accents, which get no room of their own.
        const bool isMiddleDot = positions[i].x_advance == 0 && run[infos[i].cluster] == U'·';
        const hb_position_t advance =
            isMiddleDot ? hb_font_get_glyph_h_advance(font, infos[i].codepoint) : positions[i].x_advance;
        // Font units become fractions of the font size: 600 units in a font of 1000 to the em give
        // 0.6.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(advance) / unitsPerEm});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

const Fonts::Mask& Fonts::MaskOf(const MaskKey& key) {
    if (const auto found = m_masks.find(key); found != m_masks.end()) return found->second;
    // Clearing happens before the new mask goes in, never after, so the reference returned
    // survives until the next call. Map entries do not move when others are added.
    if (m_maskBytes > kMaskBudget) {
        m_masks.clear();
        m_maskBytes = 0;
    }
    const Mask& mask = m_masks[key] = Rasterise(key);
    // The size of the Mask itself is counted too, so that empty masks, which are cached like the
    // others, also use up the budget.
    m_maskBytes += mask.coverage.size() + sizeof(Mask);
    return mask;
}

Fonts::Mask Fonts::Rasterise(const MaskKey& key) {
    const FT_Face face = Open(key.typeface)->outlines;
    // At 72 dots per inch a point is a pixel, so a size of 1280 means 20 pixels. The size is set
    // on every call, as the face keeps whatever was set last.
    if (FT_Set_Char_Size(face, 0, key.size, 72, 72) ||
        FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    // This is the outline in the face's own slot, changed in place. At a size of 1792, 28 pixels,
    // the emboldening is 1792 / 28 = 64, one pixel.
    FT_Outline* outline = &face->glyph->outline;
    // The Chinese face is light; this brings it near the main one's weight.
    if (key.typeface == Typeface::Chinese) FT_Outline_Embolden(outline, key.size / 28);
    // In 16.16 fixed point, where 0x400 is 1/64: a slant of 16 gives 0x4000, so x moves by a
    // quarter of y.
    const FT_Matrix lean{0x10000, FT_Fixed{key.slant} * 0x400, 0, 0x10000};
    FT_Outline_Transform(outline, &lean);
    FT_Outline_Translate(outline, key.shift, 0);

    FT_Glyph glyph = nullptr;
    // Copies the slot's outline, so the weight, lean and shift must be applied before this.
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (FT_Stroker stroker = nullptr; key.outline > 0 && FT_Stroker_New(m_library, &stroker) == 0) {
        FT_Stroker_Set(stroker, key.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Passing true frees the glyph that is replaced. The same holds for the bitmap below; if
        // that conversion fails, `glyph` is still the outline, so FT_Done_Glyph is right in both
        // cases.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    Mask mask;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        mask = {drawn->left, drawn->top, static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows)};
        for (int y = 0; y < mask.height; ++y) {
            // Rows lie `pitch` bytes apart, which may be more than the width, so they are copied
            // one by one without the padding.
            const unsigned char* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
            mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
        }
    }
    FT_Done_Glyph(glyph);
    return mask;
}

Bitmap Fonts::EmojiPicture(unsigned glyph) {
    Require(Typeface::Emoji);
    const FT_Face face = Open(Typeface::Emoji)->outlines;
    // Selects the first of the font's fixed bitmap sizes; a glyph that does not load yields an
    // empty picture.
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    Bitmap picture(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // FreeType's colours come multiplied by their alpha.
            const unsigned char* bgra = source.buffer + y * source.pitch + x * 4;
            const std::uint32_t alpha = bgra[3];
            // Undoes the multiplication: a channel of 64 at alpha 128 becomes 64 * 255 / 128 =
            // 127. It must not be called with alpha 0, which would divide by zero. The shift puts
            // blue in the lowest byte.
            const auto straight = [&](int channel) {
                return std::min(255u, bgra[channel] * 255u / alpha) << channel * 8;
            };
            if (alpha) picture.At(x, y) = alpha << 24 | straight(2) | straight(1) | straight(0);
        }
    }
    return picture;
}

} // namespace engine

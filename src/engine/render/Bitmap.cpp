#include "engine/render/Bitmap.h"

#include "base/Math.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

SurfacePtr View(const Bitmap& bitmap) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                  bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

std::optional<Bitmap> Copy(const SurfacePtr& loaded) {
    const SurfacePtr surface =
        Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y)
        SDL_memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch, bitmap.width * 4);
    return bitmap;
}

int BigEndian(std::string_view bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

// The signature, then the first chunk, which must be the header: its length, its type, the width and the height.
std::optional<base::Vec2i> MeasurePng(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return base::Vec2i(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// The segments up to the first start of a frame, which holds the height and then the width.
std::optional<base::Vec2i> MeasureJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // Fill.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // No length.
            at += 2;
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return base::Vec2i(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt; // The end, or the scan: no frame before it.
        at += 2 + static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

Bitmap Stretched(const Bitmap& source, int width, int height) {
    Bitmap result(width, height);
    SDL_SoftStretchLinear(View(source).get(), nullptr, View(result).get(), nullptr);
    return result;
}

} // namespace

std::uint32_t PackColor(const base::Color& color) {
    const auto channel = [](float value) { return static_cast<std::uint32_t>(base::Clamp01(value) * 255 + 0.5f); };
    return channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

std::uint32_t MultiplyColors(std::uint32_t a, std::uint32_t b) {
    std::uint32_t product = 0;
    for (int shift = 0; shift < 32; shift += 8)
        product |= (a >> shift & 255) * (b >> shift & 255) / 255 << shift;
    return product;
}

std::uint32_t BlendColors(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t overAlpha = over >> 24;
    if (overAlpha == 0) return under;
    const std::uint32_t underAlpha = (under >> 24) * (255 - overAlpha) / 255;
    if (underAlpha == 0) return over;
    const std::uint32_t alpha = overAlpha + underAlpha;
    std::uint32_t blend = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8)
        blend |= ((over >> shift & 255) * overAlpha + (under >> shift & 255) * underAlpha) / alpha << shift;
    return blend;
}

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

bool Bitmap::Drawable(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
           width * height <= kLargestPixels;
}

std::optional<base::Vec2i> Bitmap::Measure(std::string_view bytes) {
    if (std::optional<base::Vec2i> size = MeasurePng(bytes)) return size;
    return MeasureJpeg(bytes);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (const std::optional<base::Vec2i> size = Measure(bytes); !size || !Drawable(size->x, size->y))
        return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const SurfacePtr loaded = Own(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                  : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                      : nullptr);
    SDL_RWclose(stream);
    return Copy(loaded);
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!stream) return std::nullopt;
    const SurfacePtr loaded = Own(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    return Copy(loaded);
}

static std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    std::string bytes(bitmap.pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = !bitmap.Empty() && save(View(bitmap).get(), stream) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!saved) throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    bytes.shrink_to_fit();
    return bytes;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

Bitmap Bitmap::Cropped(PixelRect part) const {
    Bitmap result(part.width, part.height);
    const int left = std::max(part.x, 0);
    const int right = std::min(part.x + part.width, width);
    for (int y = std::max(part.y, 0); left < right && y < std::min(part.y + part.height, height); ++y)
        std::copy_n(&pixels[static_cast<std::size_t>(y) * width + left], right - left,
                    &result.At(left - part.x, y - part.y));
    return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (Empty() || newWidth <= 0 || newHeight <= 0) return {newWidth, newHeight};
    if (newWidth == width && newHeight == height) return *this;
    // A linear filter sees two pixels at a time, so a strong reduction goes by halves.
    const int stepWidth = std::max(newWidth, (width + 1) / 2);
    const int stepHeight = std::max(newHeight, (height + 1) / 2);
    Bitmap step = Stretched(*this, stepWidth, stepHeight);
    if (stepWidth == newWidth && stepHeight == newHeight) return step;
    return step.Resized(newWidth, newHeight);
}

void Bitmap::Flip(bool horizontally, bool vertically) {
    if (vertically) std::ranges::reverse(pixels); // Which mirrors each row as well.
    if (horizontally == vertically) return;
    for (auto row = pixels.begin(); row != pixels.end(); row += width)
        std::reverse(row, row + width);
}

void Bitmap::Blend(const Bitmap& top, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(top.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(top.width, width - x); ++column)
            At(x + column, y + row) = BlendColors(At(x + column, y + row), top.At(column, row));
}

Bitmap Bitmap::Outlined(float thickness, std::uint32_t color) const {
    const int margin = base::CeilToInt(thickness) + 1;
    const int side = 2 * margin + 1;
    std::vector<float> distances;
    for (int i = 0; i < side * side; ++i)
        distances.push_back(std::hypot(static_cast<float>(i % side - margin), static_cast<float>(i / side - margin)));

    // Stamps a disc on every pixel of the edge; a half-covered pixel's disc is half a pixel smaller.
    Bitmap result(width + 2 * margin, height + 2 * margin);
    const auto alpha = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height ? 0 : At(x, y) >> 24; };
    const auto cover = [&](int x, int y, float coverage) {
        const auto level = static_cast<std::uint32_t>(base::Clamp01(coverage) * static_cast<float>(color >> 24));
        result.At(x, y) = std::max(result.At(x, y), level << 24 | (color & 0xFFFFFF));
    };
    constexpr std::uint32_t kFaint = 40;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alpha(x, y) < kFaint) continue;
            cover(x + margin, y + margin, 1);
            if (std::min({alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) == 255) continue;
            const float reach = thickness + static_cast<float>(alpha(x, y)) / 255;
            for (int i = 0; i < side * side; ++i)
                cover(x + i % side, y + i / side, reach - distances[i]);
        }
    }
    result.Blend(*this, margin, margin);
    return result;
}

void Bitmap::BleedEdges() {
    constexpr int kReach = 4;
    std::vector<char> coloured;
    for (const std::uint32_t pixel : pixels)
        coloured.push_back(pixel >> 24 != 0);
    for (int pass = 0; pass < kReach; ++pass) {
        const std::vector<char> before = coloured;
        for (int i = 0; i < width * height; ++i) {
            if (before[i]) continue;
            const int x = i % width;
            for (const int from : {x > 0 ? i - 1 : i, x < width - 1 ? i + 1 : i, i - width, i + width}) {
                if (from < 0 || from >= width * height || !before[from]) continue;
                pixels[i] = pixels[from] & 0xFFFFFF;
                coloured[i] = true;
            }
        }
    }
}

} // namespace engine

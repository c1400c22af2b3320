#include "engine/render/Bitmap.h"

#include "base/Math.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fmt/core.h>
#include <limits>
#include <memory>
#include <stdexcept>

// After <cstdio>, which libjpeg needs first.
#include <jpeglib.h>
#include <png.h>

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

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// PNG

// What a PNG may carry besides its image data: text, colour profiles and the like, which are skipped unread.
constexpr std::size_t kMostBesidesImage = std::size_t{1} << 20;
// Past the image data that its pixels need at most, for encoders that cut their data into many small pieces.
constexpr std::size_t kImageDataSlack = std::size_t{64} << 10;

struct PngInput {
    std::string_view bytes;
    std::size_t at = 0;
    std::jmp_buf fail;
};

void ReadPng(png_structp png, png_bytep out, png_size_t length) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > input.bytes.size() - input.at) png_error(png, "cut short");
    std::memcpy(out, input.bytes.data() + input.at, length);
    input.at += length;
}

[[noreturn]] void FailPng(png_structp png, png_const_charp) {
    std::longjmp(static_cast<PngInput*>(png_get_error_ptr(png))->fail, 1);
}

void IgnorePng(png_structp, png_const_charp) {}

// A libpng reader over the bytes, which reads nothing past the image data, and of the chunks before it only what the
// pixels need: every other is skipped unread.
class PngReader {
public:
    PngInput input;
    png_structp png = nullptr;
    png_infop info = nullptr;

    // A side of at most `largestSide`, or libpng refuses the header.
    PngReader(std::string_view bytes, std::uint32_t largestSide) : input{.bytes = bytes} {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, FailPng, IgnorePng);
        if (png) info = png_create_info_struct(png);
        if (!info) return;
        png_set_user_limits(png, largestSide, largestSide);
        png_set_chunk_malloc_max(png, kMostBesidesImage);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_read_fn(png, &input, ReadPng);
    }
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Up to the image data. Its size is known if the header was read, even where a chunk after it was not.
    bool ReadHeader() {
        if (!info) return false;
        if (setjmp(input.fail)) return false;
        png_read_info(png, info);
        return true;
    }
    base::Vec2i Size() const {
        return {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    }
    // Eight bits a channel, with alpha, as Bitmap holds them in memory: blue, green, red, alpha. False if the data
    // is not all there or damaged.
    bool ReadPixels(Bitmap& bitmap) {
        std::vector<png_bytep> rows;
        for (int y = 0; y < bitmap.height; ++y)
            rows.push_back(reinterpret_cast<png_bytep>(&bitmap.At(0, y)));
        return ReadRows(bitmap.width, rows.data());
    }

private:
    bool ReadRows(int width, png_bytepp rows) {
        if (setjmp(input.fail)) return false;
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) return false;
        // The chunks after the image data are not read: nothing there is drawn.
        png_read_image(png, rows);
        return true;
    }
};

std::optional<base::Vec2i> MeasurePng(std::string_view bytes) {
    // As large as a PNG may be, so that the size it claims is known even where it is far too large to draw.
    PngReader reader(bytes, PNG_UINT_31_MAX);
    if (!reader.ReadHeader() && (!reader.info || reader.Size().x == 0)) return std::nullopt;
    return reader.Size();
}

// The most image data that a PNG of that header needs: each row of each pass with its filter, compressed by zlib at
// its least, which stores it, five bytes for each block of up to 64 KiB.
std::size_t MostPngData(std::uint32_t width, std::uint32_t height, int bitsPerPixel, bool interlaced) {
    const std::uint64_t rowBytes = (std::uint64_t{width} * bitsPerPixel + 7) / 8;
    std::uint64_t raw = std::uint64_t{height} * (1 + rowBytes);
    // Seven passes, each with its rows' filters, and each row rounded up to whole bytes.
    if (interlaced) raw += 4 * std::uint64_t{height} + 64;
    return static_cast<std::size_t>(raw + 5 * (raw / 65535 + 1) + 6 + raw / 8 + kImageDataSlack);
}

// The PNG's chunks, walked without reading their contents: its image data within what its pixels need, and the rest
// within kMostBesidesImage.
std::string PngExcess(std::string_view bytes, base::Vec2i size) {
    std::size_t at = 8, imageData = 0, besides = 0;
    int bitsPerPixel = 32;
    bool interlaced = false;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IHDR" && length >= 13 && at + 8 + 13 <= bytes.size()) {
            const int depth = static_cast<unsigned char>(bytes[at + 16]);
            const int colour = static_cast<unsigned char>(bytes[at + 17]);
            const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
            bitsPerPixel = depth * channels;
            interlaced = bytes[at + 20] != 0;
        }
        (type == "IDAT" ? imageData : besides) += length;
        // The walk stops once a bound is passed, so that a picture of many small chunks is not read through to its
        // end to be refused.
        if (type == "IEND" || imageData > MostPngData(size.x, size.y, bitsPerPixel, interlaced) ||
            besides > kMostBesidesImage)
            break;
        at += 12 + length;
    }
    const std::size_t most = MostPngData(size.x, size.y, bitsPerPixel, interlaced);
    if (imageData > most)
        return fmt::format("holds at least {} bytes of image data, where its {} x {} pixels need at most {}", imageData,
                           size.x, size.y, most);
    if (besides > kMostBesidesImage)
        return fmt::format("holds {} bytes besides its image data, more than the {} that a picture may carry", besides,
                           kMostBesidesImage);
    return {};
}

// JPEG

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf fail;
};

[[noreturn]] void FailJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegError*>(jpeg->err)->fail, 1);
}

void IgnoreJpeg(j_common_ptr, int) {}

// Called as the decoder reads its input: a scan past the bound ends the decoding.
void WatchScans(j_common_ptr jpeg) {
    if (jpeg->is_decompressor && reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > Bitmap::kMostScans)
        FailJpeg(jpeg);
}

// A libjpeg reader over the bytes; a picture cut short ends there, as the decoder does by itself.
class JpegReader {
public:
    jpeg_decompress_struct jpeg{};
    JpegError error{};
    jpeg_progress_mgr progress{};

    explicit JpegReader(std::string_view bytes) {
        jpeg.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = FailJpeg;
        error.manager.emit_message = IgnoreJpeg;
        if (setjmp(error.fail)) {
            m_made = false;
            return;
        }
        jpeg_create_decompress(&jpeg);
        m_made = true;
        progress.progress_monitor = WatchScans;
        jpeg.progress = &progress;
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
    }
    ~JpegReader() {
        if (m_made) jpeg_destroy_decompress(&jpeg);
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // Up to the first scan. The size is known once the decoder has read the start of the frame, even where what
    // follows it could not be read.
    bool ReadHeader() {
        if (!m_made) return false;
        if (setjmp(error.fail)) return false;
        jpeg_read_header(&jpeg, TRUE);
        return true;
    }
    base::Vec2i Size() const { return {static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)}; }
    // As Bitmap holds them in memory: blue, green, red, alpha. False if the decoder failed, or gave another size.
    bool ReadPixels(Bitmap& bitmap) {
        if (setjmp(error.fail)) return false;
        const bool inked = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
        jpeg.out_color_space = inked ? JCS_CMYK : JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg);
        if (static_cast<int>(jpeg.output_width) != bitmap.width ||
            static_cast<int>(jpeg.output_height) != bitmap.height || jpeg.output_components != 4)
            return false;
        while (jpeg.output_scanline < jpeg.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(&bitmap.At(0, static_cast<int>(jpeg.output_scanline)));
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        // Inks as Adobe's programs write them, inverted: each colour is its ink's absence times the black's.
        if (inked)
            for (std::uint32_t& pixel : bitmap.pixels) {
                const std::uint32_t c = pixel & 255, m = pixel >> 8 & 255, y = pixel >> 16 & 255, k = pixel >> 24;
                pixel = 0xFF000000 | (c * k / 255) << 16 | (m * k / 255) << 8 | (y * k / 255);
            }
        // What follows the image is not read.
        return true;
    }

private:
    bool m_made = false;
};

std::optional<base::Vec2i> MeasureJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    JpegReader reader(bytes);
    if (!reader.ReadHeader() && reader.Size().x == 0) return std::nullopt;
    return reader.Size();
}

// How many scans the decoder would begin, from the markers alone, sought as it seeks them: what lies between two is
// passed over, a stuffed zero and a restart among it.
int CountScans(std::string_view bytes) {
    int scans = 0;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            ++at;
            continue;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (marker == 0xD9) break;
        if (marker == 0xDA && ++scans > Bitmap::kMostScans) break;
        if (at + 2 > bytes.size()) break;
        // A segment with its length; a scan's data follows its header and is passed over as above.
        at += (static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
    }
    return scans;
}

// The header, then the pixels, if the header's size is Drawable: the PNG reader or the JPEG one.
template <class Reader>
std::optional<Bitmap> DecodeWith(Reader& reader) {
    if (!reader.ReadHeader()) return std::nullopt;
    const base::Vec2i size = reader.Size();
    if (!Bitmap::Drawable(size.x, size.y)) return std::nullopt;
    Bitmap bitmap(size.x, size.y);
    if (!reader.ReadPixels(bitmap)) return std::nullopt;
    return bitmap;
}

bool IsPng(std::string_view bytes) {
    return bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8));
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

std::string Bitmap::Undrawable(std::int64_t width, std::int64_t height) {
    if (Drawable(width, height)) return {};
    return fmt::format("claims {} x {} pixels, more than the engine draws ({} a side, {} in all)", width, height,
                       kLargestSide, kLargestPixels);
}

std::optional<base::Vec2i> Bitmap::Measure(std::string_view bytes) {
    return IsPng(bytes) ? MeasurePng(bytes) : MeasureJpeg(bytes);
}

std::string Bitmap::Excess(std::string_view bytes) {
    const std::optional<base::Vec2i> size = Measure(bytes);
    if (!size) return {};
    if (!Drawable(size->x, size->y)) return Undrawable(size->x, size->y);
    if (IsPng(bytes)) return PngExcess(bytes, *size);
    if (CountScans(bytes) > kMostScans)
        return fmt::format("has more than {} scans, the most that the engine decodes", kMostScans);
    return {};
}

bool Bitmap::CutShort(std::string_view bytes) {
    if (!IsPng(bytes)) return false;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        if (bytes.substr(at + 4, 4) == "IEND") return false;
        const std::size_t length = BigEndian(bytes, at);
        if (length > bytes.size() - at - 12) return true;
        at += 12 + length;
    }
    return true;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!Excess(bytes).empty()) return std::nullopt;
    if (IsPng(bytes)) {
        PngReader reader(bytes, kLargestSide);
        return DecodeWith(reader);
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    JpegReader reader(bytes);
    return DecodeWith(reader);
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

namespace {

// Where the centre of each pixel of a window along one axis samples a picture `from` long resized to `to`, in pixels
// of what `from` was first reduced to, `reduced` long, starting at pixel `start`: whole pixels and a 256th between
// each and the next.
std::vector<std::pair<int, int>> Samples(int window, int windowLength, int from, int to, int start, int length,
                                         int reduced) {
    std::vector<std::pair<int, int>> samples;
    samples.reserve(static_cast<std::size_t>(windowLength));
    const double scale = static_cast<double>(from) / to, toReduced = static_cast<double>(reduced) / length;
    for (int i = window; i < window + windowLength; ++i) {
        const double at = ((i + 0.5) * scale - start) * toReduced - 0.5;
        const double held = std::clamp(at, 0.0, static_cast<double>(reduced - 1));
        const int whole = static_cast<int>(held);
        samples.emplace_back(whole, static_cast<int>((held - whole) * 256));
    }
    return samples;
}

// `b` over `a` by `weight` 256ths, two channels at a time.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight) {
    const auto over = static_cast<std::uint32_t>(weight), under = 256 - over;
    const std::uint32_t redBlue = ((a & 0xFF00FF) * under + (b & 0xFF00FF) * over) >> 8 & 0xFF00FF;
    const std::uint32_t alphaGreen = ((a >> 8 & 0xFF00FF) * under + (b >> 8 & 0xFF00FF) * over) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

} // namespace

Bitmap Bitmap::Resized(int newWidth, int newHeight, PixelRect window) const {
    window.width = std::min(window.x + window.width, newWidth) - std::max(window.x, 0);
    window.height = std::min(window.y + window.height, newHeight) - std::max(window.y, 0);
    window.x = std::max(window.x, 0);
    window.y = std::max(window.y, 0);
    if (window.Empty()) return {};
    if (window == PixelRect{0, 0, newWidth, newHeight}) return Resized(newWidth, newHeight);
    Bitmap result(window.width, window.height);
    if (Empty()) return result;
    // The pixels that the window samples, with one to spare on each side for the filter, reduced first along an axis
    // that gets smaller, as a whole picture is, so that each pixel of the window then mixes two.
    const auto span = [](int start, int length, int from, int to) {
        const auto first = static_cast<int>(std::floor(static_cast<double>(start) * from / to)) - 1;
        const auto last = static_cast<int>(std::ceil(static_cast<double>(start + length) * from / to)) + 1;
        return std::pair{std::max(first, 0), std::min(last, from) - std::max(first, 0)};
    };
    const auto [left, across] = span(window.x, window.width, width, newWidth);
    const auto [top, down] = span(window.y, window.height, height, newHeight);
    const int reducedAcross = newWidth < width ? std::max(1, across * newWidth / width) : across;
    const int reducedDown = newHeight < height ? std::max(1, down * newHeight / height) : down;
    const Bitmap reduced = Cropped({left, top, across, down}).Resized(reducedAcross, reducedDown);
    const auto columns = Samples(window.x, window.width, width, newWidth, left, across, reducedAcross);
    const auto rows = Samples(window.y, window.height, height, newHeight, top, down, reducedDown);
    // Each row of the window mixes two rows of what it samples, once for each column that it samples; a picture far
    // larger than the screen has few.
    std::vector<std::uint32_t> mixed(static_cast<std::size_t>(reduced.width));
    std::pair<int, int> last{-1, 0};
    for (int y = 0; y < window.height; ++y) {
        const auto [row, below] = rows[static_cast<std::size_t>(y)];
        if (std::pair{row, below} != last) {
            last = {row, below};
            const int next = std::min(row + 1, reduced.height - 1);
            for (int column = columns.front().first; column <= std::min(columns.back().first + 1, reduced.width - 1);
                 ++column)
                mixed[static_cast<std::size_t>(column)] = Mix(reduced.At(column, row), reduced.At(column, next), below);
        }
        std::uint32_t* out = &result.At(0, y);
        for (int x = 0; x < window.width; ++x) {
            const auto [column, right] = columns[static_cast<std::size_t>(x)];
            out[x] = Mix(mixed[static_cast<std::size_t>(column)],
                         mixed[static_cast<std::size_t>(std::min(column + 1, reduced.width - 1))], right);
        }
    }
    return result;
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

#include "engine/render/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Positions in the picture are in 1/65536 of a pixel, and the weights between neighbours in 1/256.
constexpr int kShift = 16;
constexpr double kOne = 1 << kShift;

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

std::int64_t CeilDivide(std::int64_t a, std::int64_t b) {
    return -FloorDivide(-a, b);
}

// Narrows [first, last) to the steps k at which lowest <= start + k * step < highest.
void KeepWithin(std::int64_t start, std::int64_t step, std::int64_t lowest, std::int64_t highest, std::int64_t& first,
                std::int64_t& last) {
    if (step == 0) {
        if (start < lowest || start >= highest) last = first;
        return;
    }
    if (step > 0) {
        first = std::max(first, CeilDivide(lowest - start, step));
        last = std::min(last, CeilDivide(highest - start, step));
    } else {
        first = std::max(first, FloorDivide(start - highest, -step) + 1);
        last = std::min(last, FloorDivide(start - lowest, -step) + 1);
    }
}

// The same for a step measured in doubles, which does not add up the rounding of a fixed-point step along a row.
void KeepWithin(double start, double step, double lowest, double highest, std::int64_t& first, std::int64_t& last) {
    const auto whole = [](double value) { return static_cast<std::int64_t>(std::clamp(value, -1e15, 1e15)); };
    if (step == 0) {
        if (start < lowest || start >= highest) last = first;
        return;
    }
    if (step > 0) {
        first = std::max(first, whole(std::ceil((lowest - start) / step)));
        last = std::min(last, whole(std::ceil((highest - start) / step)));
    } else {
        first = std::max(first, whole(std::floor((start - highest) / -step)) + 1);
        last = std::min(last, whole(std::floor((start - lowest) / -step)) + 1);
    }
}

// Where a part's samples may lie, in the fixed point of the steps: from the first pixel's centre to just short of the
// last one's, so that its right and lower neighbours stay inside the part too.
struct Hold {
    std::int64_t lowX, highX, lowY, highY;
};

#if defined(__SSE2__)

// A pixel with each channel in a 16-bit lane, blue first.
using Channels = __m128i;

Channels Lanes(std::uint32_t blue, std::uint32_t green, std::uint32_t red, std::uint32_t alpha) {
    return _mm_set_epi16(0, 0, 0, 0, static_cast<short>(alpha), static_cast<short>(red), static_cast<short>(green),
                         static_cast<short>(blue));
}

Channels Unpack(std::uint32_t pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

std::uint32_t Pack(Channels channels) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

std::uint32_t AlphaOf(Channels channels) {
    return static_cast<std::uint32_t>(_mm_extract_epi16(channels, 3));
}

Channels Times(Channels a, Channels b) {
    return _mm_mullo_epi16(a, b);
}

// Rounded, in each lane up to 255 * 255.
Channels DivideBy255(Channels lanes) {
    lanes = _mm_add_epi16(lanes, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), 8);
}

// Between the four pixels from `near` on, `across` and `down` 256ths of the way to the next.
Channels Sample(const std::uint32_t* near, std::size_t stride, std::uint32_t across, std::uint32_t down) {
    // Both pixels of a row at once, then both sides.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(near)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(near + stride)), zero);
    const auto weight = [](std::uint32_t amount) { return _mm_set1_epi16(static_cast<short>(amount)); };
    const __m128i sides = _mm_srli_epi16(_mm_add_epi16(Times(top, weight(256 - down)), Times(bottom, weight(down))), 8);
    const __m128i weighted = Times(sides, _mm_unpacklo_epi64(weight(256 - across), weight(across)));
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
}

struct Tone {
    Channels keep, white, modulation;

    explicit Tone(const TurnedPaint& paint)
        : keep(Lanes(255 - paint.flash, 255 - paint.flash, 255 - paint.flash, 255)),
          white(Lanes(255u * paint.flash, 255u * paint.flash, 255u * paint.flash, 0)),
          modulation(Unpack(paint.modulation)) {}

    Channels operator()(Channels sample) const {
        return DivideBy255(Times(DivideBy255(_mm_add_epi16(Times(sample, keep), white)), modulation));
    }
};

std::uint32_t Over(std::uint32_t under, Channels over) {
    const Channels alpha = _mm_shufflelo_epi16(over, 0xFF);
    // The target's alpha, where it keeps one, is covered as the colour is.
    const Channels opaque = _mm_or_si128(over, Lanes(0, 0, 0, 255));
    return Pack(DivideBy255(
        _mm_add_epi16(Times(opaque, alpha), Times(Unpack(under), _mm_sub_epi16(Lanes(255, 255, 255, 255), alpha)))));
}

std::uint32_t Add(std::uint32_t under, Channels over) {
    const Channels alpha = _mm_shufflelo_epi16(over, 0xFF);
    const Channels light = DivideBy255(Times(_mm_and_si128(over, Lanes(255, 255, 255, 0)), alpha));
    // Packing saturates each channel at full.
    return Pack(_mm_add_epi16(Unpack(under), light));
}

#else

// A pixel as it is kept, each channel in a byte.
using Channels = std::uint32_t;

constexpr std::uint32_t kRedBlue = 0x00FF00FF;

std::uint32_t Pack(Channels channels) {
    return channels;
}

std::uint32_t AlphaOf(Channels channels) {
    return channels >> 24;
}

// Two channels at a time, in alternate bytes: from `a` towards `b` by `weight` 256ths.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t redBlue = ((a & kRedBlue) * (256 - weight) + (b & kRedBlue) * weight) >> 8 & kRedBlue;
    const std::uint32_t alphaGreen = ((a >> 8 & kRedBlue) * (256 - weight) + (b >> 8 & kRedBlue) * weight) & ~kRedBlue;
    return redBlue | alphaGreen;
}

Channels Sample(const std::uint32_t* near, std::size_t stride, std::uint32_t across, std::uint32_t down) {
    return Mix(Mix(near[0], near[1], across), Mix(near[stride], near[stride + 1], across), down);
}

// Each of two channels in alternate bytes, 16 bits each, divided by 255 and rounded.
std::uint32_t DivideBy255(std::uint32_t lanes) {
    lanes += 0x00800080;
    return ((lanes >> 8 & kRedBlue) + lanes) >> 8 & kRedBlue;
}

struct Tone {
    std::uint32_t flash, modulation;

    explicit Tone(const TurnedPaint& paint) : flash(paint.flash), modulation(paint.modulation) {}

    Channels operator()(Channels sample) const {
        const std::uint32_t redBlue = DivideBy255((sample & kRedBlue) * (255 - flash) + kRedBlue * flash);
        const std::uint32_t green = DivideBy255((sample >> 8 & 0xFF) * (255 - flash) + 255 * flash);
        const std::uint32_t washed = (sample & 0xFF000000) | redBlue | green << 8;
        std::uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8)
            result |= DivideBy255((washed >> shift & 255) * (modulation >> shift & 255)) << shift;
        return result;
    }
};

std::uint32_t Over(std::uint32_t under, Channels over) {
    const std::uint32_t alpha = over >> 24;
    const std::uint32_t redBlue = DivideBy255((over & kRedBlue) * alpha + (under & kRedBlue) * (255 - alpha));
    // The target's alpha, where it keeps one, is covered as the colour is.
    const std::uint32_t alphaGreen =
        DivideBy255((over >> 8 & 0xFF) * alpha + 0x00FF0000 * alpha + (under >> 8 & kRedBlue) * (255 - alpha));
    return redBlue | alphaGreen << 8;
}

std::uint32_t Add(std::uint32_t under, Channels over) {
    const std::uint32_t alpha = over >> 24;
    const std::uint32_t redBlue = DivideBy255((over & kRedBlue) * alpha) + (under & kRedBlue);
    const std::uint32_t green = DivideBy255((over >> 8 & 0xFF) * alpha) + (under >> 8 & 0xFF);
    // A channel that overflowed into its ninth bit is full.
    const std::uint32_t carries = (redBlue & 0x01000100) | (green & 0x100) << 8;
    const std::uint32_t sum = (redBlue & kRedBlue) | (green & 0xFF) << 8;
    return (under & 0xFF000000) | ((sum | (carries - (carries >> 8))) & 0xFFFFFF);
}

#endif

template <Blending blending, bool toned, bool held>
void Span(std::uint32_t* out, std::int64_t count, std::int64_t x, std::int64_t y, std::int64_t stepX,
          std::int64_t stepY, const Bitmap& picture, const TurnedPaint& paint, const Hold& hold) {
    const std::uint32_t* pixels = picture.pixels.data();
    const std::size_t stride = static_cast<std::size_t>(picture.width);
    const Tone tone(paint);
    for (std::int64_t i = 0; i < count; ++i, x += stepX, y += stepY) {
        std::int64_t atX = x, atY = y;
        if constexpr (held) {
            atX = std::clamp(atX, hold.lowX, hold.highX);
            atY = std::clamp(atY, hold.lowY, hold.highY);
        }
        const std::uint32_t* near = pixels + static_cast<std::size_t>(atY >> kShift) * stride + (atX >> kShift);
        const auto across = static_cast<std::uint32_t>(atX >> (kShift - 8) & 255);
        const auto down = static_cast<std::uint32_t>(atY >> (kShift - 8) & 255);
        Channels sample = Sample(near, stride, across, down);
        if constexpr (toned) sample = tone(sample);
        if constexpr (blending == Blending::Copy) {
            out[i] = Pack(sample) | 0xFF000000;
        } else {
            if (AlphaOf(sample) == 0) continue;
            out[i] = blending == Blending::Over ? Over(out[i], sample) : Add(out[i], sample);
        }
    }
}

template <Blending blending, bool held>
auto SpanFor(bool toned) {
    return toned ? &Span<blending, true, held> : &Span<blending, false, held>;
}

template <bool held>
auto SpanFor(Blending blending, bool toned) {
    return blending == Blending::Copy   ? SpanFor<Blending::Copy, held>(toned)
           : blending == Blending::Over ? SpanFor<Blending::Over, held>(toned)
                                        : SpanFor<Blending::Add, held>(toned);
}

} // namespace

void DrawTurned(const PixelTarget& target, const PixelRect& clip, const Bitmap& picture, const PixelRect& part,
                const Affine& toTarget, const TurnedPaint& paint) {
    // The four neighbours of a sample must lie inside the part, and inside the picture.
    const int left = std::max(part.x, 0), top = std::max(part.y, 0);
    const int right = std::min(part.x + part.width, picture.width);
    const int bottom = std::min(part.y + part.height, picture.height);
    if (right - left < 2 || bottom - top < 2) return;

    const double determinant = static_cast<double>(toTarget.xAxis.x) * toTarget.yAxis.y -
                               static_cast<double>(toTarget.xAxis.y) * toTarget.yAxis.x;
    if (!std::isnormal(determinant)) return;
    // From the target back to the picture, in doubles: rows start far from the origin.
    const double ax = toTarget.yAxis.y / determinant, bx = -toTarget.yAxis.x / determinant;
    const double ay = -toTarget.xAxis.y / determinant, by = toTarget.xAxis.x / determinant;
    const double ox = toTarget.origin.x, oy = toTarget.origin.y;

    const base::Rect bounds = toTarget.Bounds({static_cast<float>(left), static_cast<float>(top),
                                               static_cast<float>(right - left), static_cast<float>(bottom - top)});
    const auto edge = [](float value, int low, int high) {
        return static_cast<int>(
            std::clamp(static_cast<double>(value), static_cast<double>(low), static_cast<double>(high)));
    };
    const int fromX = std::max(clip.x, 0), toX = std::min(clip.x + clip.width, target.width);
    const int fromY = std::max(clip.y, 0), toY = std::min(clip.y + clip.height, target.height);
    if (fromX >= toX || fromY >= toY) return;
    const int firstColumn = edge(std::floor(bounds.x), fromX, toX);
    const int endColumn = edge(std::ceil(bounds.Max().x), fromX, toX);
    const int firstRow = edge(std::floor(bounds.y), fromY, toY);
    const int endRow = edge(std::ceil(bounds.Max().y), fromY, toY);
    if (firstColumn >= endColumn) return;

    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * kOne)); };
    const std::int64_t stepX = fixed(ax), stepY = fixed(ay);
    const std::int64_t lowX = std::int64_t{left} << kShift, highX = std::int64_t{right - 1} << kShift;
    const std::int64_t lowY = std::int64_t{top} << kShift, highY = std::int64_t{bottom - 1} << kShift;

    // Just short of the last pixel's centre, where the sample still takes its right neighbour, by a 256th, and so
    // never reads past the part.
    const Hold hold{lowX, highX - 1, lowY, highY - 1};

    const bool toned = paint.flash != 0 || paint.modulation != 0xFFFFFFFF;
    const auto span = paint.abuts ? SpanFor<true>(paint.blending, toned) : SpanFor<false>(paint.blending, toned);
    for (int row = firstRow; row < endRow; ++row) {
        // The sample for a target pixel's centre, measured from the centre of the picture's pixel above and left.
        const double dx = firstColumn + 0.5 - ox, dy = row + 0.5 - oy;
        const std::int64_t startX = fixed(ax * dx + bx * dy - 0.5);
        const std::int64_t startY = fixed(ay * dx + by * dy - 0.5);
        std::int64_t first = 0, last = endColumn - firstColumn;
        if (paint.abuts) {
            // The pixels whose centres lie on the part, up to its edges.
            KeepWithin(ax * dx + bx * dy, ax, left, right, first, last);
            KeepWithin(ay * dx + by * dy, ay, top, bottom, first, last);
        } else {
            KeepWithin(startX, stepX, lowX, highX, first, last);
            KeepWithin(startY, stepY, lowY, highY, first, last);
        }
        if (first >= last) continue;
        std::uint32_t* out = target.pixels + static_cast<std::size_t>(row) * target.stride + firstColumn + first;
        span(out, last - first, startX + first * stepX, startY + first * stepY, stepX, stepY, picture, paint, hold);
    }
}

} // namespace engine

#include "engine/render/Surface.h"

#include "engine/render/Sprite.h"
#include "engine/render/TurnedCopy.h"
#include "engine/window/Screen.h"

#include <SDL.h>
#include <bit>
#include <cmath>

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

constexpr Rect kUnitSquare{0, 0, 1, 1};
// Anything longer than this may be a backdrop or a ground tile with a neighbour.
constexpr float kLargestFreeSprite = 240;
// The texture budget, in screenfuls.
constexpr std::size_t kCachedScreens = 5;

int Nearest(float value) {
    return base::FloorToInt(base::Clamp(value, -1e6f, 1e6f) + 0.5f);
}

PixelRect Snap(const Rect& rect) {
    const int x = Nearest(rect.x);
    const int y = Nearest(rect.y);
    return {x, y, Nearest(rect.x + rect.width) - x, Nearest(rect.y + rect.height) - y};
}

Rect ToRect(const PixelRect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Color ToSdl(const base::Color& color) {
    const std::uint32_t packed = PackColor(color);
    return {static_cast<Uint8>(packed >> 16), static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed),
            static_cast<Uint8>(packed >> 24)};
}

Affine Placing(const Rect& rect) {
    return {{rect.width, 0}, {0, rect.height}, rect.Min()};
}

bool IsUpright(const Affine& placement) {
    return std::abs(placement.xAxis.y) < 0.25f && std::abs(placement.yAxis.x) < 0.25f;
}

// Turns a mirrored placement into a plain one of a flipped picture.
void Mirror(Affine& placement, Paint& paint, bool horizontally) {
    Vec2& axis = horizontally ? placement.xAxis : placement.yAxis;
    placement.origin += axis;
    axis = -axis;
    (horizontally ? paint.flipX : paint.flipY) ^= true;
    Rect& visible = paint.visible;
    if (horizontally)
        visible.x = 1 - visible.x - visible.width;
    else
        visible.y = 1 - visible.y - visible.height;
}

Affine SnapUpright(const Affine& placement, bool abuts) {
    Rect rect{placement.origin.x, placement.origin.y, placement.xAxis.x, placement.yAxis.y};
    const auto keepLength = [&](float& start, float& length) {
        const auto whole = static_cast<float>(Nearest(length));
        if (std::abs(whole - length) > 0.01f && (abuts || length > kLargestFreeSprite)) return;
        start = static_cast<float>(Nearest(start + (length - whole) / 2));
        length = whole;
    };
    keepLength(rect.x, rect.width);
    keepLength(rect.y, rect.height);
    return Placing(ToRect(Snap(rect)));
}

// The GPU scales for nothing, but only halfway down before it drops pixels.
int HalvedToward(int length, float wanted) {
    while (length > 1 && static_cast<float>(length) >= 2 * wanted)
        length = (length + 1) / 2;
    return length;
}

// A picture that is turned here is scaled here too, from a copy at the next of a few sizes, so that one that pulses as
// it turns does not need a new copy every frame. The steps are a sixteenth of the length or finer.
int CopyLength(int length) {
    const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(length / 16, 1))));
    return (length + step - 1) / step * step;
}

TextureCache::Recipe RecipeFor(const PixelRect& part, const Paint& paint) {
    const auto step = [](float amount) {
        return static_cast<std::uint8_t>(Nearest(base::Clamp01(amount) * TextureCache::kEffectSteps));
    };
    return {.part = part,
            .width = part.width,
            .height = part.height,
            .flash = step(paint.flash),
            .burn = step(paint.burn),
            .grey = paint.grey,
            .flipX = paint.flipX,
            .flipY = paint.flipY};
}

} // namespace

Surface::Surface(SDL_Renderer* renderer) : m_renderer(renderer), m_textures(std::make_unique<TextureCache>(renderer)) {
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

Surface::Surface(Bitmap& target)
    : m_target(SDL_CreateRGBSurfaceWithFormatFrom(target.pixels.data(), target.width, target.height, 32,
                                                  target.width * 4, SDL_PIXELFORMAT_RGB888)),
      m_renderer(SDL_CreateSoftwareRenderer(m_target)), m_viewport{0, 0, target.width, target.height},
      m_textures(std::make_unique<TextureCache>(m_renderer)) {}

Surface::~Surface() {
    m_textures.reset();
    if (!m_target) return;
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_target);
}

void Surface::SetViewport(PixelRect viewport) {
    m_viewport = viewport;
}

Affine Surface::ScreenToDevice() const {
    const Rect viewport = ToRect(m_viewport);
    return Affine::From({viewport.x, viewport.Max().y}, 0, viewport.Size() / Screen::Size() * Vec2(1, -1));
}

void Surface::Clear(base::Color color) {
    m_clip = {};
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const SDL_Color fill = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, fill.r, fill.g, fill.b, 255);
    SDL_RenderClear(m_renderer);
}

void Surface::SetClip(const Rect& clip) {
    const PixelRect snapped = Snap(clip);
    if (snapped == m_clip) return;
    m_clip = snapped;
    const SDL_Rect rect = ToSdl(m_clip);
    SDL_RenderSetClipRect(m_renderer, &rect);
}

void Surface::EndFrame() {
    SDL_RenderFlush(m_renderer);
    m_textures->EndFrame(kCachedScreens * 4 *
                         std::max(m_viewport.width * m_viewport.height, Screen::kWidth * Screen::kHeight));
}

bool Surface::IsCulled(const Affine& placement) const {
    return m_clip.Empty() || !std::isnormal(placement.Determinant()) ||
           !placement.Bounds(kUnitSquare).Overlaps(ToRect(m_clip));
}

void Surface::Fill(const Affine& placement, base::Color color) {
    if (IsCulled(placement) || !(color.a > 0)) return;
    SDL_SetRenderDrawBlendMode(m_renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (!IsUpright(placement)) return DrawQuad(nullptr, placement, {.color = color});
    const SDL_Rect rect = ToSdl(Snap(placement.Bounds(kUnitSquare).Intersection(ToRect(m_clip))));
    if (SDL_RectEmpty(&rect)) return;
    const SDL_Color fill = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(m_renderer, &rect);
}

void Surface::Draw(const Sprite& sprite, const PixelRect& part, Affine placement, Paint paint, bool abuts) {
    if (part.Empty() || IsCulled(placement) || !(paint.color.a > 0)) return;
    if (IsUpright(placement)) {
        if (placement.xAxis.x < 0) Mirror(placement, paint, true);
        if (placement.yAxis.y < 0) Mirror(placement, paint, false);
        placement = SnapUpright(placement, abuts);
    } else if (placement.Determinant() < 0) {
        Mirror(placement, paint, true);
    }
    const Vec2 size{glm::length(placement.xAxis), glm::length(placement.yAxis)};
    if (size.x < 0.5f || size.y < 0.5f) return;

    TextureCache::Recipe recipe = RecipeFor(part, paint);
    if (m_software && std::max(size.x, size.y) < 3.0f * static_cast<float>(m_viewport.height) &&
        size.x * size.y < 3 * ToRect(m_viewport).width * ToRect(m_viewport).height) {
        recipe.width = Nearest(size.x);
        recipe.height = Nearest(size.y);
        return Copy(sprite, recipe, placement, paint);
    }
    if (m_software && DrawOversized(sprite, part, placement, paint)) return;
    recipe.width = HalvedToward(part.width, size.x);
    recipe.height = HalvedToward(part.height, size.y);
    if (SDL_Texture* texture = Prepare(sprite, recipe, paint)) DrawQuad(texture, placement, paint);
}

// A picture much larger than the screen would be too large to scale whole, so only the pixels in view are drawn.
bool Surface::DrawOversized(const Sprite& sprite, const PixelRect& part, const Affine& placement, const Paint& paint) {
    const Vec2 pixels = ToRect(part).Size();
    const Rect inView = placement.Inverse().Bounds(ToRect(m_clip)).Intersection(paint.visible);
    if (inView.IsEmpty()) return true;
    const Rect kept = Rect::FromCorners(glm::floor(inView.Min() * pixels), glm::ceil(inView.Max() * pixels));
    PixelRect smaller = Snap(kept.Intersection({0, 0, pixels.x, pixels.y}));
    if (smaller.width * smaller.height > part.width * part.height * 3 / 4) return false;

    const Affine cut = Placing(Rect::FromCorners(ToRect(smaller).Min() / pixels, ToRect(smaller).Max() / pixels));
    Paint cutPaint = paint;
    cutPaint.visible = cut.Inverse().Bounds(paint.visible).Intersection(kUnitSquare);
    smaller.x = part.x + (paint.flipX ? part.width - smaller.x - smaller.width : smaller.x);
    smaller.y = part.y + (paint.flipY ? part.height - smaller.y - smaller.height : smaller.y);
    Draw(sprite, smaller, placement * cut, cutPaint, true);
    return true;
}

SDL_Texture* Surface::Prepare(const Sprite& sprite, const TextureCache::Recipe& recipe, const Paint& paint) {
    const TextureCache::Texture& texture = m_textures->Get(sprite, recipe);
    if (!texture.handle) return nullptr;
    const bool covers = texture.opaque && paint.color.a >= 1;
    SDL_SetTextureBlendMode(texture.handle.get(), paint.additive ? SDL_BLENDMODE_ADD
                                                  : covers       ? SDL_BLENDMODE_NONE
                                                                 : SDL_BLENDMODE_BLEND);
    return texture.handle.get();
}

void Surface::Copy(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint) {
    // A steady tint is worked into the texture. One that comes with a fade is probably about to change again.
    SDL_Color modulation = ToSdl(paint.color);
    if (modulation.a == 255) {
        recipe.tint = PackColor(paint.color);
        modulation = {255, 255, 255, 255};
    }
    if (!IsUpright(placement) &&
        CopyTurned(sprite, recipe, placement, paint,
                   std::uint32_t{modulation.a} << 24 | modulation.r << 16 | modulation.g << 8 | modulation.b))
        return;

    const Vec2 size(recipe.width, recipe.height);
    const SDL_Rect source = ToSdl(Snap(Placing({0, 0, size.x, size.y}).Bounds(paint.visible)));
    SDL_Texture* texture = SDL_RectEmpty(&source) ? nullptr : Prepare(sprite, recipe, paint);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture, modulation.a);

    if (IsUpright(placement)) {
        const SDL_Rect target{Nearest(placement.origin.x) + source.x, Nearest(placement.origin.y) + source.y, source.w,
                              source.h};
        SDL_RenderCopy(m_renderer, texture, &source, &target);
        return;
    }
    const Vec2 corner = placement.Point(paint.visible.Center()) - Vec2(source.w, source.h) / 2.0f;
    const SDL_Rect target{Nearest(corner.x), Nearest(corner.y), source.w, source.h};
    const float degrees = std::atan2(placement.xAxis.y, placement.xAxis.x) * base::kRadToDeg;
    SDL_RenderCopyEx(m_renderer, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
}

// The software renderer makes a turned copy of the whole picture each time it draws one turned. Where its target's
// pixels can be reached, the picture is turned straight onto them instead.
bool Surface::CopyTurned(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint,
                         std::uint32_t modulation) {
    SDL_Surface* target = Pixels();
    if (!target) return false;
    recipe.width = CopyLength(recipe.width);
    recipe.height = CopyLength(recipe.height);
    TurnedPaint turned{.modulation = modulation};
    // The flash goes on as the picture is drawn, so that all its steps share one copy; a burn's embers go over it.
    if (recipe.burn == 0) turned.flash = std::exchange(recipe.flash, 0) * 255 / TextureCache::kEffectSteps;

    const Vec2 size(recipe.width, recipe.height);
    const PixelRect part = Snap(Placing({0, 0, size.x, size.y}).Bounds(paint.visible));
    if (part.Empty()) return true;
    const TextureCache::Texture& texture = m_textures->Get(sprite, recipe, TextureCache::Form::Pixels);
    if (texture.pixels.Empty()) return true;
    turned.blending = paint.additive                              ? Blending::Add
                      : texture.opaque && modulation >> 24 == 255 ? Blending::Copy
                                                                  : Blending::Over;

    // Square corners, as the renderer draws a turned picture, and the middle of what is shown where it belongs.
    const Vec2 across = placement.xAxis;
    const Vec2 down = Vec2(-across.y, across.x) * (glm::length(placement.yAxis) / glm::length(across));
    const Vec2 middle = paint.visible.Center();
    const Affine square{across, down, placement.Point(middle) - across * middle.x - down * middle.y};
    const Affine toTarget = square * Affine::From({0, 0}, 0, 1.0f / size);

    SDL_RenderFlush(m_renderer);
    DrawTurned({static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4}, m_clip,
               texture.pixels, part, toTarget, turned);
    return true;
}

SDL_Surface* Surface::Pixels() const {
    if (!m_software) return nullptr;
    SDL_Surface* surface = m_target;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(m_renderer);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!surface || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0 ||
        (surface->format->format != SDL_PIXELFORMAT_RGB888 && surface->format->format != SDL_PIXELFORMAT_ARGB8888))
        return nullptr;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return width == surface->w && height == surface->h ? surface : nullptr;
}

void Surface::DrawQuad(SDL_Texture* texture, const Affine& placement, const Paint& paint) {
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    const Vec2 min = paint.visible.Min();
    const Vec2 max = paint.visible.Max();
    SDL_Vertex vertices[4];
    for (int i = 0; const Vec2& uv : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
        const Vec2 point = placement.Point(uv);
        vertices[i++] = {{point.x, point.y}, ToSdl(paint.color), {base::Clamp01(uv.x), base::Clamp01(uv.y)}};
    }
    SDL_RenderGeometry(m_renderer, texture, vertices, 4, kIndices, 6);
}

void Surface::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                            const Paint& paint) {
    if (m_clip.Empty() || indices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (sprite) {
        texture =
            Prepare(*sprite, RecipeFor({0, 0, sprite->Info().pixelWidth, sprite->Info().pixelHeight}, paint), paint);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const SDL_BlendMode mode = paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(m_renderer, mode);

    std::vector<SDL_Vertex> converted;
    for (const Vertex& vertex : vertices) {
        // The software rasteriser works in 32-bit integers.
        constexpr float kFar = 8192;
        converted.push_back({{base::Clamp(vertex.position.x, -kFar, kFar), base::Clamp(vertex.position.y, -kFar, kFar)},
                             ToSdl(vertex.color),
                             {base::Clamp01(vertex.uv.x), base::Clamp01(1 - vertex.uv.y)}});
    }
    SDL_RenderGeometry(m_renderer, texture, converted.data(), static_cast<int>(converted.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace engine

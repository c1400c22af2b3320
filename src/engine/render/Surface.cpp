#include "engine/render/Surface.h"

#include "engine/render/Sprite.h"
#include "engine/render/TurnedCopy.h"
#include "engine/window/Screen.h"

#include <SDL.h>
#include <algorithm>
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

std::uint8_t EffectStep(float amount) {
    return static_cast<std::uint8_t>(Nearest(base::Clamp01(amount) * TextureCache::kEffectSteps));
}

// Whether the surface may draw the picture itself, as it draws turned ones: an upright one does so only while it
// flashes without burning, and not if it abuts others.
bool DrawnAsTurned(const Affine& placement, const Paint& paint, bool abuts) {
    return !IsUpright(placement) || (EffectStep(paint.flash) > 0 && EffectStep(paint.burn) == 0 && !abuts);
}

TextureCache::Recipe RecipeFor(const PixelRect& part, const Paint& paint) {
    return {.part = part,
            .width = part.width,
            .height = part.height,
            .flash = EffectStep(paint.flash),
            .burn = EffectStep(paint.burn),
            .grey = paint.grey,
            .flipX = paint.flipX,
            .flipY = paint.flipY};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= x || bottom <= y) return {};
    return {x, y, right - x, bottom - y};
}

PixelRect Unite(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// The whole pixels that a rectangle touches, with a pixel to spare for the rounding of whoever draws into it.
PixelRect Touched(const Rect& rect, const PixelRect& clip) {
    constexpr float kFar = 1e6f;
    const auto low = [](float value) { return base::FloorToInt(base::Clamp(value, -kFar, kFar)) - 1; };
    const auto high = [](float value) { return base::CeilToInt(base::Clamp(value, -kFar, kFar)) + 1; };
    const int x = low(rect.x);
    const int y = low(rect.y);
    return Intersect({x, y, high(rect.x + rect.width) - x, high(rect.y + rect.height) - y}, clip);
}

// Where a picture may land. One that is turned is drawn as a rectangle with square corners round its middle, the
// width of its x axis and the height of its y axis, even where its placement leans.
Rect Reach(const Affine& placement) {
    const Rect placed = placement.Bounds(kUnitSquare);
    if (IsUpright(placement)) return placed;
    const float across = glm::length(placement.xAxis);
    if (!(across > 0)) return placed;
    const Vec2 x = placement.xAxis / 2.0f;
    const Vec2 y = Vec2(-x.y, x.x) * (glm::length(placement.yAxis) / across);
    const Vec2 half = glm::abs(x) + glm::abs(y) + 1.0f;
    const Vec2 middle = placement.Point({0.5f, 0.5f});
    return Rect::FromCorners(glm::min(placed.Min(), middle - half), glm::max(placed.Max(), middle + half));
}

// A window of a copy too large for the screen grows to whole steps of this many pixels, so that a picture that moves
// needs a new one only every so often.
constexpr int kWindowStep = 64;

// `shown`, grown to whole steps within the copy.
PixelRect Gridded(const PixelRect& shown, int width, int height) {
    const auto down = [](int value) { return value / kWindowStep * kWindowStep; };
    const int x = down(std::max(shown.x, 0)), y = down(std::max(shown.y, 0));
    const int right = std::min(down(shown.x + shown.width + kWindowStep - 1), width);
    const int bottom = std::min(down(shown.y + shown.height + kWindowStep - 1), height);
    return {x, y, right - x, bottom - y};
}

bool operator==(const Paint& a, const Paint& b) {
    return a.color == b.color && a.flash == b.flash && a.burn == b.burn && a.grey == b.grey &&
           a.additive == b.additive && a.flipX == b.flipX && a.flipY == b.flipY && a.visible == b.visible;
}

bool operator==(const Affine& a, const Affine& b) {
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

// What the textures and, apart from them, the unpacked sprites may hold for a viewport of that many pixels.
std::size_t TextureBudget(const PixelRect& viewport) {
    return kCachedScreens * 4 *
           static_cast<std::size_t>(std::max(viewport.width * viewport.height, Screen::kWidth * Screen::kHeight));
}

} // namespace

Surface::Surface(SDL_Renderer* renderer)
    : m_renderer(renderer), m_textures(std::make_unique<TextureCache>(renderer, TextureBudget({}))) {
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

Surface::Surface(Bitmap& target)
    : m_target(SDL_CreateRGBSurfaceWithFormatFrom(target.pixels.data(), target.width, target.height, 32,
                                                  target.width * 4, SDL_PIXELFORMAT_RGB888)),
      m_renderer(SDL_CreateSoftwareRenderer(m_target)), m_viewport{0, 0, target.width, target.height},
      m_textures(std::make_unique<TextureCache>(m_renderer, TextureBudget(m_viewport))) {}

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

void Surface::SetKeepsPixels(bool keeps) {
    m_keepsPixels = keeps;
    m_redrawAll = true;
}

void Surface::RedrawAll() {
    m_redrawAll = true;
}

void Surface::SetTwin(Surface* twin) {
    m_twin = twin;
}

void Surface::Clear(base::Color color) {
    m_clip = {};
    m_frame.background = color;
    m_frame.viewport = m_viewport;
    m_frame.operations.clear();
    m_frame.vertices.clear();
    m_frame.indices.clear();
}

void Surface::SetClip(const Rect& clip) {
    m_clip = Snap(clip);
}

// Pairs off the operations of the two frames that are the same and come in the same order, and covers the places of
// the others. Outside those places every pixel sees the same operations, in the same order, as it did last frame.
std::vector<PixelRect> Surface::Damage() const {
    const std::vector<Operation>& before = m_last.operations;
    const std::vector<Operation>& now = m_frame.operations;
    const auto same = [&](std::size_t i, std::size_t j) {
        const Operation& a = before[i];
        const Operation& b = now[j];
        if (a.kind != b.kind || a.clip != b.clip || a.spriteId != b.spriteId || !(a.paint == b.paint)) return false;
        if (a.kind != Operation::Kind::Triangles)
            return a.placement == b.placement && a.part == b.part && a.abuts == b.abuts;
        const auto sameVertex = [](const Vertex& p, const Vertex& q) {
            return p.position == q.position && p.color == q.color && p.uv == q.uv;
        };
        return std::ranges::equal(std::span(m_last.vertices).subspan(a.firstVertex, a.vertexCount),
                                  std::span(m_frame.vertices).subspan(b.firstVertex, b.vertexCount), sameVertex) &&
               std::ranges::equal(std::span(m_last.indices).subspan(a.firstIndex, a.indexCount),
                                  std::span(m_frame.indices).subspan(b.firstIndex, b.indexCount));
    };
    // How far ahead to look for the match of an operation that has none where it is expected.
    constexpr std::size_t kLookAhead = 16;
    std::vector<PixelRect> damage;
    const auto add = [&](const Operation& operation) {
        if (!operation.bounds.Empty()) damage.push_back(operation.bounds);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < now.size()) {
        if (same(i, j)) {
            ++i, ++j;
            continue;
        }
        std::size_t skipBefore = 1;
        std::size_t skipNow = 1;
        for (std::size_t step = 1; step <= kLookAhead; ++step) {
            if (j + step < now.size() && same(i, j + step)) {
                skipBefore = 0, skipNow = step;
                break;
            }
            if (i + step < before.size() && same(i + step, j)) {
                skipBefore = step, skipNow = 0;
                break;
            }
        }
        for (; skipBefore > 0; --skipBefore)
            add(before[i++]);
        for (; skipNow > 0; --skipNow)
            add(now[j++]);
    }
    for (; i < before.size(); ++i)
        add(before[i]);
    for (; j < now.size(); ++j)
        add(now[j]);
    return damage;
}

namespace {

std::int64_t Area(const PixelRect& rect) {
    return std::int64_t{rect.width} * rect.height;
}

// Joins the places that cost no more drawn together than apart, then the closest until few are left.
void Merge(std::vector<PixelRect>& places) {
    constexpr std::size_t kMost = 12;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size();) {
                if (Area(Unite(places[i], places[j])) <= Area(places[i]) + Area(places[j])) {
                    places[i] = Unite(places[i], places[j]);
                    places.erase(places.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    while (places.size() > kMost) {
        std::size_t best = 0, other = 1;
        std::int64_t cheapest = INT64_MAX;
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                const std::int64_t cost = Area(Unite(places[i], places[j])) - Area(places[i]) - Area(places[j]);
                if (cost < cheapest) cheapest = cost, best = i, other = j;
            }
        }
        places[best] = Unite(places[best], places[other]);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(other));
    }
}

} // namespace

void Surface::EndFrame() {
    PixelRect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(m_renderer, &whole.width, &whole.height);
    m_output = whole;
    const bool redrawAll =
        m_redrawAll || !m_keepsPixels || m_frame.background != m_last.background || m_frame.viewport != m_last.viewport;
    m_redrawAll = false;
    m_changed.clear();
    if (redrawAll) {
        m_changed.push_back(whole);
    } else {
        for (const PixelRect& place : Damage())
            if (const PixelRect inside = Intersect(place, whole); !inside.Empty()) m_changed.push_back(inside);
        Merge(m_changed);
        CoverTurned(m_changed);
    }

    const SDL_Color fill = ToSdl(m_frame.background);
    for (const PixelRect& place : m_changed) {
        const SDL_Rect rect = ToSdl(place);
        SDL_RenderSetClipRect(m_renderer, &rect);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, fill.r, fill.g, fill.b, 255);
        SDL_RenderFillRect(m_renderer, &rect);
        m_pixelClip = place;
        for (const Operation& operation : m_frame.operations) {
            const PixelRect clip = Intersect(operation.clip, place);
            if (clip.Empty() || Intersect(operation.bounds, place).Empty()) continue;
            if (clip != m_pixelClip) {
                const SDL_Rect sdlClip = ToSdl(clip);
                SDL_RenderSetClipRect(m_renderer, &sdlClip);
                m_pixelClip = clip;
            }
            // Whatever the part being drawn, the operation is worked out as it would be for the whole frame.
            m_clip = operation.clip;
            Perform(operation);
        }
    }
    SDL_RenderFlush(m_renderer);
    if (m_twin) {
        m_twin->m_viewport = m_viewport;
        m_twin->m_frame = m_frame;
        m_twin->EndFrame();
    }
    std::swap(m_last, m_frame);
    for (Operation& operation : m_last.operations)
        operation.sprite.reset();
    // What was deferred is drawn in the next frame, which would otherwise find nothing changed there.
    m_deferred = m_textures->Deferred();
    if (m_deferred) m_redrawAll = true;
    m_textures->EndFrame(TextureBudget(m_viewport));
}

// A picture that the surface turns itself, or draws so as it flashes, has pixels that depend a little on where its
// first drawn column is, so one that a place cuts is drawn whole, as the full frame would draw it.
void Surface::CoverTurned(std::vector<PixelRect>& places) const {
    bool grown = false;
    for (PixelRect& place : places) {
        for (bool growing = true; growing;) {
            growing = false;
            for (const Operation& operation : m_frame.operations) {
                if (operation.kind != Operation::Kind::Picture ||
                    !DrawnAsTurned(operation.placement, operation.paint, operation.abuts) ||
                    Intersect(operation.bounds, place).Empty())
                    continue;
                const PixelRect covering = Unite(place, operation.bounds);
                if (covering == place) continue;
                place = covering;
                growing = grown = true;
            }
        }
    }
    if (grown) Merge(places);
}

void Surface::Perform(const Operation& operation) {
    switch (operation.kind) {
    case Operation::Kind::Fill: return PaintFill(operation.placement, operation.paint.color);
    case Operation::Kind::Picture:
        return PaintSprite(*operation.sprite, operation.part, operation.placement, operation.paint, operation.abuts);
    case Operation::Kind::Triangles:
        return PaintTriangles(std::span(m_frame.vertices).subspan(operation.firstVertex, operation.vertexCount),
                              std::span(m_frame.indices).subspan(operation.firstIndex, operation.indexCount),
                              operation.sprite.get(), operation.paint);
    }
}

bool Surface::IsCulled(const Affine& placement) const {
    return m_clip.Empty() || !std::isnormal(placement.Determinant()) ||
           !placement.Bounds(kUnitSquare).Overlaps(ToRect(m_clip));
}

void Surface::Fill(const Affine& placement, base::Color color) {
    if (IsCulled(placement) || !(color.a > 0)) return;
    m_frame.operations.push_back({.kind = Operation::Kind::Fill,
                                  .clip = m_clip,
                                  .bounds = Touched(placement.Bounds(kUnitSquare), m_clip),
                                  .placement = placement,
                                  .paint = {.color = color}});
}

void Surface::Draw(const Sprite& sprite, const PixelRect& part, Affine placement, Paint paint, bool abuts) {
    if (part.Empty() || IsCulled(placement) || !(paint.color.a > 0)) return;
    // An upright picture lands on whole pixels, so one that moves by less than a pixel may not change at all.
    if (IsUpright(placement)) {
        if (placement.xAxis.x < 0) Mirror(placement, paint, true);
        if (placement.yAxis.y < 0) Mirror(placement, paint, false);
        placement = SnapUpright(placement, abuts);
    }
    std::shared_ptr<const Sprite> kept = sprite.weak_from_this().lock();
    m_frame.operations.push_back({.kind = Operation::Kind::Picture,
                                  .clip = m_clip,
                                  .bounds = Touched(Reach(placement), m_clip),
                                  .placement = placement,
                                  .paint = paint,
                                  .part = part,
                                  .abuts = abuts,
                                  .sprite = kept ? kept : std::shared_ptr<const Sprite>(&sprite, [](const Sprite*) {}),
                                  .spriteId = sprite.Id()});
}

void Surface::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                            const Paint& paint) {
    if (m_clip.Empty() || indices.empty()) return;
    Rect reach;
    for (bool first = true; const Vertex& vertex : vertices) {
        const Rect point{vertex.position.x, vertex.position.y, 0, 0};
        reach =
            first ? point : Rect::FromCorners(glm::min(reach.Min(), point.Min()), glm::max(reach.Max(), point.Max()));
        first = false;
    }
    std::shared_ptr<const Sprite> kept = sprite ? sprite->weak_from_this().lock() : nullptr;
    if (sprite && !kept) kept = std::shared_ptr<const Sprite>(sprite, [](const Sprite*) {});
    m_frame.operations.push_back({.kind = Operation::Kind::Triangles,
                                  .clip = m_clip,
                                  .bounds = Touched(reach, m_clip),
                                  .paint = paint,
                                  .sprite = std::move(kept),
                                  .spriteId = sprite ? sprite->Id() : 0,
                                  .firstVertex = static_cast<int>(m_frame.vertices.size()),
                                  .vertexCount = static_cast<int>(vertices.size()),
                                  .firstIndex = static_cast<int>(m_frame.indices.size()),
                                  .indexCount = static_cast<int>(indices.size())});
    m_frame.vertices.insert(m_frame.vertices.end(), vertices.begin(), vertices.end());
    m_frame.indices.insert(m_frame.indices.end(), indices.begin(), indices.end());
}

void Surface::PaintFill(const Affine& placement, base::Color color) {
    SDL_SetRenderDrawBlendMode(m_renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (!IsUpright(placement)) return DrawQuad(nullptr, placement, {.color = color});
    const SDL_Rect rect = ToSdl(Snap(placement.Bounds(kUnitSquare).Intersection(ToRect(m_clip))));
    if (SDL_RectEmpty(&rect)) return;
    const SDL_Color fill = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(m_renderer, &rect);
}

void Surface::PaintSprite(const Sprite& sprite, const PixelRect& part, Affine placement, Paint paint, bool abuts) {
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
    if (m_software) {
        recipe.width = Nearest(size.x);
        recipe.height = Nearest(size.y);
        return Copy(sprite, recipe, placement, paint, abuts);
    }
    recipe.width = HalvedToward(part.width, size.x);
    recipe.height = HalvedToward(part.height, size.y);
    if (SDL_Texture* texture = Prepare(sprite, recipe, paint)) DrawQuad(texture, placement, paint);
}

bool Surface::FitsTheScreen(const TextureCache::Recipe& recipe) const {
    return recipe.width <= std::max(m_output.width, 1) && recipe.height <= std::max(m_output.height, 1);
}

PixelRect Surface::InView() const {
    return Intersect(m_clip, m_output);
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

void Surface::Copy(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint,
                   bool abuts) {
    // A steady tint is worked into the texture. One that comes with a fade is probably about to change again.
    SDL_Color modulation = ToSdl(paint.color);
    if (modulation.a == 255) {
        recipe.tint = PackColor(paint.color);
        modulation = {255, 255, 255, 255};
    }
    // An upright picture is drawn here only while it flashes, so that the steps of the flash share one copy, and not if
    // it abuts others, as it then keeps every pixel of its edges from the renderer's exact copy.
    if (DrawnAsTurned(placement, paint, abuts) &&
        CopyTurned(sprite, recipe, placement, paint,
                   std::uint32_t{modulation.a} << 24 | modulation.r << 16 | modulation.g << 8 | modulation.b,
                   IsUpright(placement), abuts))
        return;

    const Vec2 size(recipe.width, recipe.height);
    PixelRect shown = Snap(Placing({0, 0, size.x, size.y}).Bounds(paint.visible));
    const bool upright = IsUpright(placement);
    const base::Vec2i at{Nearest(placement.origin.x), Nearest(placement.origin.y)};
    if (!FitsTheScreen(recipe)) {
        // Turned, it could not be drawn here, and a turned copy that large is what the renderer must not make.
        if (!upright) return;
        const PixelRect inView = InView();
        shown = Intersect(shown, {inView.x - at.x, inView.y - at.y, inView.width, inView.height});
        recipe.window = Gridded(shown, recipe.width, recipe.height);
    }
    SDL_Texture* texture = shown.Empty() ? nullptr : Prepare(sprite, recipe, paint);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture, modulation.a);
    SDL_Rect source = ToSdl(shown);
    source.x -= recipe.window.x;
    source.y -= recipe.window.y;

    if (upright) {
        const SDL_Rect target{at.x + shown.x, at.y + shown.y, source.w, source.h};
        SDL_RenderCopy(m_renderer, texture, &source, &target);
        return;
    }
    const Vec2 corner = placement.Point(paint.visible.Center()) - Vec2(source.w, source.h) / 2.0f;
    const SDL_Rect target{Nearest(corner.x), Nearest(corner.y), source.w, source.h};
    const float degrees = std::atan2(placement.xAxis.y, placement.xAxis.x) * base::kRadToDeg;
    SDL_RenderCopyEx(m_renderer, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
}

// The software renderer makes a turned copy of the whole picture each time it draws one turned. Where its target's
// pixels can be reached, the picture is turned straight onto them instead, and scaled and flashed on the way.
bool Surface::CopyTurned(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint,
                         std::uint32_t modulation, bool upright, bool abuts) {
    SDL_Surface* target = Pixels();
    if (!target) return false;
    // Sampled between its pixels, an upright picture keeps its last row and column only from a larger copy.
    recipe.width = CopyLength(recipe.width + (upright ? 1 : 0));
    recipe.height = CopyLength(recipe.height + (upright ? 1 : 0));
    TurnedPaint turned{.modulation = modulation, .abuts = abuts};
    // The flash goes on as the picture is drawn, so that all its steps share one copy; a burn's embers go over it.
    if (recipe.burn == 0) turned.flash = std::exchange(recipe.flash, 0) * 255 / TextureCache::kEffectSteps;

    const Vec2 size(recipe.width, recipe.height);
    PixelRect part = Snap(Placing({0, 0, size.x, size.y}).Bounds(paint.visible));
    if (part.Empty()) return true;
    // Square corners, as the renderer draws a turned picture, and the middle of what is shown where it belongs.
    const Vec2 across = placement.xAxis;
    const Vec2 down = Vec2(-across.y, across.x) * (glm::length(placement.yAxis) / glm::length(across));
    const Vec2 middle = paint.visible.Center();
    const Affine square{across, down, placement.Point(middle) - across * middle.x - down * middle.y};
    Affine toTarget = square * Affine::From({0, 0}, 0, 1.0f / size);
    if (!FitsTheScreen(recipe)) {
        // The copy is made of what lies in view, with a pixel to spare round it for the filter.
        const Rect inView = toTarget.Inverse().Bounds(ToRect(InView()));
        part = Intersect(part, Touched(inView, {0, 0, recipe.width, recipe.height}));
        if (part.Empty()) return true;
        recipe.window = Gridded(part, recipe.width, recipe.height);
        part.x -= recipe.window.x;
        part.y -= recipe.window.y;
        toTarget = toTarget *
                   Affine::From({static_cast<float>(recipe.window.x), static_cast<float>(recipe.window.y)}, 0, {1, 1});
    }
    const TextureCache::Texture& texture = m_textures->Get(sprite, recipe, TextureCache::Form::Pixels);
    if (texture.pixels.Empty()) return true;
    turned.blending = paint.additive                              ? Blending::Add
                      : texture.opaque && modulation >> 24 == 255 ? Blending::Copy
                                                                  : Blending::Over;

    SDL_RenderFlush(m_renderer);
    DrawTurned({static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4}, m_pixelClip,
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

void Surface::PaintTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                             const Paint& paint) {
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

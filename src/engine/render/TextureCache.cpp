#include "engine/render/TextureCache.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// An unpacked sprite is dropped when it has made no texture for this many frames, or this long, whichever comes first:
// a screen that draws seldom does not keep what it unpacked for minutes.
constexpr int kSourceFrames = 90;
constexpr double kSourceSeconds = 1.5;
// A burning picture that has not been drawn for this many frames has burnt out or changed size, as a boss's pulsing
// parts do every few frames; a burn's step lasts some four frames.
constexpr int kBurningFrames = 6;

// The game's clock; a surface drawn without the engine counts frames only.
double Now() {
    return Engine::Exists() ? Time::Realtime() : 0;
}

void Grey(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t light = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | light * 0x010101;
    }
}

void Wash(std::uint32_t& pixel, std::uint32_t color) {
    pixel = (pixel & 0xFF000000) | (BlendColors(pixel | 0xFF000000, color) & 0xFFFFFF);
}

// A burn eats the picture from the top down along a wavy front, with embers just behind it.
constexpr float kEmber = 0.14f;

// How far the front must have come to reach each pixel of a picture `width` x `height`, or of the window of it, not
// flipped, that is all that was made of it. Each sine of one coordinate is taken once a row or a column.
std::vector<float> BurnDepths(int width, int height, PixelRect window = {}) {
    if (window.Empty()) window = {0, 0, width, height};
    std::vector<float> across(static_cast<std::size_t>(window.width));
    for (int x = 0; x < window.width; ++x)
        across[x] = 2 * std::sin(static_cast<float>(window.x + x) / static_cast<float>(width) * 11);
    std::vector<float> depths(static_cast<std::size_t>(window.width) * window.height);
    for (int y = 0; y < window.height; ++y) {
        const float v = static_cast<float>(window.y + y) / static_cast<float>(height);
        const float down = 2 * std::sin(v * 13);
        for (int x = 0; x < window.width; ++x) {
            const float u = static_cast<float>(window.x + x) / static_cast<float>(width);
            const float wave = std::sin(u * 17 + down) * std::sin(v * 19 + across[x]);
            depths[static_cast<std::size_t>(y) * window.width + x] = 0.6f * v + 0.2f * (wave + 1);
        }
    }
    return depths;
}

// The window of a recipe as it lies in the picture before it is flipped.
PixelRect Unflipped(const TextureCache::Recipe& recipe) {
    PixelRect window = recipe.window;
    if (window.Empty()) return window;
    if (recipe.flipX) window.x = recipe.width - window.x - window.width;
    if (recipe.flipY) window.y = recipe.height - window.y - window.height;
    return window;
}

void Burn(Bitmap& bitmap, const std::vector<float>& depths, float amount) {
    const float front = amount * (1 + kEmber) - kEmber;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const float depth = depths[i] - front;
        if (depth < 0)
            bitmap.pixels[i] = 0;
        else if (depth < kEmber)
            Wash(bitmap.pixels[i], depth < kEmber / 2 ? 0xFFFFE55C : 0xE0FF6A1F);
    }
}

// What the cache knows of a picture from its pixels.
void Judge(TextureCache::Texture& texture, const Bitmap& bitmap) {
    std::uint32_t all = ~0u, any = 0;
    for (const std::uint32_t pixel : bitmap.pixels) {
        all &= pixel;
        any |= pixel;
    }
    texture.blank = any >> 24 == 0;
    // Filtering may round a full alpha down by a step or two.
    texture.opaque = all >> 26 == 0x3F;
}

std::size_t PixelBytes(std::int64_t width, std::int64_t height) {
    return static_cast<std::size_t>(std::max<std::int64_t>(width, 0) * std::max<std::int64_t>(height, 0) * 4);
}

} // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    const Recipe& recipe = key.recipe;
    std::size_t hash = key.sprite;
    for (const int each : {recipe.part.x, recipe.part.y, recipe.width, recipe.height, static_cast<int>(recipe.tint),
                           recipe.flash * kEffectSteps + recipe.burn, recipe.window.x, recipe.window.y})
        hash = hash * 1000003 + static_cast<unsigned>(each);
    return hash;
}

bool TextureCache::Defers(const Sprite& sprite, const Recipe& recipe) {
    std::size_t work = PixelBytes(recipe.MadeWidth(), recipe.MadeHeight());
    if (!m_sources.contains(sprite.Id())) work += PixelBytes(sprite.Info().pixelWidth, sprite.Info().pixelHeight);
    if (m_newTextureBytes > 0 && m_newTextureBytes + work > kNewTextureBudgetsPerFrame * m_budget)
        return m_deferred = true;
    m_newTextureBytes += work;
    return false;
}

bool TextureCache::Overflows(std::size_t bytes) {
    const std::size_t most = kMostHeldBudgets * m_budget;
    if (m_bytes + bytes <= most) return false;
    std::vector<decltype(m_textures)::iterator> idle;
    for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry)
        if (entry->second.lastUsed != m_frame) idle.push_back(entry);
    std::ranges::stable_sort(idle, {}, [](const auto& entry) { return entry->second.lastUsed; });
    for (const auto& entry : idle) {
        if (m_bytes + bytes <= most) return false;
        m_bytes -= entry->second.bytes;
        m_textures.erase(entry);
    }
    if (m_bytes + bytes <= most) return false;
    if (!std::exchange(m_toldOfOverflow, true))
        base::Log(base::LogLevel::Warning,
                  "The screen draws more pictures at once than the {} MiB that the engine holds for them: those past "
                  "it are left out",
                  most >> 20);
    return true;
}

void TextureCache::MakeRoomForSource(std::uint64_t keep, std::size_t more) {
    while (m_sourceBytes + more > m_budget) {
        auto oldest = m_sources.end();
        for (auto source = m_sources.begin(); source != m_sources.end(); ++source)
            if (source->first != keep &&
                (oldest == m_sources.end() || source->second.lastUsedAt < oldest->second.lastUsedAt ||
                 (source->second.lastUsedAt == oldest->second.lastUsedAt &&
                  source->second.lastUsed < oldest->second.lastUsed)))
                oldest = source;
        if (oldest == m_sources.end()) return;
        m_sourceBytes -= oldest->second.pixels.pixels.size() * 4;
        m_sources.erase(oldest);
    }
}

Bitmap TextureCache::Prepare(const Sprite& sprite, const Recipe& recipe) {
    // Read once: a sprite that stands in for another copy as it is unpacked takes another id then, and what it unpacked
    // here is kept under this one through this draw.
    const std::uint64_t id = sprite.Id();
    const auto [source, isNew] = m_sources.try_emplace(id);
    if (isNew) {
        // Made before it is unpacked, from the size that the sprite claims, which is within Bitmap::Drawable.
        MakeRoomForSource(id, PixelBytes(sprite.Info().pixelWidth, sprite.Info().pixelHeight));
        source->second.pixels = sprite.LoadPixels();
        m_sourceBytes += source->second.pixels.pixels.size() * 4;
        MakeRoomForSource(id, 0);
    }
    source->second.lastUsed = m_frame;
    source->second.lastUsedAt = Now();

    const Bitmap& whole = source->second.pixels;
    const bool all = recipe.part == PixelRect{0, 0, whole.width, whole.height};
    Bitmap bitmap;
    if (recipe.window.Empty()) {
        bitmap = all ? whole.Resized(recipe.width, recipe.height)
                     : whole.Cropped(recipe.part).Resized(recipe.width, recipe.height);
    } else {
        const PixelRect window = Unflipped(recipe);
        bitmap = all ? whole.Resized(recipe.width, recipe.height, window)
                     : whole.Cropped(recipe.part).Resized(recipe.width, recipe.height, window);
    }
    if (recipe.grey) Grey(bitmap);
    if (recipe.tint != 0xFFFFFFFF)
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel = MultiplyColors(pixel, recipe.tint);
    if (recipe.flash)
        for (std::uint32_t& pixel : bitmap.pixels)
            Wash(pixel, recipe.flash * 255u / kEffectSteps << 24 | 0xFFFFFF);
    if (recipe.burn)
        Burn(bitmap, BurnDepths(recipe.width, recipe.height, Unflipped(recipe)),
             static_cast<float>(recipe.burn) / kEffectSteps);
    bitmap.Flip(recipe.flipX, recipe.flipY);
    return bitmap;
}

const TextureCache::Texture& TextureCache::Get(const Sprite& sprite, const Recipe& recipe, Form form) {
    if (recipe.burn)
        if (const Texture* burning = GetBurning(sprite, recipe, form)) return *burning;
    const Key key{sprite.Id(), recipe};
    auto entry = m_textures.find(key);
    const bool isNew = entry == m_textures.end();
    if (isNew) {
        if (Overflows(PixelBytes(recipe.MadeWidth(), recipe.MadeHeight())) || Defers(sprite, recipe)) return m_later;
        entry = m_textures.try_emplace(key).first;
    }
    Texture& texture = entry->second;
    texture.lastUsed = m_frame;
    if (isNew) {
        Bitmap bitmap = Prepare(sprite, recipe);
        Judge(texture, bitmap);
        if (!texture.blank) {
            Keep(texture, form, std::move(bitmap));
        } else {
            // Counted as if it were there, so that blank ones do not pile up.
            texture.bytes = bitmap.pixels.size() * 4;
            m_bytes += texture.bytes;
        }
        return texture;
    }
    if (texture.blank) return texture;
    if (form == Form::Pixels && texture.pixels.Empty()) {
        if (Overflows(PixelBytes(recipe.MadeWidth(), recipe.MadeHeight())) || Defers(sprite, recipe)) return m_later;
        Keep(texture, form, Prepare(sprite, recipe));
    } else if (form == Form::Texture && !texture.handle && !texture.pixels.Empty())
        MakeHandle(texture, texture.pixels);
    return texture;
}

const TextureCache::Texture* TextureCache::GetBurning(const Sprite& sprite, const Recipe& recipe, Form form) {
    Recipe clean = recipe;
    clean.burn = 0;
    if (!m_burning.contains({sprite.Id(), clean}) &&
        (Overflows(3 * PixelBytes(recipe.MadeWidth(), recipe.MadeHeight())) || Defers(sprite, recipe)))
        return &m_later;
    const auto [entry, isNew] = m_burning.try_emplace({sprite.Id(), clean});
    Burning& burning = entry->second;
    if (!isNew && burning.lastUsed == m_frame && burning.step != recipe.burn) return nullptr;
    if (isNew) {
        clean.window = Unflipped(clean);
        clean.flipX = clean.flipY = false;
        burning.clean = Prepare(sprite, clean);
        burning.depths = BurnDepths(clean.width, clean.height, clean.window);
        m_bytes += burning.clean.pixels.size() * 8;
    }
    burning.lastUsed = m_frame;
    Texture& texture = burning.texture;
    const bool missing = form == Form::Texture ? !texture.handle : texture.pixels.Empty();
    if (burning.step == recipe.burn && (texture.blank || !missing)) return texture.blank ? &m_nothing : &texture;

    Bitmap bitmap = burning.clean;
    Burn(bitmap, burning.depths, static_cast<float>(recipe.burn) / kEffectSteps);
    bitmap.Flip(recipe.flipX, recipe.flipY);
    const bool wasOpaque = texture.opaque;
    Judge(texture, bitmap);
    burning.step = recipe.burn;
    if (texture.blank) return &m_nothing;
    // The texture is redrawn where it can be; one whose pixels stopped covering wants another format.
    if (texture.handle && texture.opaque == wasOpaque) {
        SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    } else if (texture.handle || form == Form::Texture) {
        if (texture.handle) {
            m_bytes -= bitmap.pixels.size() * 4;
            texture.bytes -= bitmap.pixels.size() * 4;
            texture.handle.reset();
        }
        MakeHandle(texture, bitmap);
    }
    if (!texture.pixels.Empty())
        texture.pixels = std::move(bitmap);
    else if (form == Form::Pixels)
        Keep(texture, form, std::move(bitmap));
    return &texture;
}

void TextureCache::Keep(Texture& texture, Form form, Bitmap bitmap) {
    if (form == Form::Texture) return MakeHandle(texture, bitmap);
    const std::size_t bytes = bitmap.pixels.size() * 4;
    texture.pixels = std::move(bitmap);
    texture.bytes += bytes;
    m_bytes += bytes;
}

void TextureCache::MakeHandle(Texture& texture, const Bitmap& bitmap) {
    // Without an alpha channel the software renderer copies rows outright; a streaming texture keeps it from also
    // run-length encoding them.
    texture.handle = {SDL_CreateTexture(m_renderer, texture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height),
                      SDL_DestroyTexture};
    if (!texture.handle) return;
    const std::size_t bytes = bitmap.pixels.size() * 4;
    texture.bytes += bytes;
    m_bytes += bytes;
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
}

void TextureCache::EndFrame(std::size_t budget) {
    const double now = Now();
    m_budget = budget;
    m_newTextureBytes = 0;
    m_deferred = false;
    std::erase_if(m_sources, [&](const auto& source) {
        if (m_frame - source.second.lastUsed <= kSourceFrames && now - source.second.lastUsedAt <= kSourceSeconds)
            return false;
        m_sourceBytes -= source.second.pixels.pixels.size() * 4;
        return true;
    });
    MakeRoomForSource(0, 0);
    std::erase_if(m_burning, [&](const auto& entry) {
        const Burning& burning = entry.second;
        if (m_frame - burning.lastUsed <= kBurningFrames) return false;
        m_bytes -= burning.clean.pixels.size() * 8 + burning.texture.bytes;
        return true;
    });
    if (m_bytes > budget) {
        std::vector<decltype(m_textures)::iterator> idle;
        for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry)
            if (entry->second.lastUsed != m_frame) idle.push_back(entry);
        std::ranges::stable_sort(idle, {}, [](const auto& entry) { return entry->second.lastUsed; });
        // Goes well under, so that this is not needed again in the next frame, but only as far as the budget with what
        // is still in use.
        for (const auto& entry : idle) {
            const bool recent = m_frame - entry->second.lastUsed < kRecentFrames;
            if (m_bytes <= (recent ? budget : budget * 3 / 4)) break;
            m_bytes -= entry->second.bytes;
            m_textures.erase(entry);
        }
    }
    ++m_frame;
}

} // namespace engine

#include "engine/render/TextureCache.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An unpacked sprite is dropped when it has made no texture for this many frames, or this long, whichever comes first:
// a screen that draws seldom does not keep what it unpacked for minutes.
constexpr int kSourceFrames = 90;
constexpr double kSourceSeconds = 1.5;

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

// Eats the picture from the top down along a wavy front, with embers just behind it.
void Burn(Bitmap& bitmap, float amount) {
    constexpr float kEmber = 0.14f;
    const float front = amount * (1 + kEmber) - kEmber;
    for (int y = 0; y < bitmap.height; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(bitmap.height);
        for (int x = 0; x < bitmap.width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(bitmap.width);
            const float wave = std::sin(u * 17 + 2 * std::sin(v * 13)) * std::sin(v * 19 + 2 * std::sin(u * 11));
            const float depth = 0.6f * v + 0.2f * (wave + 1) - front;
            if (depth < 0)
                bitmap.At(x, y) = 0;
            else if (depth < kEmber)
                Wash(bitmap.At(x, y), depth < kEmber / 2 ? 0xFFFFE55C : 0xE0FF6A1F);
        }
    }
}

} // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    const Recipe& recipe = key.recipe;
    std::size_t hash = key.sprite;
    for (const int each : {recipe.part.x, recipe.part.y, recipe.width, recipe.height, static_cast<int>(recipe.tint),
                           recipe.flash * kEffectSteps + recipe.burn})
        hash = hash * 1000003 + static_cast<unsigned>(each);
    return hash;
}

Bitmap TextureCache::Prepare(const Sprite& sprite, const Recipe& recipe) {
    const auto [source, isNew] = m_sources.try_emplace(sprite.Id());
    if (isNew) source->second.pixels = sprite.LoadPixels();
    source->second.lastUsed = m_frame;
    source->second.lastUsedAt = Now();

    const Bitmap& whole = source->second.pixels;
    Bitmap bitmap = recipe.part == PixelRect{0, 0, whole.width, whole.height}
                        ? whole.Resized(recipe.width, recipe.height)
                        : whole.Cropped(recipe.part).Resized(recipe.width, recipe.height);
    if (recipe.grey) Grey(bitmap);
    if (recipe.tint != 0xFFFFFFFF)
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel = MultiplyColors(pixel, recipe.tint);
    if (recipe.flash)
        for (std::uint32_t& pixel : bitmap.pixels)
            Wash(pixel, recipe.flash * 255u / kEffectSteps << 24 | 0xFFFFFF);
    if (recipe.burn) Burn(bitmap, static_cast<float>(recipe.burn) / kEffectSteps);
    bitmap.Flip(recipe.flipX, recipe.flipY);
    return bitmap;
}

const TextureCache::Texture& TextureCache::Get(const Sprite& sprite, const Recipe& recipe, Form form) {
    const auto [entry, isNew] = m_textures.try_emplace({sprite.Id(), recipe});
    Texture& texture = entry->second;
    texture.lastUsed = m_frame;
    if (isNew) {
        Bitmap bitmap = Prepare(sprite, recipe);
        std::uint32_t all = ~0u, any = 0;
        for (const std::uint32_t pixel : bitmap.pixels) {
            all &= pixel;
            any |= pixel;
        }
        texture.blank = any >> 24 == 0;
        // Filtering may round a full alpha down by a step or two.
        texture.opaque = all >> 26 == 0x3F;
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
    if (form == Form::Pixels && texture.pixels.Empty())
        Keep(texture, form, Prepare(sprite, recipe));
    else if (form == Form::Texture && !texture.handle && !texture.pixels.Empty())
        MakeHandle(texture, texture.pixels);
    return texture;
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
    std::erase_if(m_sources, [&](const auto& source) {
        return m_frame - source.second.lastUsed > kSourceFrames || now - source.second.lastUsedAt > kSourceSeconds;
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

// Textures made from sprites on demand: a part of a sprite at one size, with its effects worked in. This is what makes
// the software renderer quick, as a plain copy of a ready texture costs it a small fraction of a scaled or tinted one.
// What has not been drawn lately is dropped, so memory follows what is on the screen. A Surface owns it.
//
// A picture that the Surface turns itself needs its pixels rather than a texture, and has them instead; one that is
// drawn both ways has both.
//
// A burn goes through its steps a few frames apart, so a texture for each step would be made once and hardly used
// again. A burning picture keeps one for each size it is drawn at instead, which each step redraws from the unburnt
// pixels and the shape of the burn, both worked out once for that size.
#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

class TextureCache {
public:
    // Flash and burn come in this many steps, so that an animation of either reuses a few textures.
    static constexpr int kEffectSteps = 12;

    struct Recipe {
        PixelRect part;
        int width = 0;
        int height = 0;
        std::uint32_t tint = 0xFFFFFFFF;
        std::uint8_t flash = 0;
        std::uint8_t burn = 0;
        bool grey = false;
        bool flipX = false;
        bool flipY = false;
        // Of the width x height made, flipped, only this part, if it is not empty: a picture far larger than the screen
        // is made only as far as it is in view.
        PixelRect window;

        bool operator==(const Recipe&) const = default;
        // What is made: the window, or else the whole.
        int MadeWidth() const { return window.Empty() ? width : window.width; }
        int MadeHeight() const { return window.Empty() ? height : window.height; }
    };

    enum class Form { Texture, Pixels };

    struct Texture {
        // Null if there is nothing to see, or if only the pixels were asked for.
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, nullptr};
        // Empty if there is nothing to see, or if only the texture was asked for.
        Bitmap pixels;
        bool opaque = false;
        bool blank = false;
        std::size_t bytes = 0;
        int lastUsed = 0;
    };

    // What this many frames drew is dropped only once nothing older is left: the screen is about to draw it again, and
    // dropping it would only have it made again.
    static constexpr int kRecentFrames = 60;

    // What one frame may unpack and scale for new textures, in budgets' worth of pixels, once it has made one: what
    // is asked for past it is deferred, drawn as nothing in this frame and made in a later one. The content's busiest
    // frames take some one and a half (docs/performance.md, "Pictures that claim to be huge").
    static constexpr std::size_t kNewTextureBudgetsPerFrame = 3;
    // What the textures may hold at once, in budgets, even those that this frame draws: a screen that asks for more,
    // as one of many pictures each as large as the screen would, has those past it drawn as nothing, and logged once.
    // The content's busiest frames draw under one.
    static constexpr std::size_t kMostHeldBudgets = 3;

    // With the budget in bytes that holds until the end of the first frame.
    TextureCache(SDL_Renderer* renderer, std::size_t budget) : m_renderer(renderer), m_budget(budget) {}

    // Valid until the end of the frame. Empty, neither blank nor opaque, for a texture deferred to a later frame.
    const Texture& Get(const Sprite& sprite, const Recipe& recipe, Form form = Form::Texture);
    // Whether this frame has deferred a texture, so that what it drew of the screen must be drawn again. One left
    // out for kMostHeldBudgets is not deferred: the next frame would leave it out again.
    bool Deferred() const { return m_deferred; }
    // Drops the least recently drawn textures beyond `budget` bytes, going well under it with those not drawn lately;
    // never one that this frame drew. The unpacked sprites are held within the same budget, apart from the textures.
    void EndFrame(std::size_t budget);
    std::size_t Bytes() const { return m_bytes; }
    // What the unpacked sprites hold.
    std::size_t SourceBytes() const { return m_sourceBytes; }

private:
    struct Key {
        std::uint64_t sprite;
        Recipe recipe;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Source {
        Bitmap pixels;
        int lastUsed = 0;
        // By the game's clock.
        double lastUsedAt = 0;
    };
    // One picture burning: keyed by its recipe without the burn.
    struct Burning {
        // Not flipped: the burn comes down from the top of the picture as it was drawn.
        Bitmap clean;
        // How far the burn must have gone to reach each pixel.
        std::vector<float> depths;
        Texture texture;
        std::uint8_t step = 0;
        int lastUsed = 0;
    };

    Bitmap Prepare(const Sprite& sprite, const Recipe& recipe);
    // Whether making that texture would take the frame past kNewTextureBudgetsPerFrame; if not, it is counted as made.
    bool Defers(const Sprite& sprite, const Recipe& recipe);
    // Whether a new texture of that many bytes would take what the textures hold past kMostHeldBudgets, once those
    // that this frame has not drawn are dropped as far as needed.
    bool Overflows(std::size_t bytes);
    // Drops the least recently used unpacked sprites, but `keep`, until `more` bytes would fit within the budget.
    void MakeRoomForSource(std::uint64_t keep, std::size_t more);
    // Null if this frame has already drawn the picture at another step: that texture must last the frame, so this one
    // is made as any other.
    const Texture* GetBurning(const Sprite& sprite, const Recipe& recipe, Form form);
    void MakeHandle(Texture& texture, const Bitmap& bitmap);
    void Keep(Texture& texture, Form form, Bitmap bitmap);

    SDL_Renderer* m_renderer;
    std::unordered_map<Key, Texture, KeyHash> m_textures;
    // Unpacked sprites, kept only while new textures are being made from them.
    std::unordered_map<std::uint64_t, Source> m_sources;
    std::unordered_map<Key, Burning, KeyHash> m_burning;
    // What a burnt-out picture shows.
    Texture m_nothing{.blank = true};
    // What a deferred texture shows.
    Texture m_later;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::size_t m_sourceBytes = 0;
    // What this frame has unpacked and scaled for new textures, in bytes.
    std::size_t m_newTextureBytes = 0;
    bool m_deferred = false;
    bool m_toldOfOverflow = false;
    int m_frame = 0;
};

} // namespace engine

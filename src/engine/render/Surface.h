// A place to draw, in its own pixels from the top left: a window's renderer, or a bitmap. Painters draw through it.
// The Window or the Display owns it.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

#include <memory>

struct SDL_Surface;

namespace engine {

class Surface {
public:
    // The renderer, or the bitmap, must outlive the surface.
    explicit Surface(SDL_Renderer* renderer);
    explicit Surface(Bitmap& target);
    ~Surface();

    // The pixels that the game's screen covers.
    void SetViewport(PixelRect viewport);
    Affine ScreenToDevice() const;

    void Clear(base::Color color);
    void SetClip(const base::Rect& clip);
    void EndFrame();

    // In these, `placement` takes the unit square, x right and y down, to where the thing is drawn.
    bool IsCulled(const Affine& placement) const;
    void Fill(const Affine& placement, base::Color color);
    // Here `paint.visible` counts from the top left. A picture that `abuts` others has each edge on its nearest pixel,
    // so that no seam opens; any other keeps its size as it moves, so that it does not shimmer.
    void Draw(const Sprite& sprite, const PixelRect& part, Affine placement, Paint paint, bool abuts);
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                       const Paint& paint);

private:
    bool DrawOversized(const Sprite& sprite, const PixelRect& part, const Affine& placement, const Paint& paint);
    void Copy(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint);
    bool CopyTurned(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint,
                    std::uint32_t modulation);
    // What the software renderer draws on, if it is a kind that the surface can draw on itself.
    SDL_Surface* Pixels() const;
    void DrawQuad(SDL_Texture* texture, const Affine& placement, const Paint& paint);
    SDL_Texture* Prepare(const Sprite& sprite, const TextureCache::Recipe& recipe, const Paint& paint);

    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_renderer;
    bool m_software = true;
    PixelRect m_viewport;
    PixelRect m_clip;
    std::unique_ptr<TextureCache> m_textures;
};

} // namespace engine

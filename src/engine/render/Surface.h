// A place to draw, in its own pixels from the top left: a window's renderer, or a bitmap. Painters draw through it.
// The Window or the Display owns it.
//
// A frame's drawing is noted down as it comes and done at its end. A target that keeps its pixels from one frame to
// the next, as a window drawn in software does, then has only the part that differs from the last frame drawn again,
// and nothing at all when the two are the same.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

#include <memory>
#include <vector>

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

    // Off by default: every frame is drawn whole.
    void SetKeepsPixels(bool keeps);
    // The next frame is drawn whole, as when the window was exposed or resized.
    void RedrawAll();
    // For checking what is redrawn: every frame drawn here is then also drawn whole on `twin`, from the same
    // operations, until this is called with null. The twin must be as large, and must outlive the link.
    void SetTwin(Surface* twin);

    void Clear(base::Color color);
    void SetClip(const base::Rect& clip);
    void EndFrame();
    // The places that the last frame drew, none when it was the same as the one before it.
    const std::vector<PixelRect>& Changed() const { return m_changed; }
    // Whether the last frame deferred pictures that it had too many new ones to make: the next frame draws them.
    bool Deferred() const { return m_deferred; }
    // What the copies of the pictures drawn hold.
    std::size_t TextureBytes() const { return m_textures->Bytes(); }

    // In these, `placement` takes the unit square, x right and y down, to where the thing is drawn.
    bool IsCulled(const Affine& placement) const;
    void Fill(const Affine& placement, base::Color color);
    // Here `paint.visible` counts from the top left. A picture that `abuts` others has each edge on its nearest pixel,
    // so that no seam opens; any other keeps its size as it moves, so that it does not shimmer.
    void Draw(const Sprite& sprite, const PixelRect& part, Affine placement, Paint paint, bool abuts);
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                       const Paint& paint);

private:
    // A fill, a picture or triangles, with the clip it was drawn under.
    struct Operation {
        enum class Kind : std::uint8_t { Fill, Picture, Triangles } kind;
        PixelRect clip;
        // What it may touch, within the clip.
        PixelRect bounds;
        Affine placement;
        Paint paint;
        PixelRect part;
        bool abuts = false;
        // Kept alive until the frame is drawn; the id tells one picture from another across frames.
        std::shared_ptr<const Sprite> sprite;
        std::uint64_t spriteId = 0;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    std::vector<PixelRect> Damage() const;
    void CoverTurned(std::vector<PixelRect>& places) const;
    void Perform(const Operation& operation);
    void PaintFill(const Affine& placement, base::Color color);
    void PaintSprite(const Sprite& sprite, const PixelRect& part, Affine placement, Paint paint, bool abuts);
    void PaintTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                        const Paint& paint);
    // Whether a copy of the picture at that size is no larger than the screen. One that is larger is made only as far
    // as it is in view, so that no copy is ever larger than the screen, whatever size a picture claims.
    bool FitsTheScreen(const TextureCache::Recipe& recipe) const;
    // Where this operation may draw on the screen.
    PixelRect InView() const;
    void Copy(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint,
              bool abuts);
    bool CopyTurned(const Sprite& sprite, TextureCache::Recipe recipe, const Affine& placement, const Paint& paint,
                    std::uint32_t modulation, bool upright, bool abuts);
    // What the software renderer draws on, if it is a kind that the surface can draw on itself.
    SDL_Surface* Pixels() const;
    void DrawQuad(SDL_Texture* texture, const Affine& placement, const Paint& paint);
    SDL_Texture* Prepare(const Sprite& sprite, const TextureCache::Recipe& recipe, const Paint& paint);

    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_renderer;
    bool m_software = true;
    PixelRect m_viewport;
    PixelRect m_clip;
    // The renderer's whole output, as of the frame being drawn.
    PixelRect m_output;
    // Where pixels may be written while a frame is drawn: the clip, and within it the place being drawn again.
    PixelRect m_pixelClip;
    std::unique_ptr<TextureCache> m_textures;

    bool m_keepsPixels = false;
    bool m_redrawAll = true;
    bool m_deferred = false;
    std::vector<PixelRect> m_changed;
    // This frame's drawing and the last frame's, with the corners of their triangles.
    struct Frame {
        base::Color background;
        PixelRect viewport;
        std::vector<Operation> operations;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    Frame m_frame;
    Frame m_last;
    Surface* m_twin = nullptr;
};

} // namespace engine

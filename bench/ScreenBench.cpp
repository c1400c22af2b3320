// What a frame costs the software renderer: a screen as full as the hall, and a crowded battle.
#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Surface.h"
#include "engine/render/TurnedCopy.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using base::Vec2;

// Shapes the one code point as a string of length 1 and takes the first glyph, so the font must
// yield at least one. Nothing is kept here: each call makes a new sprite.
SpritePtr Emoji(char32_t code) {
    Fonts& fonts = Fonts::Get();
    return Sprite::FromBitmap(
        fonts.EmojiPicture(fonts.Shape(Typeface::Emoji, {&code, 1}).front().id).Outlined(4, 0xFF231942));
}

// The border equals the corner radius on all four sides, so the round corners lie wholly inside
// it: 80 by 100 with radius 24 leaves a middle of 32 by 52.
SpritePtr Rounded(int width, int height, int radius) {
    const std::string svg = fmt::format(
        R"svg(<svg width="{0}" height="{1}"><linearGradient id="g" x2="0" y2="1"><stop stop-color="#5FD0FF"/>
        <stop offset="1" stop-color="#2A8BF2"/></linearGradient><rect width="{0}" height="{1}" rx="{2}" fill="url(#g)"/></svg>)svg",
        width, height, radius);
    const auto edge = static_cast<float>(radius);
    return Sprite::FromImage(
        Sprite::Bake({.size = Vec2(width, height), .border = {edge, edge, edge, edge}}, *Bitmap::FromSvg(svg, 0, 0)));
}

// The order of the members matters: the context and the engine must exist before the canvas node
// and the panel sprite are made, and they go after them.
struct Stage {
    base::Context context;
    Engine engine;
    Node* canvas = Node::Create("Canvas")->AddComponent<Canvas>()->GetNode();
    SpritePtr panel = Rounded(80, 100, 24);

    Node* Place(Node* parent, Vec2 position, Vec2 size) {
        Node* node = Node::Create("", parent);
        node->SetAnchoredPosition(position);
        node->SetSize(size);
        return node;
    }
    // The sprite may be null: AwardPopup passes none and sets only the image's colour.
    Node* Picture(Node* parent, const SpritePtr& sprite, Vec2 position, Vec2 size) {
        Node* node = Place(parent, position, size);
        node->AddComponent<Image>()->sprite = sprite;
        return node;
    }
    Label* Caption(Node* parent, const std::string& text, Vec2 position, float size) {
        Label* label = Place(parent, position, {0, 0})->AddComponent<Label>();
        label->style = {.size = size, .outline = 3};
        label->SetText(text);
        return label;
    }
    // Makes four nodes: the panel, and as its children the icon, a small badge and the caption.
    // The badge sits half the button's size off, at (46, 46) for a button of 92 by 92.
    void Button(Vec2 position, Vec2 size, char32_t icon) {
        Node* button = Picture(canvas, panel, position, size);
        Picture(button, Emoji(icon), {0, 12}, {76, 76});
        Picture(button, panel, size / 2.0f, {30, 30});
        Caption(button, "Sign-in", {0, -40}, 23);
    }

    // Each iteration moves the scene, steps the engine and draws into the same bitmap, and all
    // three are timed. Time advances by a fixed 1/60 s, so the n-th frame shows the same scene
    // however fast the machine is. The first call gets 1/60, not 0.
    template <class Animate>
    void Measure(benchmark::State& state, Animate animate) {
        Bitmap screen(Screen::kWidth, Screen::kHeight);
        Surface surface(screen);
        float time = 0;
        for (auto _ : state) {
            animate(time += 1.0f / 60);
            engine.Step(1.0f / 60);
            DrawList::Gather().Draw(surface);
        }
    }
};

void HallScreen(benchmark::State& state) {
    Stage stage;
    stage.Picture(stage.canvas, Rounded(750, 1334, 0), {}, Screen::Size());
    Node* hero = stage.Picture(stage.canvas, Emoji(U'🧙'), {0, 40}, {380, 380});
    for (const float y : {610.0f, -600.0f, -280.0f})
        stage.Picture(stage.canvas, stage.panel, {0, y}, {750, 124});
    // Even indices go left and odd ones right. The integer division i / 2 gives the row, so the
    // heights are 360, 234, 108 and -18.
    for (int i = 0; i < 8; ++i)
        stage.Button({i % 2 ? 310 : -310, 360 - i / 2 * 126}, {92, 92}, U'🍄' + i);
    // Five columns from -300 to 300 on the three bands placed above, 15 buttons in all.
    for (int i = 0; i < 5; ++i)
        for (const float y : {610.0f, -600.0f, -280.0f})
            stage.Button({i * 150 - 300, y}, {130, 100}, U'🐌' + i);
    stage.Caption(stage.Picture(stage.canvas, stage.panel, {0, -430}, {360, 140}), "START", {}, 64);
    stage.Caption(stage.canvas, "12. Whisper Woods", {0, 450}, 48);
    Label* counter = stage.Caption(stage.canvas, "", {0, 520}, 28);

    stage.Measure(state, [&](float time) {
        hero->SetLocalScale({1, 1 + 0.03f * std::sin(time * 3), 1});
        // The number grows by about one a frame, so new text for the label is part of the cost.
        counter->SetText("Power " + std::to_string(base::ToInt(time * 60)));
    });
}
BENCHMARK(HallScreen)->Unit(benchmark::kMillisecond);

// The dear things: a dimmed screen, large turning rays, and a panel that fades and grows.
void AwardPopup(benchmark::State& state) {
    Stage stage;
    stage.Picture(stage.canvas, Rounded(750, 1334, 0), {}, Screen::Size());
    stage.Picture(stage.canvas, nullptr, {}, Screen::Size())->GetComponent<Image>()->color =
        base::kBlack.WithAlpha(0.7f);
    Node* rays = stage.Picture(stage.canvas, Emoji(U'🌟'), {0, 200}, {700, 700});
    Node* panel = stage.Picture(stage.canvas, stage.panel, {}, {640, 600});
    auto* group = panel->AddComponent<CanvasGroup>();
    stage.Measure(state, [&](float time) {
        // The argument is a set of bits: 0 keeps everything still, 1 turns the rays, 2 fades and
        // scales the panel.
        if (state.range(0) & 1) rays->SetLocalRotation(time * 30);
        // The assignment's value is passed on, so alpha and scale stay equal, between 0.6 and 1.
        if (state.range(0) & 2) panel->SetLocalScale(group->alpha = 0.8f + 0.2f * std::sin(time * 7));
    });
}
BENCHMARK(AwardPopup)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BattleScreen(benchmark::State& state) {
    Stage stage;
    auto* ground = Node::Create()->AddComponent<SpriteRenderer>();
    ground->sprite = Rounded(750, 1334, 0);
    const SpritePtr enemy = Emoji(U'👻'), bullet = Emoji(U'🔥');
    std::vector<SpriteRenderer*> movers;
    for (int i = 0; i < 200; ++i) {
        movers.push_back(Node::Create()->AddComponent<SpriteRenderer>());
        movers.back()->sprite = i < 50 ? enemy : bullet;
        movers.back()->size = Vec2(i < 50 ? 0.75f : 0.3f);
    }
    stage.Measure(state, [&](float time) {
        for (int i = 0; i < std::ssize(movers); ++i) {
            Node* node = movers[i]->GetNode();
            // Five columns from -2 to 2, rising from -5 to 5 and then starting again at the
            // bottom: mover 20 starts near 2.4 and wraps after about 2.6 s. The first 50 also
            // stretch, and 50 of the other 150 turn, which leaves 100 that are only moved.
            node->SetLocalPosition({i % 5 - 2, std::fmod(i * 0.37f + time, 10) - 5, 0});
            if (i < 50)
                node->SetLocalScale({1, 1 + 0.05f * std::sin(time * 5 + i), 1});
            else if (i % 3 == 0)
                node->SetLocalRotation(time * 90 + i);
            movers[i]->flash = i < 10 ? std::fmod(time * 4, 1.0f) : 0;
        }
    });
}
BENCHMARK(BattleScreen)->Unit(benchmark::kMillisecond);

// One large turned picture, such as the parts of the last chapter's boss: turned onto the pixels by the surface's own
// routine (0), and by the software renderer (1). Then opaque, blended, added and faded. The counter is the time for
// each pixel of the picture.
void TurnedPicture(benchmark::State& state) {
    constexpr int kSide = 320;
    const int blend = static_cast<int>(state.range(1));
    Bitmap picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float reach = std::hypot(static_cast<float>(x - kSide / 2), static_cast<float>(y - kSide / 2));
            // Copy gets a fully opaque square. The other modes get a disc whose edge fades over
            // its last pixel: a reach of 159 gives 255, 159.5 gives 127, and 160 or more gives 0.
            const auto alpha = static_cast<std::uint32_t>(blend == 0 ? 255 : 255 * base::Clamp01(kSide / 2.0f - reach));
            // The sum outgrows 24 bits for large x and y, so the mask keeps it out of the alpha
            // byte.
            picture.At(x, y) = alpha << 24 | (static_cast<std::uint32_t>(x * 0x010203 + y * 0x030201) & 0xFFFFFF);
        }
    }
    const TurnedPaint paint{.modulation = blend == 3 ? 0x99FFFFFF : 0xFFFFFFFF,
                            .blending = blend == 0   ? Blending::Copy
                                        : blend == 2 ? Blending::Add
                                                     : Blending::Over};

    Bitmap screen(Screen::kWidth, Screen::kHeight, 0xFF231942);
    // Wraps the bitmap's memory without copying it, so both routines draw into the same pixels and
    // the bitmap must outlive the surface. The pitch is in bytes, hence the 4.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(screen.pixels.data(), screen.width, screen.height, 32,
                                                             screen.width * 4, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(pixels);
    // As the surface hands it to the renderer.
    SDL_Texture* texture = SDL_CreateTexture(renderer, blend == 0 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), kSide * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blend == 0   ? SDL_BLENDMODE_NONE
                                     : blend == 2 ? SDL_BLENDMODE_ADD
                                                  : SDL_BLENDMODE_BLEND);
    // The same fade as in the paint: 0x99 in mode 3, otherwise 0xFF.
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(paint.modulation >> 24));

    float degrees = 0;
    for (auto _ : state) {
        // 7 and 360 share no factor, so an angle comes back only after 360 iterations, once every
        // whole degree has had its turn.
        degrees += 7;
        if (state.range(0) == 0) {
            // The right factor shifts the picture by -160 each way, which puts its centre at the
            // origin; the left one turns it and moves it to the middle of the screen.
            const Affine toTarget =
                Affine::From(Screen::Size() / 2.0f, degrees, {1, 1}) * Affine::From(Vec2(-kSide / 2), 0, {1, 1});
            DrawTurned({screen.pixels.data(), screen.width, screen.height, screen.width},
                       {0, 0, screen.width, screen.height}, picture, {0, 0, kSide, kSide}, toTarget, paint);
        } else {
            const SDL_Rect target{(Screen::kWidth - kSide) / 2, (Screen::kHeight - kSide) / 2, kSide, kSide};
            // With no centre given, SDL turns the picture about the middle of the target, which
            // matches the transform in the other branch.
            SDL_RenderCopyEx(renderer, texture, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
            // SDL may queue drawing commands; the flush makes the work happen inside the timed
            // iteration.
            SDL_RenderFlush(renderer);
        }
    }
    // The rate counts the pixels of all iterations for each second, and the inversion makes it
    // seconds for each pixel: 1 ms an iteration over 102,400 pixels gives about 9.8 ns.
    state.counters["per_pixel"] =
        benchmark::Counter(kSide * kSide, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The texture goes first because destroying a renderer also frees its textures, and the
    // renderer goes before the surface it draws into.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(pixels);
}
BENCHMARK(TurnedPicture)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

} // namespace

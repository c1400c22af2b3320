// A simple emitter of sprites, for sparks, dust and fireworks. Mere decoration: it has its own random stream. Lengths
// are in its node's units, so it serves the world and a canvas alike.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

class ParticleSystem : public Graphic {
public:
    // The most particles alive at once, and so the largest burst and rate a second that a layout may ask for: some
    // ten times the content's largest, a burst of 18.
    static constexpr int kMostParticles = 256;

    SpritePtr sprite;
    /// Seconds of emission in one pass, which begins with `burst` particles and then gives `rate` a second.
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    /// Each particle draws these from between x and y.
    base::Vec2 life{0.5f, 0.5f};
    base::Vec2 speed{1, 1};
    base::Vec2 size{0.2f, 0.2f};
    base::Vec2 angle{0, 360};
    /// The width and height of the area they start in.
    base::Vec2 area{0, 0};
    float gravity = 0;
    /// The size at the end of a life, as a share of that at the start.
    float endScale = 0;
    bool additive = false;
    bool unscaledTime = false;

    /// It also plays whenever it is enabled.
    void Play();
    void Draw(Painter& painter) override;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

protected:
    void OnEnable() override { Play(); }
    void Update() override;

private:
    struct Particle {
        base::Vec2 position, velocity;
        float size, life, age;
    };

    void Emit(int count);

    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_owed = 0;
};

} // namespace engine

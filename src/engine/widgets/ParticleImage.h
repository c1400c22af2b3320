// Sprites that burst from a node on a canvas and, given an attractor, curve in on it: rewards flying to their counter.
// It runs on unscaled time.
#pragma once

#include "base/Random.h"
#include "engine/layout/Reflect.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

class ParticleImage : public Graphic {
    VORLEK_COMPONENT(ParticleImage, Graphic);

public:
    // The most particles of one emission, and so the largest count that a layout may ask for: some ten times the
    // content's largest, 24.
    static constexpr int kMostParticles = 256;

    SpritePtr sprite;
    // How many are emitted, evenly over `duration` seconds; no more than kMostParticles are.
    int count = 10;
    float duration = 0.25f;
    float lifetime = 0.8f;
    // In canvas units; the speed dies away over a particle's life.
    float speed = 320;
    float particleSize = 48;
    bool loop = false;
    bool playOnEnable = false;
    // Each particle arrives there as its life ends. Without one they fade out.
    base::Ref<Node> attractor;

    // Starts the emission over. Stop ends it and takes away every particle.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    // In the node's space.
    std::vector<base::Vec2> ParticlePositions() const;

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    struct Particle {
        base::Vec2 velocity;
        float age;
    };

    static void Describe(TypeBuilder<ParticleImage> type);

    std::vector<Particle> m_particles;
    base::Random m_random;
    float m_time = 0;
    int m_emitted = 0;
    bool m_emitting = false;
};

} // namespace engine

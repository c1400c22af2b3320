/*
 * Play restarts an emission clock, and Update ages the particles, drops the expired ones and emits
 * those that have come due. A particle stores just its starting velocity and its age.
 * ParticlePositions works out the places afresh from these on each call, so a moving attractor
 * also bends the paths of particles already in flight.
 */
#include "engine/widgets/ParticleImage.h"

#include "engine/layout/Registry.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {

void ParticleImage::Describe(TypeBuilder<ParticleImage> type) {
    type.Property("sprite", &ParticleImage::sprite)
        .AtMost("count", &ParticleImage::count, kMostParticles)
        .Property("duration", &ParticleImage::duration)
        .Property("lifetime", &ParticleImage::lifetime)
        .Property("speed", &ParticleImage::speed)
        .Property("particleSize", &ParticleImage::particleSize)
        .Property("loop", &ParticleImage::loop)
        .Property("playOnEnable", &ParticleImage::playOnEnable)
        .Property("attractor", &ParticleImage::attractor);
}

void ParticleImage::Play() {
    m_time = 0;
    m_emitted = 0;
    m_emitting = true;
}

void ParticleImage::Stop() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleImage::OnEnable() {
    m_particles.clear(); // Those that were in the air when it was switched off.
    if (playOnEnable) Play();
}

void ParticleImage::Update() {
    const float seconds = Time::UnscaledDelta();
    for (Particle& particle : m_particles)
        particle.age += seconds;
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (!m_emitting) return;

    m_time += seconds;
    const int most = std::min(count, kMostParticles);
    // Rounding up emits the first particle at once: 10 over 0.25 seconds, 0.016 seconds in, gives
    // 0.64 and so 1. Once the duration is over, the full count is due without dividing, which also
    // covers a duration of zero.
    const int due = m_time >= duration ? most : base::CeilToInt(static_cast<float>(most) * m_time / duration);
    for (; m_emitted < due; ++m_emitted) {
        const float heading = m_random.Range(0.0f, 360.0f);
        m_particles.push_back({base::Rotated({speed * m_random.Range(0.5f, 1.0f), 0}, heading), 0});
    }
    if (m_time < duration) return;
    m_emitting = false;
    // Play resets the clock but keeps the living particles, so rounds of a loop overlap.
    if (loop) Play();
}

std::vector<base::Vec2> ParticleImage::ParticlePositions() const {
    const base::Vec2 goal = attractor ? GetNode()->InverseTransformPoint(attractor->Position()) : base::Vec3();
    std::vector<base::Vec2> positions;
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / lifetime;
        const base::Vec2 scattered = particle.velocity * (lifetime / 2 * Eased(Ease::OutCubic, progress));
        // The pull starts weak: halfway through its life a particle is 0.125 of the way from its
        // scattered place to the goal.
        positions.push_back(attractor ? base::Lerp(scattered, goal, Eased(Ease::InCubic, progress)) : scattered);
    }
    return positions;
}

void ParticleImage::Draw(Painter& painter) {
    if (!sprite) return;
    // The longer side becomes particleSize: a sprite of 100 by 50 at size 48 gets half extents of
    // 24 and 12.
    const base::Vec2 half = sprite->Size() * (particleSize / 2 / std::max(sprite->Size().x, sprite->Size().y));
    const std::vector<base::Vec2> positions = ParticlePositions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float fading = attractor ? 1 : 1 - Eased(Ease::InCubic, m_particles[i].age / lifetime);
        painter.DrawSprite(*sprite, base::Rect::FromCorners(positions[i] - half, positions[i] + half),
                           {.color = color.WithAlpha(color.a * fading)});
    }
}

} // namespace engine

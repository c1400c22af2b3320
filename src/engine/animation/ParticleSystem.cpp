/*
 * Keeps a list of live particles that each update moves, ages and thins out before it adds new
 * ones, and that drawing shrinks and fades by age.
 */
#include "engine/animation/ParticleSystem.h"

#include "base/Context.h"
#include "base/Random.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

// A type of its own, so that its draws do not come from a generator that others use.
struct Sparkle : base::Random {};

float Between(base::Vec2 range) {
    return base::Static<Sparkle>().Range(range.x, range.y);
}

} // namespace

void ParticleSystem::Play() {
    m_particles.clear();
    m_time = m_owed = 0;
    Emit(burst);
}

// No more than kMostParticles live at once, whatever was asked for.
void ParticleSystem::Emit(int count) {
    // A full list makes the count zero or less, and nothing is added.
    for (count = std::min(count, kMostParticles - static_cast<int>(m_particles.size())); count > 0; --count)
        m_particles.push_back({{Between({-0.5f, 0.5f}) * area.x, Between({-0.5f, 0.5f}) * area.y},
                               base::Rotated({1, 0}, Between(angle)) * Between(speed),
                               Between(size),
                               Between(life),
                               0});
}

void ParticleSystem::Update() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Particle& particle : m_particles) {
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Fractions carry over between steps: a rate of 30 at 1/60 s owes 0.5 each time, so one
    // particle comes every second step.
    if (m_time < duration) m_owed = std::min(m_owed + rate * seconds, static_cast<float>(kMostParticles));
    m_time += seconds;
    if (loop && m_time >= duration) {
        m_time = 0;
        Emit(burst);
    }
    const int due = base::ToInt(m_owed);
    m_owed -= static_cast<float>(due);
    // Comes after the ageing above, so new particles are first drawn at age 0.
    Emit(due);
}

void ParticleSystem::Draw(Painter& painter) {
    if (!sprite) return;
    for (const Particle& particle : m_particles) {
        const float progress = base::InverseLerp(0, particle.life, particle.age);
        const float half = particle.size * base::Lerp(1.0f, endScale, progress) / 2;
        // Full until two thirds of the life are over, then fading: at 0.8 it is 0.6.
        const float fade = base::Clamp01(3 * (1 - progress));
        painter.DrawSprite(*sprite, base::Rect::FromCorners(particle.position - half, particle.position + half),
                           {.color = color.WithAlpha(color.a * fade), .additive = additive});
    }
}

} // namespace engine

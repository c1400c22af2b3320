/*
 * Drives one audio source by a goal and a fade level. Play, Stop, Pause and Resume set the goal;
 * Update moves the level towards it and works out the volume, and a faded stop or pause reaches
 * the source once the level is 0.
 */
#include "framework/sound/SoundAgent.h"

#include "engine/render/Camera.h"
#include "framework/entity/Entity.h"

#include <cmath>

namespace framework {

// Compared from left to right, false before true: a sound fading to its stop, (true, false, 9, 4),
// goes before a live one of lower priority, (true, true, 0, 7). At equal priority the lower serial
// id, the older sound, goes first.
std::tuple<bool, bool, int, int> SoundAgent::Claim() const {
    return {m_source.IsBusy(), m_goal != Goal::Stopped, m_params.Priority, m_serialId};
}

bool SoundAgent::YieldsTo(int priority) const {
    return !m_source.IsBusy() || m_goal == Goal::Stopped || m_params.Priority <= priority;
}

void SoundAgent::Play(int serialId, std::shared_ptr<const engine::AudioClip> clip, const PlaySoundParams& params,
                      Entity* entity) {
    m_source.Stop();
    m_serialId = serialId;
    m_params = params;
    m_entity = entity;
    m_level = 0;
    // The volume is set before the first sample is mixed.
    FadeTo(Goal::Playing, params.FadeInSeconds);
    m_source.Play(std::move(clip), params.Loop);
}

void SoundAgent::Pause(float fadeSeconds) {
    // A sound that is stopping must not turn into a paused one, or its stop would be lost.
    if (m_goal == Goal::Playing) FadeTo(Goal::Paused, fadeSeconds);
}

void SoundAgent::Resume(float fadeSeconds) {
    if (m_goal != Goal::Paused) return;
    FadeTo(Goal::Playing, fadeSeconds);
    if (m_source.IsPaused()) m_source.Resume();
}

void SoundAgent::FadeTo(Goal goal, float seconds) {
    m_goal = goal;
    m_fadeSeconds = seconds;
    Update(0);
}

void SoundAgent::Update(float realElapseSeconds) {
    // The seconds are for the whole range: 0.5 s of a 2 s fade moves the level by 0.25, and a fade
    // of 0 s is done in one step.
    const float step = m_fadeSeconds > 0 ? realElapseSeconds / m_fadeSeconds : 1;
    m_level = std::clamp(m_level + (m_goal == Goal::Playing ? step : -step), 0.0f, 1.0f);
    m_source.SetVolume(m_group.Mute ? 0 : m_level * m_params.VolumeInSoundGroup * m_group.Volume * DistanceFactor());
    if (m_level > 0) return;
    if (m_goal == Goal::Stopped) m_source.Stop();
    if (m_goal == Goal::Paused && !m_source.IsPaused()) m_source.Pause();
}

// Full volume within the camera's half-height, then falling with the distance.
float SoundAgent::DistanceFactor() const {
    const engine::Camera* camera = m_entity ? engine::Camera::Main() : nullptr;
    if (!camera) return 1;
    const base::Vec3 offset = m_entity->GetNode()->Position() - camera->GetNode()->Position();
    const float reach = camera->orthographicSize;
    // With a reach of 5 and a distance of 10 the ratio is 0.5, so a blend of 0.5 gives 0.75.
    return std::lerp(1.0f, reach / std::max(reach, std::hypot(offset.x, offset.y)), m_params.SpatialBlend);
}

} // namespace framework

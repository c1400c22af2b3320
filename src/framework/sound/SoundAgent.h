// One voice of a sound group, with the fades that start, pause and stop it. Its group owns it.
#pragma once

#include "engine/audio/Audio.h"
#include "framework/sound/SoundComponent.h"

namespace framework {

class SoundAgent {
public:
    explicit SoundAgent(const SoundGroup& group) : m_group(group) {}

    // 0 while it is free.
    int SerialId() const { return m_source.IsBusy() ? m_serialId : 0; }
    bool IsPaused() const { return m_source.IsPaused(); }
    // Of the agents that a new sound could take, it takes the least. One that is free or fading out goes first.
    std::tuple<bool, bool, int, int> Claim() const;
    bool YieldsTo(int priority) const;

    void Play(int serialId, std::shared_ptr<const engine::AudioClip> clip, const PlaySoundParams& params,
              Entity* entity);
    void Stop(float fadeSeconds) { FadeTo(Goal::Stopped, fadeSeconds); }
    void Pause(float fadeSeconds);
    void Resume(float fadeSeconds);
    void Update(float realElapseSeconds);

private:
    enum class Goal { Playing, Paused, Stopped };

    void FadeTo(Goal goal, float seconds);
    float DistanceFactor() const;

    const SoundGroup& m_group;
    engine::AudioSource m_source;
    int m_serialId = 0;
    PlaySoundParams m_params;
    base::Ref<Entity> m_entity;
    Goal m_goal = Goal::Stopped;
    float m_level = 0; // How far it has faded in, from 0 to 1.
    float m_fadeSeconds = 0;
};

} // namespace framework

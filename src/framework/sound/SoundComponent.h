// Plays sounds in named groups. A group has a number of agents and plays that many sounds at most: a new one takes a
// free agent, else that of the least important sound that is no more important than itself, the oldest first.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/asset/Assets.h"
#include "framework/FrameworkComponent.h"

#include <map>

namespace framework {

class Entity;
class SoundAgent;

struct PlaySoundParams {
    int Priority = 0; // Higher is more important.
    bool Loop = false;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    // How much a sound bound to an entity fades with that entity's distance from the camera: 0 not at all, 1 fully.
    float SpatialBlend = 0;
};

class SoundGroup {
public:
    SoundGroup(std::string name, int agentCount);
    ~SoundGroup();

    bool Mute = false;
    float Volume = 1;

    const std::string& Name() const { return m_name; }
    int SoundAgentCount() const { return static_cast<int>(m_agents.size()); }

private:
    friend class SoundComponent;

    SoundAgent* AgentFor(int priority) const;

    std::string m_name;
    std::vector<std::unique_ptr<SoundAgent>> m_agents;
};

class SoundComponent : public FrameworkComponent {
public:
    // False if the group exists.
    bool AddSoundGroup(const std::string& name, int soundAgentCount);
    bool HasSoundGroup(const std::string& name) const { return m_groups.contains(name); }
    SoundGroup* GetSoundGroup(const std::string& name);

    // Answers the serial id, from 1 up. The sound starts once it has loaded; a failure is logged.
    int PlaySound(const std::string& assetName, const std::string& groupName, int loadPriority = 0,
                  PlaySoundParams params = {}, Entity* bindingEntity = nullptr);
    // For a clip that is no asset: `load` is given the serial id, and answers through OnClipLoaded, then or later.
    int PlaySound(const std::string& name, const std::string& groupName, PlaySoundParams params,
                  const base::Action<int>& load);
    // An empty `clip` is a failure.
    void OnClipLoaded(int serialId, const engine::Asset& clip, const std::string& errorMessage = {});

    // These also reach a sound that is still loading, and ignore one that is over.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void PauseSound(int serialId, float fadeOutSeconds = 0);
    void ResumeSound(int serialId, float fadeInSeconds = 0);
    void StopAllLoadedSounds();
    void StopAllLoadingSounds() { m_loading.clear(); }

    bool IsLoadingSound(int serialId) const { return m_loading.contains(serialId); }
    // Whether it has an agent and is not paused.
    bool IsPlaying(int serialId) const;

protected:
    void Update() override;
    void OnShutdown() override;

private:
    struct Request {
        std::string name;
        std::string groupName;
        PlaySoundParams params;
        base::Ref<Entity> entity = {};
        bool paused = false;
    };

    SoundAgent* AgentOf(int serialId) const;

    std::map<std::string, SoundGroup> m_groups;
    std::map<int, Request> m_loading;
    int m_lastSerialId = 0;
};

} // namespace framework

/*
 * Carries a sound from a request with a serial id to an agent of its group. The request waits in
 * m_loading until OnClipLoaded takes it out, and from then on the id is found by asking the
 * agents. Stopping a sound that is still loading just drops its request, so a clip that comes
 * later finds none and is ignored. Update advances the fades of the busy agents.
 */
#include "framework/sound/SoundComponent.h"

#include "base/Log.h"
#include "engine/time/Time.h"
#include "framework/entity/Entity.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundAgent.h"

namespace framework {

SoundGroup::SoundGroup(std::string name, int agentCount) : m_name(std::move(name)) {
    // Each agent keeps a reference to this group, so the group must stay where it is; a std::map
    // does not move its elements.
    for (int i = 0; i < agentCount; ++i)
        m_agents.push_back(std::make_unique<SoundAgent>(*this));
}

// Defined here because deleting the agents needs the complete SoundAgent, which the header only
// declares.
SoundGroup::~SoundGroup() = default;

SoundAgent* SoundGroup::AgentFor(int priority) const {
    const auto weakest = std::ranges::min_element(m_agents, {}, &SoundAgent::Claim);
    // Asking the weakest is enough: if it does not yield, no other agent does. A group with no
    // agents answers null.
    return weakest != m_agents.end() && (*weakest)->YieldsTo(priority) ? weakest->get() : nullptr;
}

bool SoundComponent::AddSoundGroup(const std::string& name, int soundAgentCount) {
    return m_groups.try_emplace(name, name, soundAgentCount).second;
}

SoundGroup* SoundComponent::GetSoundGroup(const std::string& name) {
    return HasSoundGroup(name) ? &m_groups.at(name) : nullptr;
}

int SoundComponent::PlaySound(const std::string& assetName, const std::string& groupName, int loadPriority,
                              PlaySoundParams params, Entity* bindingEntity) {
    const int serialId = ++m_lastSerialId;
    m_loading[serialId] = {assetName, groupName, params, bindingEntity};
    // Clips are never unloaded: there are few, and each is played over and over.
    Registry::Get<ResourceComponent>().LoadAsset(
        assetName,
        {{this, [=, this](auto&, const engine::Asset& clip, float, auto&) { OnClipLoaded(serialId, clip); }},
         {this, [=, this](auto&, LoadResourceStatus, auto& why, auto&) { OnClipLoaded(serialId, {}, why); }}},
        {}, loadPriority);
    return serialId;
}

int SoundComponent::PlaySound(const std::string& name, const std::string& groupName, PlaySoundParams params,
                              const base::Action<int>& load) {
    const int serialId = ++m_lastSerialId;
    m_loading[serialId] = {name, groupName, params};
    // The request is recorded first, since `load` may call OnClipLoaded before it returns.
    load(serialId);
    return serialId;
}

void SoundComponent::OnClipLoaded(int serialId, const engine::Asset& clip, const std::string& errorMessage) {
    const auto entry = m_loading.extract(serialId);
    if (!entry) return;
    const Request& request = entry.mapped();
    const auto audio = clip.As<const engine::AudioClip>();
    // The group is looked up only now, so it may be added while the clip loads.
    const SoundGroup* group = GetSoundGroup(request.groupName);
    if (!audio || !group)
        return base::Log(base::LogLevel::Warning, "Cannot play '{}' in sound group '{}'. {}", request.name,
                         request.groupName, errorMessage);

    // Losing to more important sounds is what groups are for, and no fault.
    SoundAgent* agent = group->AgentFor(request.params.Priority);
    if (!agent) return;
    agent->Play(serialId, audio, request.params, request.entity);
    // Paused while loading: with no fade the level drops to 0 within this call, and the source
    // waits for ResumeSound.
    if (request.paused) agent->Pause(0);
}

// A free agent's serial id is 0, so without the test for 0 that id would find one.
SoundAgent* SoundComponent::AgentOf(int serialId) const {
    for (const auto& [name, group] : m_groups)
        for (const auto& agent : group.m_agents)
            if (serialId != 0 && agent->SerialId() == serialId) return agent.get();
    return nullptr;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    SoundAgent* agent = AgentOf(serialId);
    if (agent) agent->Stop(fadeOutSeconds);
    return agent || m_loading.erase(serialId) > 0;
}

void SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
    if (IsLoadingSound(serialId)) m_loading.at(serialId).paused = true;
    if (SoundAgent* agent = AgentOf(serialId)) agent->Pause(fadeOutSeconds);
}

void SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
    if (IsLoadingSound(serialId)) m_loading.at(serialId).paused = false;
    if (SoundAgent* agent = AgentOf(serialId)) agent->Resume(fadeInSeconds);
}

void SoundComponent::StopAllLoadedSounds() {
    for (const auto& [name, group] : m_groups)
        for (const auto& agent : group.m_agents)
            agent->Stop(0);
}

// A sound that is fading out still counts as playing until its source pauses or stops.
bool SoundComponent::IsPlaying(int serialId) const {
    const SoundAgent* agent = AgentOf(serialId);
    return agent && !agent->IsPaused();
}

// Unscaled time lets a fade go on while the game's time is slowed or stopped.
void SoundComponent::Update() {
    for (const auto& [name, group] : m_groups)
        for (const auto& agent : group.m_agents)
            if (agent->SerialId() != 0) agent->Update(engine::Time::UnscaledDelta());
}

void SoundComponent::OnShutdown() {
    // With the requests gone, a clip that arrives later starts nothing.
    StopAllLoadingSounds();
    StopAllLoadedSounds();
}

} // namespace framework

// Music and sounds by their id in the sound table, played on the framework's sound component. There is one current
// music, which a new one replaces. A group that does not exist yet is created with five agents. Game code goes through
// SoundManager, which honours the player's switches.
#pragma once

#include "base/Any.h"

#include <optional>
#include <string>

namespace framework {
class EntityLogic;
}

namespace startup::SoundComponentExtension {

// These answer the framework's serial id; none or 0 when nothing was played.
std::optional<int> PlayMusic(int musicId, const base::Any& userData = {});
// The same sound again within 0.1 s is dropped.
int PlaySound(int soundId, const std::string& soundGroup = "Sound", framework::EntityLogic* bindingEntity = nullptr,
              const base::Any& userData = {});
int PlayUISound(int uiSoundId, const base::Any& userData = {});

inline constexpr float m_FadeVolumeDuration = 1;
void StopMusic(float fadeSeconds = m_FadeVolumeDuration);
void PauseMusic(float fadeSeconds = m_FadeVolumeDuration);
void ResumeMusic(float fadeSeconds = m_FadeVolumeDuration);
// 0 without a current music.
int GetMusicSerialId();

// A group that does not exist reads as muted and silent. Changes are saved in the settings.
bool IsMuted(const std::string& soundGroupName);
void Mute(const std::string& soundGroupName, bool mute);
float GetVolume(const std::string& soundGroupName);
void SetVolume(const std::string& soundGroupName, float volume);

// Audio files on the device: as the looping music, as the music played once, and as an effect.
int PlayMusicFile(const std::string& soundAssetName, float volume, float fadeInSeconds, const base::Any& userData = {});
int PlayMusicFile1(const std::string& soundAssetName, float volume, float fadeInSeconds,
                   const base::Any& userData = {});
int PlaySoundFile(const std::string& soundAssetName, float volume, float fadeInSeconds, const base::Any& userData = {});

} // namespace startup::SoundComponentExtension

/*
 * Turns sound ids and device files into plays on the framework's sound component. An id goes
 * through FindRow to its table row, whose values become the play parameters; a file goes through
 * PlayFile, with LoadClip supplying the decoded clip. Music started either way shares one serial
 * id in State(), which stopping, pausing and resuming act on. Mute and volume work only on groups
 * that already exist, and write each change to the settings as well.
 */
#include "startup/runtime/SoundComponentExtension.h"

#include "base/Context.h"
#include "config/Tables.h"
#include "config/global/SoundTables.h"
#include "config/loading/ConfigComponent.h"
#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "framework/entity/EntityLogic.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"
#include "startup/util/StringUtils.h"

namespace startup::SoundComponentExtension {
namespace {

using framework::PlaySoundParams;

constexpr int kDefaultAgentCount = 5;
constexpr int kMusicLoadPriority = 20;
constexpr int kSoundLoadPriority = 30;
constexpr float kRepeatGuardSeconds = 0.1f;
constexpr int kLoopingFilePriority = 128;
constexpr int kSoundFilePriority = 100;

// Holds the current music's serial id, the clips decoded from files by file name, and the time at
// which each sound id was last let through.
struct Playback {
    int m_MusicSerialId = 0;
    std::map<std::string, engine::Asset> m_DicAudioClips;
    std::map<int, double> m_SoundPlayedTimeDict;
};

Playback& State() {
    return base::Static<Playback>();
}

const config::SoundsConfig* FindRow(int id, const char* kind) {
    // Before the tables have come, while the boot views still ask their questions, no sound has a row.
    const config::ConfigComponent* config = GameEntry::Config();
    const config::SoundsConfig* row = config && config->Tables ? config->Tables->TbSounds->GetOrDefault(id) : nullptr;
    if (!row) Logger::Warning(fmt::format("Can not load {} '{}' from data table.", kind, id));
    return row;
}

// The table keeps the priority as text, so it is converted here, and only a Loop of exactly 1
// makes the sound repeat.
PlaySoundParams ParamsOf(const config::SoundsConfig& row, float fadeInSeconds = 0) {
    return {StringUtils::ToInt(row.SoundPriority), row.Loop == 1, row.SoundVolume, fadeInSeconds,
            static_cast<float>(row.SpatialBlend)};
}

framework::SoundComponent& WithGroup(const std::string& name) {
    framework::SoundComponent& sounds = *GameEntry::Sound();
    if (!sounds.HasSoundGroup(name)) sounds.AddSoundGroup(name, kDefaultAgentCount);
    return sounds;
}

// Unlike WithGroup this never creates the group, so asking about an absent one ends in a warning
// and null, which callers must handle.
framework::SoundGroup* FindGroup(const std::string& name) {
    framework::SoundGroup* group = name.empty() ? nullptr : GameEntry::Sound()->GetSoundGroup(name);
    if (!group) Logger::Warning(name.empty() ? "Sound group is invalid." : "Sound group '" + name + "' is invalid.");
    return group;
}

// Every outcome is reported through OnClipLoaded under the same serial id: a cached clip within
// this call, a fresh one or an error when the load ends.
void LoadClip(const std::string& file, int serialId) {
    const base::Ref<framework::SoundComponent> sounds = GameEntry::Sound();
    if (State().m_DicAudioClips.contains(file)) return sounds->OnClipLoaded(serialId, State().m_DicAudioClips.at(file));

    const auto failed = [=](const std::string&, const std::string& error, const base::Any&) {
        sounds->OnClipLoaded(serialId, {}, error);
    };
    const auto loaded = [=](const std::string& uri, const std::string& bytes, float, const base::Any&) {
        engine::Asset clip;
        try {
            clip = std::make_shared<engine::AudioClip>(bytes);
        } catch (const std::exception& error) {
            // Bytes that cannot be decoded take the same way out as a failed load, so the sound
            // component hears of both.
            return failed(uri, error.what(), {});
        }
        // The clip is cached before it is reported, so the next play of this file skips both
        // reading and decoding.
        sounds->OnClipLoaded(serialId, State().m_DicAudioClips[file] = clip);
    };
    // Both callbacks are tied to the sound component's owner, so they fall silent if it goes away
    // during the load.
    FileUtils::LoadBytesCo(FileUtils::GetRemotePath(file), {{sounds.GetOwner(), loaded}, {sounds.GetOwner(), failed}});
}

int PlayFile(const std::string& file, const std::string& group, PlaySoundParams params) {
    return WithGroup(group).PlaySound(file, group, params, [file](int serialId) { LoadClip(file, serialId); });
}

int PlayFileAsMusic(const std::string& file, PlaySoundParams params) {
    // Must come before the new play, or it would stop the music just started. The fade-in time
    // also serves as the old music's fade-out: with 2, one fades out over 2 s while the other is
    // being started.
    StopMusic(params.FadeInSeconds);
    return State().m_MusicSerialId = PlayFile(file, "Music", params);
}

} // namespace

std::optional<int> PlayMusic(int musicId, const base::Any&) {
    const config::SoundsConfig* row = FindRow(musicId, "sound");
    if (!row) return std::nullopt;
    // Reached only with a valid row, so an unknown id leaves the current music playing.
    StopMusic();
    return State().m_MusicSerialId =
               WithGroup("Music").PlaySound(AssetUtility::Sound::GetMusicAsset(row->GroupName, row->SoundName), "Music",
                                            kMusicLoadPriority, ParamsOf(*row, m_FadeVolumeDuration));
}

int PlaySound(int soundId, const std::string& soundGroup, framework::EntityLogic* bindingEntity, const base::Any&) {
    const config::SoundsConfig* row = FindRow(soundId, "sound");
    if (!row) return 0;

    const double now = engine::Time::Realtime();
    // A first play stores the current time at once, so the difference below would be 0 and the
    // sound dropped; isFirst lets it through. The key is the sound id alone, so plays in other
    // groups or on other entities count as repeats too.
    const auto [played, isFirst] = State().m_SoundPlayedTimeDict.emplace(soundId, now);
    if (!isFirst && now - played->second < kRepeatGuardSeconds) return 0;
    // A dropped call does not move the time. With calls at 0, 0.06 and 0.12 s the first and the
    // third are played.
    played->second = now;

    return WithGroup(soundGroup)
        .PlaySound(AssetUtility::Sound::GetSoundAsset(row->GroupName, row->SoundName), soundGroup, kSoundLoadPriority,
                   ParamsOf(*row), bindingEntity ? bindingEntity->GetEntity() : nullptr);
}

// Has no repeat guard, unlike PlaySound, so quick repeats are all passed on.
int PlayUISound(int uiSoundId, const base::Any&) {
    const config::SoundsConfig* row = FindRow(uiSoundId, "UI sound");
    if (!row) return 0;
    return WithGroup("UISound").PlaySound(AssetUtility::Sound::GetUISoundAsset(row->GroupName, row->SoundName),
                                          "UISound", kSoundLoadPriority, ParamsOf(*row));
}

void StopMusic(float fadeSeconds) {
    // The id is cleared as the stop is requested, so during the fade-out a second stop, a pause or
    // a resume finds no current music.
    if (const int music = std::exchange(State().m_MusicSerialId, 0)) GameEntry::Sound()->StopSound(music, fadeSeconds);
}

void PauseMusic(float fadeSeconds) {
    // The id is kept, which is how ResumeMusic finds the same music again.
    if (const int music = GetMusicSerialId()) GameEntry::Sound()->PauseSound(music, fadeSeconds);
}

void ResumeMusic(float fadeSeconds) {
    if (const int music = GetMusicSerialId()) GameEntry::Sound()->ResumeSound(music, fadeSeconds);
}

int GetMusicSerialId() {
    return State().m_MusicSerialId;
}

bool IsMuted(const std::string& soundGroupName) {
    const framework::SoundGroup* group = FindGroup(soundGroupName);
    return !group || group->Mute;
}

void Mute(const std::string& soundGroupName, bool mute) {
    framework::SoundGroup* group = FindGroup(soundGroupName);
    if (!group) return;
    group->Mute = mute;
    // The key is built from the group name: muting "Music" writes "Setting.MusicMuted".
    GameEntry::Setting()->SetBool("Setting." + soundGroupName + "Muted", mute);
    GameEntry::Setting()->Save();
}

float GetVolume(const std::string& soundGroupName) {
    const framework::SoundGroup* group = FindGroup(soundGroupName);
    return group ? group->Volume : 0;
}

void SetVolume(const std::string& soundGroupName, float volume) {
    framework::SoundGroup* group = FindGroup(soundGroupName);
    if (!group) return;
    // The volume is applied and stored as given, with no clamping here.
    group->Volume = volume;
    GameEntry::Setting()->SetFloat("Setting." + soundGroupName + "Volume", volume);
    GameEntry::Setting()->Save();
}

int PlayMusicFile(const std::string& soundAssetName, float volume, float fadeInSeconds, const base::Any&) {
    return PlayFileAsMusic(soundAssetName, {kLoopingFilePriority, true, volume, fadeInSeconds});
}

int PlayMusicFile1(const std::string& soundAssetName, float volume, float fadeInSeconds, const base::Any&) {
    // Plays once, yet counts as the current music: its id stays after the track ends, until the
    // next stop or the next music.
    return PlayFileAsMusic(soundAssetName, {0, false, volume, fadeInSeconds});
}

int PlaySoundFile(const std::string& soundAssetName, float volume, float fadeInSeconds, const base::Any&) {
    // Goes to the "Sound" group without touching the current music, and without the repeat guard
    // that sounds played by id have.
    return PlayFile(soundAssetName, "Sound", {kSoundFilePriority, false, volume, fadeInSeconds});
}

} // namespace startup::SoundComponentExtension

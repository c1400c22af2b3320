// Sound output. Without an audio device everything here still keeps time, in silence, so the game behaves the same
// whether or not it is heard.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

/// The longest a clip may play: a few times the content's longest, its hall music of 37 s. The mixer holds a clip
/// whole at the device's rate, 64,000 bytes a second, so this bounds what one costs whatever its file's rate.
inline constexpr float kLongestClipSeconds = 120;
/// The most bytes a sound's file may have: what kLongestClipSeconds take in stereo at 48 kHz in 16 bits, 22 MiB, and
/// some ten times the content's largest, its hall music of 2.4 MB. Reading a file costs what it holds, so this bounds
/// that whatever its rate and channels claim.
inline constexpr std::size_t kLargestClipBytes = std::size_t{24} << 20;

/// How long a sound's bytes play, in seconds. They are read as the mixer reads them but at their own rate, so that what
/// reading them costs follows their size, not what their header claims. Throws, saying why, if they are no WAV file,
/// have more than kLargestClipBytes or play longer than kLongestClipSeconds. Reaches no device and no engine, so any
/// thread may call it.
float MeasureClip(std::string_view bytes);

/// A sound in memory: the asset behind every ".mp3" path. Shared and immutable.
class AudioClip {
public:
    /// From a WAV file's bytes. Throws as MeasureClip does.
    explicit AudioClip(std::string bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// In seconds.
    float Length() const { return m_length; }

private:
    friend class AudioSource;
    std::shared_ptr<class AudioDevice> m_device;
    Mix_Chunk* m_chunk = nullptr;
    float m_length = 0;
};

/// One voice. It plays in real time, whatever the game speed, and stops when it is destroyed.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void Play(std::shared_ptr<const AudioClip> clip, bool loop = false);
    void Stop();
    void Pause();
    void Resume();
    /// Started and not yet at its end; a paused sound counts.
    bool IsBusy() const;
    bool IsPaused() const { return m_paused; }

    /// From 0 to 1.
    void SetVolume(float volume);

private:
    /// The mixer's channel if this voice still holds it, else -1.
    int Channel() const;

    std::shared_ptr<const AudioClip> m_clip;
    int m_channel = -1;
    float m_volume = 1;
    double m_endsAt = 0; ///< While paused: the seconds that are left.
    bool m_loop = false;
    bool m_paused = false;
};

/// Teaches Assets to load clips.
void RegisterAudio();

} // namespace engine

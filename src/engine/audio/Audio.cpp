/*
 * Turns WAV bytes into clips and plays them as voices on the channels of one SDL mixer. A clip is
 * measured first, then converted for the device if there is one. A voice works out its end on the
 * real clock and not from the mixer, so one that got no channel is still busy for its clip's
 * length. Voice and mixer meet in the device's table of holders: Play enters the voice there, and
 * Channel() checks the entry before a channel is paused, halted or set.
 */
#include "engine/audio/Audio.h"

#include "base/Context.h"
#include "base/Log.h"
#include "base/Math.h"
#include "engine/Engine.h"
#include "engine/asset/Assets.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <dlfcn.h>

namespace engine {
namespace {

void Ignore(const char* file, int line, const char* function, int error, const char* format, ...) {}

/// On a machine without a sound card ALSA fills the terminal with complaints. The log gets the one line that matters.
void QuietAlsa() {
    // Looked up at run time, so nothing here links against ALSA. Where the process has no such
    // symbol the result is null and nothing is set.
    if (const auto set = reinterpret_cast<int (*)(decltype(&Ignore))>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        set(Ignore);
}

} // namespace

/// The open mixer. Clips share it, so it closes after the last of them.
class AudioDevice {
public:
    static constexpr int kRate = 32000;
    // Both the mixer's channel count and the size of `holders`, which is indexed by channel
    // number.
    static constexpr int kChannels = 48;

    /// Null when the game is to be silent.
    static std::shared_ptr<AudioDevice> Get() {
        struct State {
            std::shared_ptr<AudioDevice> device = Open();
        };
        return base::Static<State>().device;
    }

    ~AudioDevice() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The mixer hands a finished sound's channel to the next, so a voice must check that it is still the holder.
    std::array<const AudioSource*, kChannels> holders{};

private:
    static std::shared_ptr<AudioDevice> Open() {
        if (!Engine::Exists()) return nullptr;
        const EngineOptions& options = Engine::Get().Options();
        if (!options.window && !options.silentSound) return nullptr;
        QuietAlsa();
        // Only the start below is to use the dummy driver, so the hint is reset right after it.
        if (!options.window) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!options.window) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        // The last 0 allows no change of format, so SDL converts where it must and chunks are
        // 16-bit mono at kRate. The length in AudioClip's constructor rests on that.
        if (!started || Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 512, nullptr, 0) != 0) {
            base::Log(base::LogLevel::Info, "No sound: {}", SDL_GetError());
            if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::make_shared<AudioDevice>();
    }
};

float MeasureClip(std::string_view bytes) {
    // The mixer takes anything else for music of some kind, and decodes it whole however long it plays.
    if (!bytes.starts_with("RIFF")) throw std::runtime_error("Not a WAV file");
    // The reader copies what the file holds.
    if (bytes.size() > kLargestClipBytes)
        throw std::runtime_error(
            fmt::format("It has {} bytes, more than the {} that a sound may", bytes.size(), kLargestClipBytes));
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &samples, &size))
        throw std::runtime_error(fmt::format("Not a WAV file: {}", SDL_GetError()));
    SDL_FreeWAV(samples);
    // 16-bit stereo takes 16 / 8 * 2 = 4 bytes a frame, so 176,400 bytes at 44,100 Hz play for 1
    // s. A rate or frame size of zero gives 0 s instead of a division by zero.
    const double frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    const double seconds = format.freq > 0 && frameBytes > 0 ? size / frameBytes / format.freq : 0;
    if (seconds > kLongestClipSeconds)
        throw std::runtime_error(fmt::format("It plays for {:.0f} s, longer than the {:.0f} s that a sound may",
                                             seconds, kLongestClipSeconds));
    return static_cast<float>(seconds);
}

// Measured even without a device, so bytes that break a limit throw on a silent machine too.
AudioClip::AudioClip(std::string bytes) : m_device(AudioDevice::Get()), m_length(MeasureClip(bytes)) {
    if (!m_device) return;
    m_chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!m_chunk) throw std::runtime_error(SDL_GetError());
    // Now taken from the converted samples: 128,000 bytes / (2 * 32,000) = 2 s.
    m_length = static_cast<float>(m_chunk->alen) / (sizeof(Sint16) * AudioDevice::kRate);
}

// The chunk is freed in the body, before the members release m_device, so the mixer is still open
// at that point.
AudioClip::~AudioClip() {
    if (m_chunk) Mix_FreeChunk(m_chunk);
}

// If this voice ended on channel 3 and another now plays there, holders[3] names the other and the
// answer is -1, so a late Stop does not cut it off. A channel of 0 or more implies a clip with a
// device, as Play sets it only then.
int AudioSource::Channel() const {
    return m_channel >= 0 && m_clip->m_device->holders[m_channel] == this ? m_channel : -1;
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    Stop();
    if (!clip) return;
    m_clip = std::move(clip);
    m_loop = loop;
    // Set before a channel is sought, so that the voice keeps time when none is free.
    m_endsAt = Time::Realtime() + m_clip->Length();
    if (!m_clip->m_device || (m_channel = Mix_GroupAvailable(-1)) < 0) return;
    // Entered before SetVolume, which goes through Channel() and would otherwise leave the channel
    // at its last user's volume.
    m_clip->m_device->holders[m_channel] = this;
    SetVolume(m_volume);
    Mix_PlayChannel(m_channel, m_clip->m_chunk, loop ? -1 : 0);
}

void AudioSource::Stop() {
    if (const int channel = Channel(); channel >= 0) {
        Mix_HaltChannel(channel);
        m_clip->m_device->holders[channel] = nullptr;
    }
    m_channel = -1;
    m_paused = false;
    // Dropped last: Channel() reads the device through the clip, and the channel must halt before
    // the samples can go.
    m_clip.reset();
}

void AudioSource::Pause() {
    if (m_paused || !IsBusy()) return;
    m_paused = true;
    // Turns the end time into the time left, and Resume turns it back: paused at 10 with the end
    // at 12.5 it holds 2.5, and resumed at 20 it ends at 22.5.
    m_endsAt -= Time::Realtime();
    if (Channel() >= 0) Mix_Pause(m_channel);
}

void AudioSource::Resume() {
    if (!m_paused) return;
    m_paused = false;
    m_endsAt += Time::Realtime();
    if (Channel() >= 0) Mix_Resume(m_channel);
}

bool AudioSource::IsBusy() const {
    return m_clip && (m_loop || m_paused || Time::Realtime() < m_endsAt);
}

void AudioSource::SetVolume(float volume) {
    m_volume = base::Clamp01(volume);
    if (Channel() >= 0) Mix_Volume(m_channel, base::RoundToInt(m_volume * MIX_MAX_VOLUME));
}

void RegisterAudio() {
    Assets::AddLoader(".mp3", [](const std::string&, const std::string& bytes) -> Asset {
        return std::make_shared<AudioClip>(bytes);
    });
}

} // namespace engine

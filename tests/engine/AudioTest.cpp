#include "engine/audio/Audio.h"
#include "tests/support/Bombs.h"
#include "tests/support/EngineTest.h"

#include <SDL_mixer.h>
#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

using tests::Wav;

using Audio = tests::EngineTest;

// The mixer holds a clip whole at the device's rate, so one that plays longer than the bound is refused before it is
// decoded so, whatever its size: at 2 Hz a WAV of 10 KB plays for 83 minutes, 305 MiB at the device's rate. Reading a
// file costs what it holds, so one past the bound of bytes is refused before it is read, however short it plays: 100 s
// in 8 channels at 192 kHz are 585 MiB, which a pack of a few KiB unpacks to.
TEST_F(Audio, AClipIsMeasuredBeforeTheMixerDecodesItAndOnePastTheBoundIsRefused) {
    const struct {
        const char* what;
        std::string bytes;
        float seconds; // Or the refusal's words.
        const char* refusal = "";
    } cases[] = {
        {"like the content's", Wav(32000, 1, 16, 16000), 0.5f},
        {"stereo at another rate", Wav(44100, 2, 16, 44100), 1},
        {"at the bound, at a low rate", Wav(100, 1, 8, 12000), 120},
        {"one past the bound", Wav(100, 1, 8, 12001), 0, "plays for 120 s, longer than the 120 s that a sound may"},
        {"10 KB at 2 Hz", Wav(2, 1, 8, 10000), 0, "plays for 5000 s"},
        {"stereo at 48 kHz for as long as a sound may play", Wav(48000, 2, 16, 48000 * 120), 120},
        {"8 channels at 48 kHz for 20 s", Wav(48000, 8, 32, 48000 * 20), 0,
         "It has 30720044 bytes, more than the 25165824 that a sound may"},
        {"cut short", Wav(32000, 1, 16, 100).substr(0, 30), 0, "Not a WAV file: "},
        {"some other encoding", "OggS" + std::string(100, '\0'), 0, "Not a WAV file"},
    };
    for (const auto& clip : cases) {
        if (*clip.refusal) {
            try {
                AudioClip made(clip.bytes);
                ADD_FAILURE() << clip.what << " was taken, playing " << made.Length() << " s";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr(clip.refusal)) << clip.what;
            }
            continue;
        }
        EXPECT_NEAR(AudioClip(clip.bytes).Length(), clip.seconds, 0.001f) << clip.what;
        // As a pack is checked, off the main thread.
        float measured = 0;
        std::thread([&] { measured = MeasureClip(clip.bytes); }).join();
        EXPECT_NEAR(measured, clip.seconds, 0.001f) << clip.what;
    }
    // They are decoded and mixed as in the window.
    AudioSource source;
    source.Play(std::make_shared<AudioClip>(cases[0].bytes));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

} // namespace
} // namespace engine

/*
 * Renders sounds, described as voices made of notes, into 16-bit mono WAV data. RenderVoice walks
 * the steps of a voice and calls Render for each tone, which adds its samples to one float buffer
 * shared by all voices of the sound. Synthesize then folds the tail of a loop back to its start,
 * and ToWav bends the sum into range. PackSounds puts a cache in front of this and has the engine
 * measure each clip before it is added.
 */
#include "tools/pack/Synthesizer.h"

#include "base/Math.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/layout/LayoutElement.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

using engine::LayoutElement;
using engine::LayoutError;

// Samples a second. Partials at or above half of this, 16000 Hz, are left out by Render.
constexpr int kRate = 32000;

/// A timbre is a few harmonics, so nothing can alias or buzz; without any it is filtered noise.
struct Instrument {
    std::string_view name;
    // An empty list selects the noise branch in Render.
    std::vector<std::pair<float, float>> partials; ///< Multiple of the pitch, and strength.
    // Seconds until full level. Render divides by it, so it must be above zero.
    float attack;
    float decay; ///< How many times the level falls by e over a note.
};

const Instrument& InstrumentOf(const LayoutElement& voice) {
    static const Instrument kInstruments[] = {
        {"Sine", {{1, 1}}, 0.004f, 3},
        {"Pluck", {{1, 1}, {2, 0.4f}, {3, 0.2f}, {4, 0.08f}}, 0.003f, 4},
        {"Bell", {{1, 1}, {2, 0.25f}, {4.02f, 0.15f}}, 0.002f, 4},
        {"Flute", {{1, 1}, {2, 0.15f}, {3, 0.1f}}, 0.03f, 0.7f},
        {"Horn", {{1, 1}, {2, 0.55f}, {3, 0.35f}, {4, 0.15f}, {5, 0.08f}}, 0.025f, 1},
        {"Bass", {{1, 1}, {2, 0.5f}, {3, 0.12f}}, 0.006f, 1.8f},
        {"Noise", {}, 0.004f, 4},
        {"Whoosh", {}, 0.06f, 2}};
    const auto found = std::ranges::find(kInstruments, voice.tag, &Instrument::name);
    if (found == std::end(kInstruments)) throw LayoutError(voice.where, "no instrument <" + voice.tag + ">");
    return *found;
}

float Number(const LayoutElement& element, std::string_view name, float fallback) {
    const std::string* text = element.Find(name);
    // A missing attribute gives the fallback; one that is there but cannot be read is an error.
    const std::optional<float> number = text ? base::ParseFloat(*text) : fallback;
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!number || !(*number >= 0 && *number <= 100)) throw LayoutError(element.where, "bad " + std::string(name));
    return *number;
}

/// "A4", "C#5", "Eb3" or a number of hertz.
float Pitch(const std::string& word, const LayoutElement& voice) {
    if (const std::optional<float> hertz = base::ParseFloat(word); hertz && *hertz > 0) return *hertz;
    // The index in this string is the number of semitones above C, with dots in place of the black
    // keys: C is 0, E is 4, A is 9.
    const std::size_t letter = word.size() < 2 ? word.npos : std::string_view("C.D.EF.G.A.B").find(word[0]);
    const int accidental = letter == word.npos ? 0 : (word[1] == '#') - (word[1] == 'b');
    const std::optional<int> octave =
        letter == word.npos ? std::nullopt : base::ParseInt(word.substr(accidental ? 2 : 1));
    if (!octave) throw LayoutError(voice.where, "\"" + word + "\" is not a note");
    // Counts semitones from A4. A4 gives 9 + 0 - 9 = 0, so 440 Hz; C5 gives 0 + 12 - 9 = 3, about
    // 523 Hz; Eb3 gives 4 - 1 - 12 - 9 = -18, about 156 Hz.
    return 440 * std::exp2(static_cast<float>(static_cast<int>(letter) + accidental + 12 * (*octave - 4) - 9) / 12);
}

// Times are in seconds and pitches in hertz. Both pitches must be above zero, since Render divides
// by one and raises their ratio to a power.
struct Note {
    float start, length, from, to, volume;
};

void Render(const Instrument& instrument, const Note& note, std::vector<float>& samples) {
    const std::size_t first = base::ToInt(note.start * kRate), count = base::ToInt(note.length * kRate);
    // The buffer only grows, and samples are added to what is there, so notes and voices may
    // overlap in any order.
    samples.resize(std::max(samples.size(), first + count));
    base::Random noise(first);
    float phase = 0, low = 0, lower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate, progress = time / note.length;
        // The angle for one sample, in radians. A glide moves by equal ratios: halfway from 220 to
        // 880 Hz it is at 440.
        const float turn = 2 * base::kPi * note.from * std::pow(note.to / note.from, progress) / kRate;
        // The phase is summed step by step, so the wave stays continuous while the pitch glides.
        phase += turn;
        float value = 0;
        // Higher partials also fade faster: at the end of a note the third is down to 1/3 of its
        // strength, before the common decay.
        for (const auto& [multiple, strength] : instrument.partials)
            if (turn * multiple < base::kPi)
                value += strength * std::sin(phase * multiple) / (1 + (multiple - 1) * progress);
        if (instrument.partials.empty()) {
            // Two low-pass steps in a row shape the noise, and a higher pitch opens them further.
            // The limit of 1, reached near 5093 Hz, keeps them from overshooting.
            const float opening = std::min(turn, 1.0f);
            low += opening * (noise.Range(-1.0f, 1.0f) - low);
            lower += opening * (low - lower);
            // A narrow filter leaves less energy, which the division by the root makes up for.
            value = 1.5f * lower / std::sqrt(opening);
        }
        // The level rises over the attack and falls over the last 15 ms, so a note starts and ends
        // near zero without a click.
        const float edges = std::min({1.0f, time / instrument.attack, (note.length - time) / 0.015f});
        samples[first + i] += value * note.volume * edges * std::exp(-instrument.decay * progress);
    }
}

/// Gives the time at which the voice's last step ends.
float RenderVoice(const LayoutElement& voice, float defaultStep, std::vector<float>& samples) {
    // The bar sign is a separator like a blank, so bars can be marked without any effect.
    const std::vector<std::string> words = base::Tokens(voice.Get("notes"), " \t\r\n|");
    // `ring` lengthens each note past its steps without delaying the next one.
    const float step = Number(voice, "step", defaultStep), ring = Number(voice, "ring", 0);
    const float volume = 0.3f * Number(voice, "volume", 1);
    float time = Number(voice, "at", 0);
    for (int pass = base::ToInt(Number(voice, "repeat", 1)); pass > 0; --pass) {
        for (std::size_t i = 0; i < words.size(); ++i, time += step) {
            // "-" holds and "." rests, and both still move the time on. With a step of 0.1, "A4 -
            // - . C5" sounds A4 for 0.3 s and starts C5 at 0.4 s.
            if (words[i] == "-" || words[i] == ".") continue;
            std::size_t steps = 1;
            while (i + steps < words.size() && words[i + steps] == "-")
                ++steps;
            // "+" joins the tones of a chord and "~" the two ends of a glide. Without "~", front
            // and back are the same word and the pitch stays.
            for (const std::string& tone : base::Split(words[i], '+')) {
                const std::vector<std::string> glide = base::Split(tone, '~');
                Render(
                    InstrumentOf(voice),
                    {time, step * float(steps) + ring, Pitch(glide.front(), voice), Pitch(glide.back(), voice), volume},
                    samples);
            }
        }
    }
    return time;
}

std::string ToWav(const std::vector<float>& samples) {
    std::string wav;
    const auto put = [&](std::size_t value, int bytes) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> 8 * i);
    };
    wav += "RIFF";
    // The size of what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data header, then two a sample.
    put(36 + 2 * samples.size(), 4);
    wav += "WAVEfmt ";
    // Header size, PCM, one channel, the rate, bytes a second, bytes a sample, bits a sample.
    for (const auto& [value, bytes] : {std::pair(16, 4), {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
        put(value, bytes);
    wav += "data";
    put(2 * samples.size(), 4);
    // tanh stays within -1 and 1, so the result stays within 30000 and fits 16 bits however many
    // voices add up. Of a negative value, the low two bytes are its 16-bit form.
    for (const float sample : samples)
        put(base::RoundToInt(std::tanh(sample) * 30000), 2);
    return wav;
}

} // namespace

std::string Synthesize(const LayoutElement& sound) {
    std::vector<float> samples;
    float end = 0;
    for (const LayoutElement& voice : sound.children)
        end = std::max(end, RenderVoice(voice, Number(sound, "step", 0.1f), samples));
    if (samples.empty()) throw LayoutError(sound.where, "a sound needs a note");

    // `end` counts steps only, not ringing, so the loop keeps to the beat.
    if (const std::size_t length = base::ToInt(end * kRate); length > 0 && sound.Get("loop") == "true") {
        // What rings past the end sounds at the start, so the seam cannot be heard.
        for (std::size_t i = length; i < samples.size(); ++i)
            samples[i % length] += samples[i];
        // This also pads with silence when the voices close with rests.
        samples.resize(length);
    }
    return ToWav(samples);
}

void PackSounds(Packer& packer) {
    packer.ForEach("sounds", ".xml", [&](const Source& source) {
        for (const LayoutElement& sound : LayoutElement::Parse(source.Read(), source.name).children) {
            const auto name = std::filesystem::path(source.name).replace_filename(sound.Get("name") + ".wav");
            // The printed element is part of the key, so any edit renders anew. The number in the
            // prefix has to be raised when the synthesizer changes, or old results are returned.
            std::string wav = packer.Cached("sound 1" + sound.Print(), [&] { return Synthesize(sound); });
            try {
                engine::MeasureClip(wav); // As the game will.
            } catch (const std::runtime_error& refusal) {
                // Thrown again with the place of this sound, as one file may hold many.
                throw LayoutError(sound.where, refusal.what());
            }
            packer.AddAsset({source.file, name.string()}, std::move(wav));
        }
    });
}

} // namespace pack

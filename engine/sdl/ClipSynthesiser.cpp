/*
 * Renders a named clip to 16-bit samples. A name with a recipe in the sound bank uses its notes;
 * any other name is hashed, and the hash seeds a generator that makes up the notes, so the same
 * name gives the same clip each time. Effects are then brought to a common loudness, while music
 * is converted as rendered. The order of the random draws is part of the result: adding, removing
 * or moving one changes the made-up clips.
 */
#include "engine/sdl/ClipSynthesiser.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/NoteName.h"

namespace engine {

namespace {

// Small deterministic generator for the notes of a clip without a recipe (seeded by the name).
class Lcg {
public:
    explicit Lcg(uint32_t seed) : _state(seed ? seed : 1u) {}
    uint32_t Next() {
        _state = _state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so they are dropped.
        return _state >> 8;
    }
    // From 0 to n - 1; n must be above 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t _state;
};

constexpr int kPentatonic[] = {0, 2, 4, 7, 9};  // major pentatonic steps

// Rounds the octave down for negative degrees too, so step stays within 0 to 4. Degree 7 is octave
// 1, step 2: root + 16. Degree -1 is octave -1, step 4: root - 3.
int ScaleNote(int root, int degree) {
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int step = degree - octave * 5;
    return root + octave * 12 + kPentatonic[step];
}

SynthWave Tonal(int choice) {
    return choice == 0 ? SynthWave::Sine : choice == 1 ? SynthWave::Triangle : SynthWave::Soft;
}

// A blip of one to three notes.
std::vector<SynthNote> NamedEffect(uint32_t h) {
    Lcg rng(h);
    const int notes = 1 + rng.Below(3);
    // Between 0.060 and 0.119 seconds.
    const double noteLength = 0.06 + rng.Below(60) / 1000.0;
    const SynthWave wave = Tonal(rng.Below(3));
    const int root = 69 + rng.Below(12);
    const bool rising = rng.Below(2) == 0;
    std::vector<SynthNote> out;
    for (int n = 0; n < notes; ++n) {
        // The first note is the root either way, but it still uses up a draw. The third is 2 or 4
        // degrees away.
        const int degree = rising ? n * (1 + rng.Below(2)) : -n * (1 + rng.Below(2));
        // Notes start at 80% of the previous one's length, so they overlap: with 0.1 second notes,
        // at 0, 0.08 and 0.16.
        out.push_back({.start = n * noteLength * 0.8, .length = noteLength, .wave = wave,
                       .frequency = NoteFrequency(ScaleNote(root, degree)), .amplitude = 0.45,
                       .attack = 0.005, .decay = 4 / noteLength});
    }
    return out;
}

// Four bars of melody over a bass line.
std::vector<SynthNote> NamedMusic(uint32_t h, double& loopSeconds) {
    Lcg rng(h);
    // A tempo of 88 to 119 beats per minute.
    const double beat = 60.0 / (88 + rng.Below(32));
    const int root = 57 + rng.Below(7);
    // Scale degrees, not semitones: 5 is the root an octave up.
    const int progression[4] = {0, 5, 3, 4};
    const SynthWave lead = Tonal(rng.Below(2));
    std::vector<SynthNote> out;
    int degree = 5;
    for (int bar = 0; bar < 4; ++bar) {
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            out.push_back({.start = t, .length = beat * 0.95, .frequency = NoteFrequency(ScaleNote(root - 12, progression[bar])),
                           .amplitude = 0.22, .attack = 0.005, .decay = 3 / beat});
            for (int half = 0; half < 2; ++half) {
                // One half beat in five is a rest; the melody goes on later from the degree it
                // had.
                if (rng.Below(5) == 0) continue;
                // Moves by at most two degrees and stays between root + 4 and root + 24.
                degree = std::clamp(degree + rng.Below(5) - 2, 2, 10);
                out.push_back({.start = t + half * beat / 2, .length = beat / 2 * 0.9, .wave = lead,
                               .frequency = NoteFrequency(ScaleNote(root, degree)), .amplitude = 0.16,
                               .attack = 0.005, .decay = 6 / beat});
            }
        }
    }
    // The last notes end at 15.95 beats, just inside the loop. At 96 beats per minute it lasts 10
    // seconds.
    loopSeconds = 16 * beat;
    return out;
}

// The gain that brings an effect to the common loudness without letting it clip.
double LoudnessGain(const std::vector<float>& stereo, int rate, double level) {
    // A twentieth of a second of interleaved stereo: 4800 values at 48000 Hz. The loop keeps a
    // running sum of squares over this window and remembers the loudest one, so silence around a
    // short sound does not lower its measure.
    const size_t window = static_cast<size_t>(rate / 20) * 2;
    double peak = 0, sum = 0, loudest = 0;
    for (size_t i = 0; i < stereo.size(); ++i) {
        const double v = stereo[i];
        peak = std::max(peak, std::fabs(v));
        sum += v * v;
        if (i >= window) sum -= static_cast<double>(stereo[i - window]) * stereo[i - window];
        loudest = std::max(loudest, sum);
    }
    // Silent or empty clips leave here, before the divisions below.
    if (peak <= 0) return 1;
    // A clip shorter than the window is averaged over its own length.
    const double rms = std::sqrt(std::max(0.0, loudest) / static_cast<double>(std::min(window, stereo.size())));
    const double wanted = rms > 0 ? ClipSynthesiser::kEffectLoudness * level / rms : 1.0;
    // The peak limit wins over the wanted loudness, so a clip with sharp peaks may stay quieter.
    return std::min(wanted, ClipSynthesiser::kPeakCeiling / peak);
}

}  // namespace

ClipSynthesiser::ClipSynthesiser(SoundBank bank, int sampleRate)
    : _bank(std::move(bank)), _rate(std::max(8000, sampleRate)) {}

uint32_t ClipSynthesiser::NameHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Unsigned, so bytes above 127 hash alike whether or not the platform's char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

SynthScore ClipSynthesiser::Score(std::string_view name, ClipKind kind) const {
    if (kind == ClipKind::Music) {
        if (const MusicRecipe* recipe = _bank.Music(name)) {
            return SynthScore(recipe->notes, _rate, recipe->loopSeconds, recipe->gain);
        }
        double loop = 0;
        const std::vector<SynthNote> notes = NamedMusic(NameHash(name), loop);
        return SynthScore(notes, _rate, loop);
    }
    if (const EffectRecipe* recipe = _bank.Effect(name)) return SynthScore(recipe->notes, _rate);
    return SynthScore(NamedEffect(NameHash(name)), _rate);
}

std::vector<int16_t> ClipSynthesiser::Synthesise(std::string_view name, ClipKind kind) const {
    const SynthScore score = Score(name, kind);
    const std::vector<float> rendered = score.RenderAll();
    if (kind == ClipKind::Music) return ToPcm(rendered);
    const EffectRecipe* recipe = _bank.Effect(name);
    // An effect without a recipe gets level 1.
    return ToPcm(rendered, LoudnessGain(rendered, _rate, recipe ? recipe->level : 1.0));
}

std::vector<int16_t> ClipSynthesiser::ToPcm(const std::vector<float>& samples, double gain) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamped first, so the cast cannot overflow; -1 becomes -32767 and 0.5 becomes 16384.
        const double v = std::clamp(samples[i] * gain, -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

}  // namespace engine

#pragma once
// Sounds the project has no recordings for, synthesised from the recipes of a sound bank, so that every run
// (and every machine) hears the same thing. An effect is rendered whole and matched in loudness to the
// others; music stays a score that the mixer renders block by block while it plays (see MusicStreams). A
// name without a recipe still sounds: a short blip or a few bars drawn from the name.
// Output is 16-bit stereo, interleaved.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sdl/SoundBank.h"
#include "engine/sdl/SynthScore.h"

namespace engine {

enum class ClipKind { Effect, Music };

class ClipSynthesiser {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // The loudest an effect peaks, just under full scale.
    static constexpr double kPeakCeiling = 0.89;
    // The common loudness of effects: the RMS of their loudest 50 ms.
    static constexpr double kEffectLoudness = 0.2;

    explicit ClipSynthesiser(SoundBank bank = {}, int sampleRate = kSampleRate);

    const SoundBank& Bank() const { return _bank; }
    int SampleRate() const { return _rate; }

    // The notes of a clip: a one-shot for an effect, a loop for music.
    SynthScore Score(std::string_view name, ClipKind kind) const;
    // An effect whole, or one pass of a music loop, as samples. The float buffer it renders into is freed
    // before it returns.
    std::vector<int16_t> Synthesise(std::string_view name, ClipKind kind) const;

    // Stable across runs and platforms (unlike std::hash).
    static uint32_t NameHash(std::string_view name);
    // Rounds to 16 bits, clamping what would clip.
    static std::vector<int16_t> ToPcm(const std::vector<float>& samples, double gain = 1);

private:
    SoundBank _bank;
    int _rate;
};

}  // namespace engine

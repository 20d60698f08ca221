#pragma once
// Sounds the project has no recordings for, made from the clip's name so that every run (and every machine)
// hears the same thing: an effect is a short blip of one to three notes, a music track a few bars of melody
// over a bass line that loops seamlessly. Output is 16-bit stereo, interleaved.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class ClipKind { Effect, Music };

class ClipSynthesiser {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    static std::vector<int16_t> Synthesise(std::string_view name, ClipKind kind,
                                           int sampleRate = kSampleRate);
    // Stable across runs and platforms (unlike std::hash).
    static uint32_t NameHash(std::string_view name);
};

}  // namespace engine

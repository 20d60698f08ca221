#pragma once
// One sounding event of a synthesised clip: a tone or a noise burst with its own envelope, pitch glide and
// place in the stereo field. Every sample is a pure function of the time since the note began, so a clip
// can be rendered in any pieces (a whole buffer, or block by block from the mixer) with the same result.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class SynthWave {
    Sine,
    Triangle,
    Soft,   // a rounded square: a few odd harmonics, mellow rather than buzzy
    Pluck,  // a sine whose upper harmonics die away quickly, like a struck string or a marimba bar
    Bell,   // frequency modulation whose brightness fades, for chimes and sparkles
    Noise,  // smoothed random values, `frequency` of them a second: low rates rumble, high rates hiss
};

std::optional<SynthWave> SynthWaveNamed(std::string_view name);

struct SynthNote {
    double start = 0;   // seconds from the start of the clip
    double length = 0;  // seconds; silent from then on
    SynthWave wave = SynthWave::Sine;
    double frequency = 440;  // Hz (noise: values a second)
    double frequencyEnd = 0; // glides exponentially to this by the end; 0 keeps the pitch
    double amplitude = 0.5;
    double pan = 0;          // -1 left .. 1 right
    double attack = 0.004;   // seconds to full level
    double decay = 0;        // the level falls as exp(-decay * t)
    double release = 0.02;   // seconds of fade before the end, so no note ends in a click
    double fmRatio = 3.5;    // Bell: modulator frequency over carrier frequency
    double fmIndex = 2.5;    // Bell: depth of the modulation at the start
    uint32_t seed = 0;       // Noise: which random values
};

// A note made ready to render at one sample rate.
class PreparedNote {
public:
    PreparedNote(const SynthNote& note, int sampleRate);

    int64_t StartFrame() const { return _start; }
    int64_t Frames() const { return _frames; }
    int64_t EndFrame() const { return _start + _frames; }

    // Adds frames [from, from + count) of the note (counted from its first frame) into interleaved stereo.
    void Render(int64_t from, int count, float* stereo) const;

private:
    double Sample(double t) const;
    double Envelope(double t) const;
    double Cycles(double t) const;

    SynthNote _note;
    double _rate;
    int64_t _start;
    int64_t _frames;
    double _seconds;
    double _gainLeft;
    double _gainRight;
    double _glideLog;  // log of the glide's frequency ratio; 0 without a glide
};

}  // namespace engine

/*
 * Turns a note's settings into audio samples, each computed afresh from the time since the note
 * began. The constructor of PreparedNote works out once what holds for the whole note: its frame
 * counts, the two channel gains and the logarithm of the glide. For every frame Render then
 * multiplies the waveform from Sample, which takes its phase from Cycles, by the level from
 * Envelope, and adds the product to the caller's buffer. Notes keep no running phase between
 * calls, and the one object they share is a sine table that is only read once built.
 */
#include "engine/sdl/SynthNote.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr double kTau = 6.283185307179586;

// A random value in [-1, 1] for a position in a noise note (a 32-bit integer mix: the same everywhere).
double NoiseValue(uint32_t seed, int64_t index) {
    // The index is cut to its low 32 bits, and unsigned products wrap, so the result is defined
    // for any position. Multiplication binds tighter than ^, so index and seed are scrambled
    // separately before they are combined.
    uint32_t x = static_cast<uint32_t>(index) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // The largest x, 4294967295, divides to exactly 2 and so gives 1; x = 0 gives -1.
    return x / 2147483647.5 - 1.0;
}

// sin(2 pi x) from a table: a fifth of the cost of std::sin, and an error far below what 16 bits can hold.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        // One entry more than kSize, so that interpolating from the last step can read its
        // right-hand neighbour.
        for (int i = 0; i <= kSize; ++i) _values[static_cast<size_t>(i)] = std::sin(kTau * i / kSize);
    }
    double operator()(double cycles) const {
        // Taking off the floor wraps negative phases too, which the bell's modulation can produce:
        // -0.25 cycles becomes 0.75, entry 3072.
        const double at = (cycles - std::floor(cycles)) * kSize;
        // A tiny negative phase can round up to a full cycle, giving 4096; the limit keeps the
        // read of entry i + 1 inside the table.
        const int i = std::min(static_cast<int>(at), kSize - 1);
        const double f = at - i;
        return _values[static_cast<size_t>(i)] + (_values[static_cast<size_t>(i) + 1] - _values[static_cast<size_t>(i)]) * f;
    }

private:
    std::array<double, kSize + 1> _values{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

}  // namespace

std::optional<SynthWave> SynthWaveNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, SynthWave>, 6> kNames{{
        {"sine", SynthWave::Sine},
        {"triangle", SynthWave::Triangle},
        {"soft", SynthWave::Soft},
        {"pluck", SynthWave::Pluck},
        {"bell", SynthWave::Bell},
        {"noise", SynthWave::Noise},
    }};
    for (const auto& [text, wave] : kNames) {
        if (text == name) return wave;
    }
    return std::nullopt;
}

PreparedNote::PreparedNote(const SynthNote& note, int sampleRate)
    : _note(note),
      _rate(sampleRate),
      _start(std::llround(std::max(0.0, note.start) * sampleRate)),
      _frames(std::llround(std::max(0.0, note.length) * sampleRate)),
      _seconds(static_cast<double>(_frames) / sampleRate) {
    // Equal loudness across the field: the centre plays at full level on both sides.
    const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * kTau / 8;
    // Pan -1 gives angle 0, so gains of 1.41 and 0 times the amplitude; pan 0 gives an eighth of a
    // turn and 1 on both sides. The squares of the two gains add up to the same at any pan.
    _gainLeft = std::cos(angle) * std::sqrt(2.0) * note.amplitude;
    _gainRight = std::sin(angle) * std::sqrt(2.0) * note.amplitude;
    _glideLog = note.frequencyEnd > 0 && note.frequency > 0 && note.frequencyEnd != note.frequency
                    ? std::log(note.frequencyEnd / note.frequency)
                    : 0.0;
}

// Cycles since the start: the integral of the (gliding) frequency, so a glide has no phase jumps.
double PreparedNote::Cycles(double t) const {
    if (_glideLog == 0.0 || _seconds <= 0) return _note.frequency * t;
    // The frequency at t is frequency * exp(k * t), and this is its integral. Gliding from 440 to
    // 880 Hz in one second gives k = 0.693 and about 635 cycles. expm1 stays accurate when k * t
    // is close to 0.
    const double k = _glideLog / _seconds;
    return _note.frequency * std::expm1(k * t) / k;
}

double PreparedNote::Envelope(double t) const {
    double level = 1.0;
    if (_note.attack > 0 && t < _note.attack) level = t / _note.attack;
    if (_note.decay > 0) level *= std::exp(-_note.decay * t);
    const double left = _seconds - t;
    // Attack, decay and release multiply, so they may overlap in a short note: one of 10 ms with a
    // 20 ms release starts its fade at half level.
    if (_note.release > 0 && left < _note.release) level *= std::max(0.0, left / _note.release);
    return level;
}

double PreparedNote::Sample(double t) const {
    const SineTable& sine = Sine();
    const double cycles = Cycles(t);
    switch (_note.wave) {
        case SynthWave::Sine:
            return sine(cycles);
        case SynthWave::Triangle: {
            const double f = cycles - std::floor(cycles);
            return 4.0 * std::fabs(f - 0.5) - 1.0;
        }
        case SynthWave::Soft:
            return (sine(cycles) + sine(3 * cycles) * 0.2 + sine(5 * cycles) * 0.06) * 0.85;
        case SynthWave::Pluck:
            return (sine(cycles) + 0.5 * std::exp(-9 * t) * sine(2 * cycles) +
                    0.3 * std::exp(-16 * t) * sine(3 * cycles)) *
                   0.75;
        case SynthWave::Bell:
            // The modulation depth is in radians while the table counts in cycles, hence the
            // division by kTau.
            return sine(cycles + _note.fmIndex * std::exp(-4 * t) * sine(cycles * _note.fmRatio) / kTau);
        case SynthWave::Noise: {
            // Smoothed steps between random values: a gentle low-pass that needs no filter state.
            const double at = std::floor(cycles);
            const auto index = static_cast<int64_t>(at);
            double f = cycles - at;
            // Eases in and out of each random value, so the slope is 0 where two steps meet and
            // the curve has no corners.
            f = f * f * (3 - 2 * f);
            const double a = NoiseValue(_note.seed, index);
            const double b = NoiseValue(_note.seed, index + 1);
            return a + (b - a) * f;
        }
    }
    return 0;
}

void PreparedNote::Render(int64_t from, int count, float* stereo) const {
    const int64_t begin = std::max<int64_t>(0, from);
    const int64_t end = std::min<int64_t>(_frames, from + count);
    for (int64_t i = begin; i < end; ++i) {
        const double t = static_cast<double>(i) / _rate;
        const double v = Sample(t) * Envelope(t);
        // Offsets count from the block's start, not the note's: with from = -10 the first ten
        // frames of the buffer are left untouched.
        float* frame = stereo + 2 * (i - from);
        frame[0] += static_cast<float>(v * _gainLeft);
        frame[1] += static_cast<float>(v * _gainRight);
    }
}

}  // namespace engine

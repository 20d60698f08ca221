#include "engine/sdl/ClipSynthesiser.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTau = 6.283185307179586;

// Small deterministic generator for the note choices (seeded by the name).
class Lcg {
public:
    explicit Lcg(uint32_t seed) : _state(seed ? seed : 1u) {}
    uint32_t Next() {
        _state = _state * 1664525u + 1013904223u;
        return _state >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t _state;
};

double NoteFrequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// One sample of a soft waveform: 0 sine, 1 triangle, 2 a rounded square (sine with odd harmonics).
double Wave(int shape, double phase) {
    switch (shape) {
        case 1: {
            const double t = phase / kTau - std::floor(phase / kTau);
            return 4.0 * std::fabs(t - 0.5) - 1.0;
        }
        case 2:
            return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) * 0.8;
        default:
            return std::sin(phase);
    }
}

// Adds a note into a mono buffer with a quick attack and an exponential decay that reaches silence by its
// end.
void AddNote(std::vector<double>& buf, int rate, double start, double length, double freq, double amp,
             int shape) {
    const int first = static_cast<int>(start * rate);
    const int count = static_cast<int>(length * rate);
    const double attack = 0.005 * rate;
    for (int i = 0; i < count && first + i < static_cast<int>(buf.size()); ++i) {
        const double env =
            std::min(1.0, i / attack) * std::exp(-4.0 * i / count) * (1.0 - static_cast<double>(i) / count);
        buf[first + i] += amp * env * Wave(shape, kTau * freq * i / rate);
    }
}

const int kPentatonic[] = {0, 2, 4, 7, 9};  // major pentatonic steps

int ScaleNote(int root, int degree) {
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int step = degree - octave * 5;
    return root + octave * 12 + kPentatonic[step];
}

std::vector<double> Effect(uint32_t h, int rate) {
    Lcg rng(h);
    const int notes = 1 + rng.Below(3);
    const double noteLength = 0.06 + rng.Below(60) / 1000.0;
    const int shape = rng.Below(3);
    const int root = rng.Below(12);  // A4 .. G#5
    const bool rising = rng.Below(2) == 0;
    std::vector<double> buf(static_cast<size_t>((notes * noteLength * 0.8 + noteLength + 0.02) * rate), 0.0);
    for (int n = 0; n < notes; ++n) {
        const int degree = rising ? n * (1 + rng.Below(2)) : -n * (1 + rng.Below(2));
        AddNote(buf, rate, n * noteLength * 0.8, noteLength, NoteFrequency(ScaleNote(root, degree)), 0.45,
                shape);
    }
    return buf;
}

std::vector<double> Music(uint32_t h, int rate) {
    Lcg rng(h);
    const double beat = 60.0 / (88 + rng.Below(32));
    const int root = -12 + rng.Below(7);      // the key, around A3..E4
    const int progression[4] = {0, 5, 3, 4};  // I, vi, IV, V as pentatonic-ish degrees
    const int bars = 4, beatsPerBar = 4;
    std::vector<double> buf(static_cast<size_t>(bars * beatsPerBar * beat * rate), 0.0);
    const int leadShape = rng.Below(2);
    int degree = 5;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = progression[bar];
        for (int b = 0; b < beatsPerBar; ++b) {
            const double t = (bar * beatsPerBar + b) * beat;
            AddNote(buf, rate, t, beat * 0.95, NoteFrequency(ScaleNote(root - 12, chord)), 0.22, 0);
            // Eighth-note melody wandering over the scale, with the odd rest.
            for (int half = 0; half < 2; ++half) {
                if (rng.Below(5) == 0) continue;
                degree = std::clamp(degree + rng.Below(5) - 2, 2, 10);
                AddNote(buf, rate, t + half * beat / 2, beat / 2 * 0.9,
                        NoteFrequency(ScaleNote(root, degree)), 0.16, leadShape);
            }
        }
    }
    return buf;
}

}  // namespace

uint32_t ClipSynthesiser::NameHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::vector<int16_t> ClipSynthesiser::Synthesise(std::string_view name, ClipKind kind, int sampleRate) {
    sampleRate = std::max(8000, sampleRate);
    const uint32_t h = NameHash(name);
    const std::vector<double> mono = kind == ClipKind::Music ? Music(h, sampleRate) : Effect(h, sampleRate);
    std::vector<int16_t> out(mono.size() * kChannels);
    for (size_t i = 0; i < mono.size(); ++i) {
        const auto s = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0, 1.0) * 32000.0));
        for (int c = 0; c < kChannels; ++c) out[i * kChannels + c] = s;
    }
    return out;
}

}  // namespace engine

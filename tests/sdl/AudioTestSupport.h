#pragma once
// Measures of synthesised samples shared by the audio tests, and the game's own sound file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/ClipSynthesiser.h"
#include "support/TestPaths.h"

namespace engine::sdltest {

inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(TestAssetsDir() / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline SoundBank ShippedBank() {
    return SoundBank::Parse(ReadAsset("Audio/Synth.json"));
}

inline double Seconds(const std::vector<int16_t>& pcm) {
    return pcm.size() / static_cast<double>(ClipSynthesiser::kChannels) / ClipSynthesiser::kSampleRate;
}

template <class T>
double Peak(const std::vector<T>& s) {
    double peak = 0;
    for (T v : s) peak = std::max(peak, std::fabs(static_cast<double>(v)));
    return peak;
}

// The RMS of the loudest 50 ms, full scale 1.
inline double LoudestRms(const std::vector<int16_t>& pcm) {
    const size_t window = ClipSynthesiser::kSampleRate / 20 * 2;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        const double v = pcm[i] / 32768.0;
        sum += v * v;
        if (i >= window) sum -= (pcm[i - window] / 32768.0) * (pcm[i - window] / 32768.0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(std::min(window, pcm.size())));
}

// How alike two clips sound when they start together: 1 for the same shape at any loudness.
inline double Likeness(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    double ab = 0, aa = 0, bb = 0;
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const double x = i < a.size() ? a[i] : 0.0;
        const double y = i < b.size() ? b[i] : 0.0;
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? std::fabs(ab) / std::sqrt(aa * bb) : 0.0;
}

}  // namespace engine::sdltest

/*
 * Shakes a value along a path of offsets that the constructor works out once from the settings and
 * the seed. The base class drives it: Startup stores the resting value, then ApplyLoop turns the
 * loop position into eased progress, looks up the offset for it and hands the sum to the setter.
 * Rewind writes the stored resting value back. Both writers end the tween quietly when the target
 * is gone.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// A small private generator (the shake needs reproducible numbers, not quality ones).
class Lcg {
public:
    explicit Lcg(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [0, 1).
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so dividing by 2^24 can never round up to 1.
        return static_cast<float>(_state >> 8) / 16777216.f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t _state;
};

}  // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut, uint32_t seed)
    : Tween(duration),
      _get(std::move(getter)),
      _set(std::move(setter)),
      _strength(strength),
      _vibrato(std::max(1, vibrato)),
      _randomness(std::clamp(randomness, 0.f, 180.f)),
      _fadeOut(fadeOut),
      _seed(seed) {
    _ease = Ease::Linear;
    BuildPath();
}

void ShakeTween::BuildPath() {
    // Capped: a swing shorter than a frame cannot be seen anyway.
    constexpr long kMaxSwings = 1000;
    // Limited before rounding, so that lround gets a value a long can hold.
    const long swings = std::lround(std::min(static_cast<float>(_vibrato) * _duration, 1e6f));
    const int count = static_cast<int>(std::clamp(swings, 2L, kMaxSwings));
    // The loop below stops before the last point, which therefore stays zero. Vibrato 10 over 0.5
    // seconds gives 5 points: four swings with fade 1, 0.75, 0.5 and 0.25, then rest.
    _points.assign(static_cast<size_t>(count), Vector3{});
    Lcg random(_seed);
    const float first = random.Range(0.f, 360.f);
    float angle = first;
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += 180.f + random.Range(-_randomness, _randomness);
        const float fade = _fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.f;
        const float a = angle * kDegToRad;
        const float z = (angle - first) * kDegToRad;
        _points[static_cast<size_t>(i)] = {_strength.x * fade * std::cos(a), _strength.y * fade * std::sin(a),
                                           _strength.z * fade * std::cos(z)};
    }
}

Vector3 ShakeTween::OffsetAt(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    const float scaled = t * static_cast<float>(_points.size());
    // With 5 points, t = 0.5 gives 2.5: halfway from point 1 to point 2. At t = 1 the index would
    // be 5, one past the end, hence the min.
    const auto segment = std::min(static_cast<size_t>(scaled), _points.size() - 1);
    const float within = scaled - static_cast<float>(segment);
    const Vector3 from = segment == 0 ? Vector3{} : _points[segment - 1];
    if (t >= 1.f) return _points.back();
    return Vector3::Lerp(from, _points[segment], within);
}

bool ShakeTween::Startup() {
    if (!Target().Alive()) return false;
    if (_get) _origin = _get();
    return true;
}

void ShakeTween::ApplyLoop(int loop, float position, bool) {
    if (!Target().Alive()) {
        EndQuietly();
        return;
    }
    if (_set) _set(_origin + OffsetAt(EasedProgress(loop, position)));
}

void ShakeTween::Rewind() {
    if (!Target().Alive()) {
        EndQuietly();
        return;
    }
    if (_set) _set(_origin);
}

}  // namespace engine

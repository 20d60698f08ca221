#include "engine/util/Random.h"

#include <algorithm>

namespace engine {

Random::Random(uint32_t seed) : _engine(seed) {}

void Random::Seed(uint32_t seed) {
    _engine.seed(seed);
}

uint32_t Random::Next() {
    return static_cast<uint32_t>(_engine());
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Reject the top sliver of the 32-bit range that would bias the modulo.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    // Rounding can step one ulp outside the interval; clamp it back.
    return std::clamp(low + (high - low) * Value(), low, high);
}

std::string Random::NewId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    for (int word = 0; word < 4; ++word) {
        const uint32_t bits = Next();
        for (int shift = 28; shift >= 0; shift -= 4) id.push_back(kDigits[(bits >> shift) & 0xF]);
    }
    return id;
}

}  // namespace engine

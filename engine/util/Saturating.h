#pragma once
// Integer arithmetic for counts kept by the game (coins, boosters, scores, goal counts, login days): a
// sum past the end of int's range stops at the end instead of overflowing, so a huge stored number can
// never turn negative.
#include <algorithm>
#include <limits>

namespace engine {

constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

constexpr int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return difference;
}

// A count changed by `amount`, kept within 0..int max.
constexpr int AddToCount(int count, int amount) {
    return std::max(0, SaturatingAdd(count, amount));
}

constexpr int SubtractFromCount(int count, int amount) {
    return std::max(0, SaturatingSubtract(count, amount));
}

}  // namespace engine

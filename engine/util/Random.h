#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>

namespace engine {

// A seedable random source. The same seed gives the same sequence on every platform: the generator is
// std::mt19937 (its output is fixed by the standard) and the distributions below are our own, because
// the standard library's distributions differ between library vendors.
class Random {
  public:
    explicit Random(uint32_t seed);

    void Seed(uint32_t seed);

    // The next raw 32-bit output of the generator.
    uint32_t Next();

    // Uniform in [a, b); returns a when b <= a.
    int Range(int a, int b);

    // Uniform in [a, b], both ends included (the arguments may come in either order).
    float Range(float a, float b);

    // Uniform in [0, 1], both ends included.
    float Value();

    // 128 random bits as 32 lowercase hex digits.
    std::string NewId();

    // Fisher-Yates over a random-access range, drawing from this source.
    template <class It>
    void Shuffle(It first, It last) {
        const auto count = std::distance(first, last);
        for (auto i = count - 1; i > 0; --i) {
            const auto j = Range(0, static_cast<int>(i) + 1);
            if (j != i) std::iter_swap(std::next(first, i), std::next(first, j));
        }
    }

  private:
    std::mt19937 _engine;
};

}  // namespace engine

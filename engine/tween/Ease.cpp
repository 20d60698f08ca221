#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

using EaseFunction = float (*)(float t, float overshoot);

float Linear(float t, float) {
    return t;
}

float InSine(float t, float) {
    return 1.f - std::cos(t * kPi / 2.f);
}
float OutSine(float t, float) {
    return std::sin(t * kPi / 2.f);
}
float InOutSine(float t, float) {
    return -(std::cos(kPi * t) - 1.f) / 2.f;
}

float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1.f - std::pow(1.f - t, static_cast<float>(n));
}
float InOutPow(float t, int n) {
    const float k = static_cast<float>(n);
    return t < 0.5f ? std::pow(2.f, k - 1.f) * std::pow(t, k) : 1.f - std::pow(-2.f * t + 2.f, k) / 2.f;
}
float InQuad(float t, float) {
    return InPow(t, 2);
}
float OutQuad(float t, float) {
    return OutPow(t, 2);
}
float InOutQuad(float t, float) {
    return InOutPow(t, 2);
}
float InCubic(float t, float) {
    return InPow(t, 3);
}
float OutCubic(float t, float) {
    return OutPow(t, 3);
}
float InOutCubic(float t, float) {
    return InOutPow(t, 3);
}
float InQuart(float t, float) {
    return InPow(t, 4);
}
float OutQuart(float t, float) {
    return OutPow(t, 4);
}
float InOutQuart(float t, float) {
    return InOutPow(t, 4);
}
float InQuint(float t, float) {
    return InPow(t, 5);
}
float OutQuint(float t, float) {
    return OutPow(t, 5);
}
float InOutQuint(float t, float) {
    return InOutPow(t, 5);
}

float InExpo(float t, float) {
    return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
}
float OutExpo(float t, float) {
    return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
}
float InOutExpo(float t, float) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
}

float InBack(float t, float s) {
    return (s + 1.f) * t * t * t - s * t * t;
}
float OutBack(float t, float s) {
    const float u = t - 1.f;
    return 1.f + (s + 1.f) * u * u * u + s * u * u;
}
float InOutBack(float t, float s) {
    const float s2 = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.f * t;
        return u * u * ((s2 + 1.f) * u - s2) / 2.f;
    }
    const float u = 2.f * t - 2.f;
    return (u * u * ((s2 + 1.f) * u + s2) + 2.f) / 2.f;
}

float InElastic(float t, float) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (2.f * kPi / 3.f));
}
float OutElastic(float t, float) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
}
float InOutElastic(float t, float) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float c = 2.f * kPi / 4.5f;
    const float s = std::sin((20.f * t - 11.125f) * c);
    return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * s) / 2.f
                    : std::pow(2.f, -20.f * t + 10.f) * s / 2.f + 1.f;
}

float OutBounce(float t, float) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t, float s) {
    return 1.f - OutBounce(1.f - t, s);
}
float InOutBounce(float t, float s) {
    return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t, s)) / 2.f : (1.f + OutBounce(2.f * t - 1.f, s)) / 2.f;
}

struct EaseEntry {
    Ease ease;
    std::string_view name;
    EaseFunction function;
};

// In enum order; the lookup below relies on it (checked at compile time).
constexpr std::array<EaseEntry, 28> kTable{{
    {Ease::Linear, "Linear", Linear},
    {Ease::InSine, "InSine", InSine},
    {Ease::OutSine, "OutSine", OutSine},
    {Ease::InOutSine, "InOutSine", InOutSine},
    {Ease::InQuad, "InQuad", InQuad},
    {Ease::OutQuad, "OutQuad", OutQuad},
    {Ease::InOutQuad, "InOutQuad", InOutQuad},
    {Ease::InCubic, "InCubic", InCubic},
    {Ease::OutCubic, "OutCubic", OutCubic},
    {Ease::InOutCubic, "InOutCubic", InOutCubic},
    {Ease::InQuart, "InQuart", InQuart},
    {Ease::OutQuart, "OutQuart", OutQuart},
    {Ease::InOutQuart, "InOutQuart", InOutQuart},
    {Ease::InQuint, "InQuint", InQuint},
    {Ease::OutQuint, "OutQuint", OutQuint},
    {Ease::InOutQuint, "InOutQuint", InOutQuint},
    {Ease::InExpo, "InExpo", InExpo},
    {Ease::OutExpo, "OutExpo", OutExpo},
    {Ease::InOutExpo, "InOutExpo", InOutExpo},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", OutBack},
    {Ease::InOutBack, "InOutBack", InOutBack},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutElastic},
    {Ease::InOutElastic, "InOutElastic", InOutElastic},
    {Ease::InBounce, "InBounce", InBounce},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce", InOutBounce},
}};

constexpr bool TableInEnumOrder() {
    for (size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<size_t>(kTable[i].ease) != i) return false;
    }
    return kTable.back().ease == Ease::InOutBounce;
}
static_assert(TableInEnumOrder(), "keep the ease table in enum order, one row per value");

const EaseEntry* Find(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kTable.size() ? &kTable[i] : nullptr;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.f, 1.f);
    const EaseEntry* e = Find(ease);
    // An out-of-range value (a corrupt configuration) animates linearly rather than freezing.
    return e ? e->function(t, overshoot) : t;
}

std::string_view EaseName(Ease ease) {
    const EaseEntry* e = Find(ease);
    return e ? e->name : "Unknown";
}

}  // namespace engine

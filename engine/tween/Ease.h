#pragma once
// Easing curves as a table of pure functions of normalised time t in [0, 1] (0 at the start of a tween, 1 at
// its end). Most curves map 0 to 0 and 1 to 1; the Back and Elastic families overshoot in between.
//
// A tween that is given no ease uses kDefaultEase (OutQuad: quick start, gentle arrival, the usual library
// default). Sequences default to Linear so that their children keep their own timing. The Back family takes
// an overshoot (kDefaultOvershoot = 1.70158, about 10 % past the end); the other curves ignore it.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value at t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutBack" for Ease::OutBack and so on; "Unknown" outside the enum.
std::string_view EaseName(Ease ease);

}  // namespace engine

/*
 * Checks the easing curves that map a tween's progress from 0 to 1 onto an eased fraction. One
 * test runs over the whole kAll list for the end points, one compares inner points with a table,
 * and one samples curves densely to measure how far they leave [0, 1]. The last covers times and
 * enum values out of range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Written out by hand: a new curve gets its end points and name checked once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint,  Ease::OutQuint,  Ease::InOutQuint,  Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_NEAR(EvaluateEase(e, 0.f), 0.f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EvaluateEase(e, 1.f), 1.f, 1e-5f) << EaseName(e);
        EXPECT_NE(EaseName(e), "Unknown");
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Most rows follow from the curve's formula: InSine at 0.5 is 1 - cos(45 degrees) = 0.2928932,
// InOutQuad at 0.75 is 1 - 2 x 0.25² = 0.875. In and Out forms mirror each other as In(t) = 1 -
// Out(1 - t), so the bounce pair at 0.5 adds up to 1, as does the back pair.
TEST(EaseTest, ValuesFromTable) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
}

// Highest of 1001 evenly spaced samples, both ends included. The true maximum may lie between two
// samples, so callers compare with a tolerance or a bound. The start value is below the tested
// curves.
float Peak(Ease e, float overshoot) {
    float peak = -10;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EvaluateEase(e, i / 1000.f, overshoot));
    return peak;
}

// Counterpart of Peak for curves that dip below zero before they rise.
float Trough(Ease e, float overshoot) {
    float trough = 10;
    for (int i = 0; i <= 1000; ++i) trough = std::min(trough, EvaluateEase(e, i / 1000.f, overshoot));
    return trough;
}

TEST(EaseTest, BackCurvesOvershootByTheirOvershoot) {
    // The default overshoot goes about 10 % past the end; a larger one goes further, a smaller one less.
    EXPECT_NEAR(Peak(Ease::OutBack, kDefaultOvershoot), 1.0998f, 1e-3f);
    EXPECT_GT(Peak(Ease::OutBack, 10.f), 1.5f);
    EXPECT_LT(Peak(Ease::OutBack, 0.8f), Peak(Ease::OutBack, kDefaultOvershoot));
    EXPECT_GT(Peak(Ease::OutBack, 0.8f), 1.f);
    // InBack mirrors OutBack, so its dip is as deep as the other's peak is high: 1 - 1.0998 =
    // -0.0998.
    EXPECT_NEAR(Trough(Ease::InBack, kDefaultOvershoot), -0.0998f, 1e-3f);
    EXPECT_LT(Trough(Ease::InOutBack, kDefaultOvershoot), 0.f);
    EXPECT_GT(Peak(Ease::InOutBack, kDefaultOvershoot), 1.f);
    EXPECT_GT(Peak(Ease::OutElastic, kDefaultOvershoot), 1.f);
    // Curves without overshoot stay inside [0, 1] and ignore the parameter.
    EXPECT_LE(Peak(Ease::OutQuad, 10.f), 1.f);
    // The left call passes an overshoot of 10, the right one leaves the default; equal results
    // show that the curve does not use it.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuint, 0.3f, 10.f), EvaluateEase(Ease::OutQuint, 0.3f));
}

TEST(EaseTest, TimeOutsideTheTweenIsClamped) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, 2.f), 1.f);
    // Without the clamp, squaring -1 would give 1, the end value, instead of the start.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, -1.f), 0.f);
    // A value outside the enum (corrupt data) animates linearly instead of failing.
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(999), 0.3f), 0.3f);
    // Pinned because tweens created without SetEase take their shape from it.
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine

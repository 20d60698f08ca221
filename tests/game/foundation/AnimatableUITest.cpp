/*
 * Plays a popup's show and hide animations in steps of a sixtieth of a second and compares
 * container scale and backdrop alpha with the expected values. The fixture builds a root object
 * with a container and a backdrop below it, then wires the animating component on the root to
 * them. A test starts an animation, advances it with Frames and reads the result through Scale and
 * Alpha. Callbacks from Count raise one shared counter, which shows when, and how often, an
 * animation completes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "foundation/AnimatableUI.h"
#include "foundation/TweenPresets.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class AnimatableUITest : public ::testing::Test {
protected:
    // With false the backdrop object still exists but is not handed to the component, so a test
    // can check that it stays untouched.
    explicit AnimatableUITest(bool withBackdrop = true) {
        engine::Scene& scene = engine.scene();
        engine::GameObject& root = scene.CreateUIObject("Popup");
        container = &scene.CreateUIObject("Container", &root);
        engine::GameObject& backdropObject = scene.CreateUIObject("Backdrop", &root);
        // The starting colour is far from black, so the later check for black can only pass if the
        // animation changed it.
        backdrop = &backdropObject.AddComponentWith<engine::Image>(
            [](engine::Image& image) { image.color = engine::Color(0.2f, 0.9f, 0.4f, 1); });
        ui = &root.AddComponentWith<AnimatableUI>([&](AnimatableUI& a) {
            a._container = container;
            if (withBackdrop) a._image = backdrop;
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    float Scale() const { return container->transform().LocalScale().x; }
    float Alpha() const { return backdrop->color.a; }

    engine::Engine engine;
    engine::GameObject* container = nullptr;
    engine::Image* backdrop = nullptr;
    AnimatableUI* ui = nullptr;
    int completions = 0;
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

struct Phase {
    const char* name;
    bool show;
    float duration;
    float startScale, endScale;  // container
    float startAlpha, endAlpha;  // backdrop
    engine::Ease ease;
};

// Parameters come from the suite below, one Phase per direction; each test instance gets a fresh
// fixture and engine.
class AnimatableUIPhaseTest : public AnimatableUITest, public ::testing::WithParamInterface<Phase> {};

TEST_P(AnimatableUIPhaseTest, JumpsToItsStartThenFollowsItsEaseAndCompletesOnTime) {
    const Phase p = GetParam();
    p.show ? ui->PlayShow(Count()) : ui->PlayHide(Count());
    EXPECT_FLOAT_EQ(Scale(), p.startScale);
    EXPECT_FLOAT_EQ(Alpha(), p.startAlpha);
    // Whatever colour the backdrop had, it is black while animated.
    EXPECT_EQ(backdrop->color.r + backdrop->color.g + backdrop->color.b, 0.f);

    // Rounds up to the first whole frame at or past the end: the show needs 0.25 × 60 = 15 frames,
    // the hide 0.125 × 60 = 7.5 and so 8.
    const int frames = static_cast<int>(std::ceil(p.duration * 60));
    for (int f = 1; f < frames; ++f) {
        Frames(1);
        const float t = static_cast<float>(f * kFrame / p.duration);
        // The ease value is not clamped to 0..1 before the interpolation, because OutBack passes 1
        // on its way. At frame 4 of the hide, t is 4 / 60 / 0.125, about 0.53.
        EXPECT_NEAR(Scale(), p.startScale + (p.endScale - p.startScale) * engine::EvaluateEase(p.ease, t),
                    1e-4)
            << "frame " << f;
        EXPECT_EQ(completions, 0) << "frame " << f;
    }
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), p.endScale);
    EXPECT_FLOAT_EQ(Alpha(), p.endAlpha);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ui->IsAnimating());
    // Running well past the end shows that the callback fires once and the end scale stays put.
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(Scale(), p.endScale);
}

INSTANTIATE_TEST_SUITE_P(
    ShowAndHide, AnimatableUIPhaseTest,
    ::testing::Values(Phase{"Show", true, 0.25f, 0.1f, 1.f, 0.f, 0.5f, engine::Ease::OutBack},
                      Phase{"Hide", false, 0.125f, 1.f, 0.1f, 0.5f, 0.f, engine::Ease::InOutSine}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatableUITest, TheShowOvershootsFullSizeOnTheWay) {
    ui->PlayShow({});
    float peak = 0;
    for (int f = 0; f < 15; ++f) {
        Frames(1);
        peak = std::max(peak, Scale());
    }
    // OutBack with the default overshoot peaks about 10 % past the end of its 0.9 span.
    EXPECT_GT(peak, 1.08f);
    // The two bounds bracket 0.1 + 0.9 × 1.1 = 1.09. Scale is sampled once a frame, so the largest
    // sample can lie slightly below the true peak.
    EXPECT_LT(peak, 1.1f);
}

TEST_F(AnimatableUITest, AHideDuringTheShowReplacesItFromTheHideStart) {
    ui->PlayShow(Count());
    Frames(5);
    // After 5 of 15 frames the alpha must still be short of 0.5, otherwise the jump to the hide's
    // start below would prove nothing.
    ASSERT_LT(Alpha(), 0.5f);
    int hidden = 0;
    ui->PlayHide([&hidden] { ++hidden; });
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Frames(8);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    // Together with the 8 frames above this runs to frame 33 from the start of the show, far
    // beyond its 15, so a show still alive would have completed by now.
    Frames(20);
    EXPECT_EQ(completions, 0) << "the replaced show never completes";
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
}

class AnimatableUIWithoutBackdropTest : public AnimatableUITest {
protected:
    AnimatableUIWithoutBackdropTest() : AnimatableUITest(false) {}
};

TEST_F(AnimatableUIWithoutBackdropTest, OnlyTheContainerMovesAndCallbacksKeepTheirTime) {
    const engine::Color before = backdrop->color;
    ui->PlayShow(Count());
    // One frame short of the show's 15; the 7 frames further down are likewise one short of the
    // hide's 8.
    Frames(14);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    ui->PlayHide(Count());
    Frames(7);
    EXPECT_EQ(completions, 1);
    Frames(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    EXPECT_EQ(backdrop->color, before);
}

TEST_F(AnimatableUITest, ADestroyedPopupEndsItsAnimationQuietly) {
    ui->PlayHide(Count());
    Frames(2);
    // The component sits on the root, so this removes the whole popup. The pointers in the fixture
    // must not be followed afterwards; only the counter is read.
    engine.scene().Destroy(&ui->gameObject());
    Frames(20);
    EXPECT_EQ(completions, 0);
}

}  // namespace

/*
 * Drives the tween presets on a small UI tree, a child with an image inside a panel on a canvas,
 * and checks start state, end state and callbacks. The fixture builds the tree, each test starts a
 * preset, and Frames() steps the engine at 60 frames a second until the tween should be over.
 * World rectangles serve as the measure wherever a preset changes pivots, since a pivot change
 * alters the local numbers even if nothing moves on screen. A parameterised test covers the two
 * slides with one body.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/TweenPresets.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class TweenPresetsTest : public ::testing::Test {
protected:
    // The panel is 600 by 400 and off centre, so that a slide which confused parent and canvas
    // coordinates would miss its target. The child is 200 by 100, from which the slide offsets of
    // 100 follow.
    TweenPresetsTest() {
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        parent = &scene.CreateUIObject("Panel", &canvas);
        parent->rectTransform()->SetSizeDelta({600, 400});
        parent->rectTransform()->SetAnchoredPosition({30, -20});
        child = &scene.CreateUIObject("Child", parent);
        child->rectTransform()->SetSizeDelta({200, 100});
        image = &child->AddComponent<engine::Image>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Builds the rectangle from two opposite corners, 0 as the minimum and 2 as the maximum. This
    // holds for unrotated objects only.
    static engine::Rect WorldRect(const engine::GameObject& object) {
        engine::Vector2 c[4];
        object.rectTransform()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    engine::RectTransform& Rect() const { return *child->rectTransform(); }

    engine::Engine engine;
    engine::GameObject* parent = nullptr;
    engine::GameObject* child = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(TweenPresetsTest, FadeAndScaleWithoutCallbacksCompleteSilently) {
    image->color = engine::Color(1, 1, 1, 1);
    engine::TweenHandle fade = TweenPresets::Fade(*image, 0.2f, 0.8f, 0.5f);
    engine::TweenHandle scale = TweenPresets::Scale(child->transform(), 2, 3, 0.5f, engine::Ease::Linear);
    // Checked before any frame: the preset applies its start value within the call. It also
    // replaces the colour, so the white image turns black with alpha 0.2.
    EXPECT_EQ(image->color, engine::Color(0, 0, 0, 0.2f));
    EXPECT_FLOAT_EQ(child->transform().LocalScale().y, 2.f);
    // 31 frames are about 0.517 s, one frame more than the 0.5 s tweens need, which leaves room
    // for rounding in the summed frame times.
    Frames(31);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_EQ(child->transform().LocalScale(), engine::Vector3(3, 3, 3));
}

TEST_F(TweenPresetsTest, APresetKillsTheRunningTweensOfItsObjectWithoutCompletingThem) {
    int earlier = 0;
    engine::DOScale(child->transform(), 5.f, 1.f).OnComplete([&earlier] { ++earlier; });
    Frames(3);
    int popped = 0;
    TweenPresets::PopIn(child->transform(), [&popped] { ++popped; });
    // With the 3 frames before, 63 frames have passed, more than the first tween's full second.
    // Had it survived, its callback would have run by now and the scale would be heading for 5.
    Frames(60);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(popped, 1);
    EXPECT_FLOAT_EQ(child->transform().LocalScale().x, 1.f);
}

TEST_F(TweenPresetsTest, UnfoldAndFoldScaleFromTheLeftEdgeAndRestoreThePivot) {
    // An uneven pivot, so that restoring it can be told apart from resetting to the centre.
    Rect().SetPivot({0.3f, 0.7f});
    int done = 0;
    TweenPresets::UnfoldFromLeft(Rect(), [&] {
        ++done;
        EXPECT_EQ(Rect().Pivot(), engine::Vector2(0.3f, 0.7f)) << "pivot is back before the callback";
    });
    // While the tween runs the pivot sits at the middle of the left edge, which keeps that edge
    // still as the x scale grows from 0.
    EXPECT_EQ(Rect().Pivot(), engine::Vector2(0, 0.5f));
    EXPECT_EQ(Rect().LocalScale(), engine::Vector3(0, 1, 1));
    Frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Rect().LocalScale(), engine::Vector3(1, 1, 1));

    TweenPresets::FoldToLeft(Rect(), [&] { ++done; });
    // Folding starts from full width, and the scale is untouched until the first frame.
    EXPECT_EQ(Rect().LocalScale(), engine::Vector3(1, 1, 1));
    Frames(15);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(Rect().LocalScale().x, 0.f);
    EXPECT_EQ(Rect().Pivot(), engine::Vector2(0.3f, 0.7f));
}

TEST_F(TweenPresetsTest, SpinKeepsTurningPastFullCircles) {
    child->transform().SetLocalRotationZ(45);
    TweenPresets::Spin(child->transform(), {0, 0, 1}, 300);
    // The earlier 45 degrees are dropped: a spin starts from zero.
    EXPECT_FLOAT_EQ(child->transform().LocalRotationZ(), 0.f);
    Frames(150);  // 2.5 s
    // 2.5 s at 300 degrees a second make 750, a bit over two turns. The angle is expected
    // unwrapped, not as 30.
    EXPECT_NEAR(child->transform().LocalRotationZ(), 750.f, 0.5f);
}

TEST_F(TweenPresetsTest, SetPivotKeepPositionLeavesTheRectWhereItIs) {
    const engine::Rect before = WorldRect(*child);
    // Moving the pivot of a 200 by 100 rect from its centre to (1, 0) without correcting the
    // position would shift the rect by 100 to the left and 50 up in local units.
    TweenPresets::SetPivotKeepPosition(Rect(), {1, 0});
    const engine::Rect after = WorldRect(*child);
    EXPECT_EQ(Rect().Pivot(), engine::Vector2(1, 0));
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.width, before.width, 1e-3);
}

// One slide case. The child is 100 high, so a bottom edge at -100 puts it just inside the panel
// with its top on the panel's top edge, and 0 puts it just above the panel.
struct Slide {
    const char* name;
    bool outUp;
    // Where the child's bottom edge sits relative to the parent's top edge at the start and at the end.
    float startBottom, endBottom;
};

class TweenPresetsSlideTest : public TweenPresetsTest, public ::testing::WithParamInterface<Slide> {};

TEST_P(TweenPresetsSlideTest, MovesAgainstTheParentsTopEdgeAndRestoresBothPivots) {
    const Slide s = GetParam();
    engine::RectTransform& panel = *parent->rectTransform();
    const engine::Rect parentBefore = WorldRect(*parent);
    int done = 0;
    // Both presets share one signature, so a function pointer selects the direction and the rest
    // of the body stays common.
    auto run = s.outUp ? &TweenPresets::SlideOutUp : &TweenPresets::SlideInDown;
    run(Rect(), panel, 0.5f, engine::Ease::Linear, [&done] { ++done; });

    const float top = parentBefore.yMax();
    // Before any frame the child must already stand at the start point, wherever it was before the
    // call.
    EXPECT_NEAR(WorldRect(*child).y - top, s.startBottom, 1e-3);
    EXPECT_NEAR(WorldRect(*child).center().x, parentBefore.center().x, 1e-3);
    Frames(31);
    EXPECT_EQ(done, 1);
    // The end point is the target pivot taken as a local position: less than one unit off the edge.
    EXPECT_NEAR(WorldRect(*child).y - top, s.endBottom, 1.01);
    // The tolerance is wider than at the start because a pivot x of 0.5, read as a local position,
    // ends half a unit off centre.
    EXPECT_NEAR(WorldRect(*child).center().x, parentBefore.center().x, 0.51);
    EXPECT_EQ(Rect().Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(panel.Pivot(), engine::Vector2(0.5f, 0.5f));
    // The panel is only a reference for the slide: its pivot may change on the way, but its
    // rectangle must end where it began.
    const engine::Rect parentAfter = WorldRect(*parent);
    EXPECT_NEAR(parentAfter.x, parentBefore.x, 1e-3);
    EXPECT_NEAR(parentAfter.y, parentBefore.y, 1e-3);
}

// The lambda turns the case name into the test name suffix, so names must be unique and use only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Slides, TweenPresetsSlideTest,
                         ::testing::Values(Slide{"OutUp", true, -100, 0}, Slide{"InDown", false, 0, -100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

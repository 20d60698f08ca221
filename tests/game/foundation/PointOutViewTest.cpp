/*
 * Drives the overlay for tips and the loading view through its static calls, which act on
 * whichever overlay registered itself first. Each test owns a fresh engine, puts an overlay in it
 * where needed, and then steps frames of 1/60 s, so every duration below is a frame count. Results
 * are read from the overlay's child objects: how many tips are active, where they stand, and their
 * alpha and text. The time scale is shared outside the engine object, so the fixture restores it
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FrameworkPrefabs.h"
#include "foundation/PersistentObject.h"
#include "foundation/PointOutView.h"
#include "foundation/WaitToDoSomething.h"
#include "support/LogCapture.h"

using Orvo::UI::PointOutView;

namespace {

constexpr double kFrame = 1.0 / 60;

class PointOutViewTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves a test at once, possibly while the scale is still 0. Restoring it
    // here rather than at the end of the test body keeps later tests from running with frozen
    // tips.
    ~PointOutViewTest() override { engine::Time::SetTimeScale(1); }

    // The overlay the new copy carries; null when the copy destroyed itself on waking.
    PointOutView* MakeOverlay() {
        engine::GameObject* root = engine.Instantiate("PointOutView");
        return root->GetComponent<PointOutView>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // The tip copies under the overlay (the template itself excluded).
    static int Tips(const PointOutView& view) {
        int count = 0;
        for (int i = 0; i < view.gameObject().ChildCount(); ++i) {
            const engine::GameObject* child = view.gameObject().GetChild(i);
            // Copies carry the same name as their template, so only the active flag tells them
            // apart. The count is right as long as the template stays inactive.
            if (child->Name() == "PointOutUI" && child->activeSelf()) ++count;
        }
        return count;
    }
    static engine::GameObject* Tip(const PointOutView& view, int index) {
        int seen = 0;
        for (int i = 0; i < view.gameObject().ChildCount(); ++i) {
            engine::GameObject* child = view.gameObject().GetChild(i);
            // seen++ runs only after both other conditions hold, so index counts active tips in
            // child order: index 1 passes over one active tip and returns the next.
            if (child->Name() == "PointOutUI" && child->activeSelf() && seen++ == index) return child;
        }
        // Reached when there are fewer than index + 1 active tips, so a caller that dereferences
        // the result must know the count first.
        return nullptr;
    }
    static engine::Text* LoadText(const PointOutView& view) {
        return view.loadUI->GetComponentInChildren<engine::Text>(true);
    }

    engine::Engine engine;

    // Must run before MakeOverlay, which finds the overlay's prefab by name.
    void SetUp() override { FrameworkPrefabs::Register(engine.prefabs()); }
};

TEST_F(PointOutViewTest, CallsBeforeTheOverlayExistsAreHarmless) {
    // Once-only log keys outlive a single test. Without clearing them, a warning already given
    // earlier in the same process would not appear in this capture.
    engine::Log::ForgetOnceKeys();
    engine::LogCapture log;
    EXPECT_EQ(PointOutView::Instance(), nullptr);
    PointOutView::OpenTipsView("No Coin.");
    PointOutView::OpenLoadUI("Loading...");
    PointOutView::OpenLoadUI();
    PointOutView::CloseLoadUI();
    PointOutView::CloseLoadUI(false);
    Frames(3);
    EXPECT_EQ(PointOutView::Instance(), nullptr) << "nothing creates an overlay behind the caller's back";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OpenTipsView before the overlay exists"));
}

TEST_F(PointOutViewTest, TheFirstOverlayStaysAndASecondDestroysItself) {
    PointOutView& first = *MakeOverlay();
    EXPECT_EQ(PointOutView::Instance(), &first);
    EXPECT_TRUE(PersistentObject::IsMarked(first.gameObject()));
    EXPECT_EQ(MakeOverlay(), nullptr);
    // The component is already null to the caller here; the step gives the rest of the destruction
    // time to finish before the scene is searched.
    engine.Step(kFrame);
    EXPECT_EQ(engine.scene().FindObjectsOfType<PointOutView>().size(), 1u);
    EXPECT_EQ(PointOutView::Instance(), &first);
}

TEST_F(PointOutViewTest, TipsRiseFadeAndAreGoneAfterTwoSeconds) {
    PointOutView& view = *MakeOverlay();
    PointOutView::OpenTipsView("No Coin.");  // before the overlay's first frame
    PointOutView::OpenTipsView("Skip ads, lose rewards.");
    ASSERT_EQ(Tips(view), 2);
    engine::GameObject& tip = *Tip(view, 0);
    // The image and text go away with the tip, so they are read only up to frame 105 (1.75 s),
    // before the two-second end.
    auto* image = tip.GetComponent<engine::Image>();
    auto* text = tip.GetComponentInChildren<engine::Text>();
    EXPECT_EQ(text->text, "No Coin.");
    EXPECT_EQ(Tip(view, 1)->GetComponentInChildren<engine::Text>()->text, "Skip ads, lose rewards.");
    EXPECT_EQ(tip.transform().LocalPosition(), view.tipsFrom);

    Frames(60);  // 1 s: faded in, half-way up and more (OutQuad)
    // The two fades have different peaks: the background stops at TipImageAlpha while the text
    // becomes fully opaque.
    EXPECT_NEAR(image->color.a, PointOutView::TipImageAlpha, 1e-4);
    EXPECT_NEAR(text->color.a, 1.f, 1e-4);
    EXPECT_GT(tip.transform().LocalPosition().y, 0.f);
    Frames(30);  // 1.5 s: the fade-out begins
    Frames(15);
    EXPECT_LT(image->color.a, PointOutView::TipImageAlpha);
    EXPECT_LT(text->color.a, 1.f);
    Frames(12);  // 1.95 s
    // Both tips were opened in the same frame, so the count goes from 2 straight to 0 between
    // frames 117 and 123.
    EXPECT_EQ(Tips(view), 2);
    Frames(6);  // 2.05 s
    EXPECT_EQ(Tips(view), 0);
    EXPECT_TRUE(view.gameObject().FindChild("PointOutUI")) << "the template stays";
}

TEST_F(PointOutViewTest, TipsStandStillWhileTheTimeScaleIsZero) {
    PointOutView& view = *MakeOverlay();
    Frames(1);
    PointOutView::OpenTipsView("Ad is not ready yet, please try again later.");
    Frames(30);
    engine::GameObject* tip = Tip(view, 0);
    const engine::Vector3 at = tip->transform().LocalPosition();
    engine::Time::SetTimeScale(0);
    // Ten seconds of frames is five times a tip's life, so a tip running on unscaled time would be
    // long gone.
    Frames(600);
    ASSERT_EQ(Tips(view), 1);
    EXPECT_EQ(tip->transform().LocalPosition(), at);
    engine::Time::SetTimeScale(1);
    // Only scaled frames count: 30 + 88 = 118 frames is 1.97 s, just short of the end, and six
    // more make 2.07 s.
    Frames(88);
    EXPECT_EQ(Tips(view), 1);
    Frames(6);
    EXPECT_EQ(Tips(view), 0);
}

TEST_F(PointOutViewTest, TheLoadingViewShowsTheLatestTextUntilOneClose) {
    PointOutView& view = *MakeOverlay();
    PointOutView::OpenLoadUI("Purchasing...");
    PointOutView::OpenLoadUI("Restoring...");
    EXPECT_TRUE(view.IsLoading());
    EXPECT_TRUE(view.loadUI->activeSelf());
    EXPECT_EQ(LoadText(view)->text, "Restoring...");
    // Opens are not counted, so one close ends both of them.
    PointOutView::CloseLoadUI();
    EXPECT_FALSE(view.IsLoading());
    EXPECT_FALSE(view.loadUI->activeSelf());
    PointOutView::CloseLoadUI();
    EXPECT_FALSE(view.loadUI->activeSelf());
    PointOutView::OpenLoadUI();
    // Opening without a text brings back the default, not the last text shown.
    EXPECT_EQ(LoadText(view)->text, "Show Ad");
}

TEST_F(PointOutViewTest, CloseWithAFlagSetsTheFirstChildOfTheLoadingView) {
    PointOutView& view = *MakeOverlay();
    PointOutView::OpenLoadUI("Wait");
    PointOutView::CloseLoadUI(false);
    EXPECT_FALSE(view.loadUI->GetChild(0)->activeSelf());
    EXPECT_FALSE(view.IsLoading());
    // The view is already closed here, yet the flag still reaches the child: it is applied whether
    // or not loading is on.
    PointOutView::CloseLoadUI(true);
    EXPECT_TRUE(view.loadUI->GetChild(0)->activeSelf());
}

TEST_F(PointOutViewTest, TheSpinnerTurnsWhileOpenAndGoesOnFromItsLastAngle) {
    PointOutView& view = *MakeOverlay();
    Frames(1);
    PointOutView::OpenLoadUI("Wait");
    Frames(108);  // 1.8 s
    // 180 degrees in 1.8 s means 100 degrees per second.
    EXPECT_NEAR(view.SpinAngle(), 180.f, 0.01f);
    EXPECT_NEAR(view.loadingIcon->transform().LocalRotationZ(), 180.f, 0.01f);
    PointOutView::CloseLoadUI();
    // A second while closed would add 100 degrees if the spinner kept turning; the angle must stay
    // at 180.
    Frames(60);
    EXPECT_NEAR(view.SpinAngle(), 180.f, 0.01f);
    PointOutView::OpenLoadUI("Wait");
    Frames(6);
    // Six frames are 0.1 s, so 10 degrees on top of the kept 180. A restart from zero would give
    // 10.
    EXPECT_NEAR(view.loadingIcon->transform().LocalRotationZ(), 190.f, 0.01f);
}

TEST_F(PointOutViewTest, AnOverlayWithoutItsChildrenIgnoresTheCalls) {
    engine::LogCapture log;
    engine::GameObject& bare = engine.scene().CreateUIObject("Overlay");
    // Added by hand instead of from the prefab, so the static calls do find an overlay, but one
    // with no template or loading view under it.
    PointOutView& view = bare.AddComponent<PointOutView>();
    PointOutView::OpenTipsView("No Coin.");
    PointOutView::OpenLoadUI("Wait");
    PointOutView::CloseLoadUI(true);
    Frames(5);
    EXPECT_EQ(bare.ChildCount(), 0);
    EXPECT_FALSE(view.IsLoading());
}

}  // namespace

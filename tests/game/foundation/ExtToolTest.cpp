/*
 * Runs the coin burst, ribbon, fade and animator wait frame by frame and compares their progress
 * with landing times worked out by hand. Pieces are counted by name under a parent object, and a
 * shared counter records how often the completion action ran. Coins fly under a mask that blocks
 * touches until the burst ends, whereas ribbon pieces hang directly under the parent. The
 * remaining tests cover screen points and deep copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRaycaster.h"
#include "foundation/CATool.h"
#include "foundation/ExtTool.h"
#include "foundation/MusicUtil.h"

using Orvo::UI::CATool;
using Orvo::UI::ExtTool;

namespace {

constexpr double kFrame = 1.0 / 60;

class ExtToolTest : public ::testing::Test {
protected:
    ExtToolTest() {
        engine::Scene& scene = engine.scene();
        engine::GameObject& canvas = scene.CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        parent = &scene.CreateUIObject("Effects", &canvas);
        target = &scene.CreateUIObject("CoinCounter", &canvas);
        target->rectTransform()->SetAnchoredPosition({300, 800});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Looks at direct children only. Coins have to be counted under the mask and ribbon pieces
    // under the parent.
    int Pieces(const engine::GameObject& under) const {
        int n = 0;
        for (int i = 0; i < under.ChildCount(); ++i) n += under.GetChild(i)->Name() == "goldEffect" ? 1 : 0;
        return n;
    }
    // Null when no burst is running, which the tests use as the sign that touches pass through
    // again.
    engine::GameObject* Mask() const { return parent->FindChild("mask"); }

    engine::Engine engine;
    engine::GameObject* parent = nullptr;
    engine::GameObject* target = nullptr;
    int actions = 0;
    std::function<void()> Count() {
        return [this] { ++actions; };
    }
};

TEST_F(ExtToolTest, CoinsSwallowTouchesUntilTheLastArrivesThenTheActionRunsOnce) {
    ExtTool::CreatorGoldEffect(*parent, "coin", Count(), target);
    ASSERT_TRUE(Mask());
    EXPECT_EQ(Pieces(*Mask()), ExtTool::GoldCount);
    EXPECT_EQ(engine::UIRaycaster::Raycast(engine.scene(), {100, 100}), Mask());

    // Coin i lands (0.3 + 0.015 i) s after the start: the last one at 1.035 s.
    Frames(61);
    // 61 frames are 1.017 s. Coin 47 landed at 1.005 s, while coins 48 and 49 are due at 1.02 s
    // and 1.035 s, so about two are left; the range below allows for one frame of rounding. Three
    // more frames reach 1.067 s, past the last landing.
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(Mask());
    EXPECT_GE(Pieces(*Mask()), 1);
    EXPECT_LE(Pieces(*Mask()), 2);
    Frames(3);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Mask(), nullptr);
    Frames(60);
    EXPECT_EQ(actions, 1);
}

TEST_F(ExtToolTest, OnlyExtToolPlaysTheStartSound) {
    // Drops the stored instance so that its reappearance can only come from the calls that follow.
    Orvo::UI::MusicUtil::ResetInstance();
    CATool::CreatorGoldEffect(*parent, "coin", {}, target);
    EXPECT_EQ(Orvo::UI::MusicUtil::Stored(), nullptr);
    ExtTool::CreatorGoldEffect(*parent, "coin", {}, target);
    EXPECT_NE(Orvo::UI::MusicUtil::Stored(), nullptr);
}

TEST_F(ExtToolTest, WithoutATargetCoinsScatterAndVanish) {
    CATool::CreatorGoldEffect(*parent, "coin", Count());
    Frames(11);  // 0.1 s out, 0.1 s of scale
    EXPECT_EQ(actions, 0);
    // 11 frames are 0.183 s and 13 are 0.217 s, one on each side of the 0.2 s the effect lasts.
    Frames(2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Mask(), nullptr);
}

TEST_F(ExtToolTest, OverlappingBurstsCountTheirOwnCoins) {
    int first = 0, second = 0;
    CATool::CreatorGoldEffect(
        *parent, "coin", [&first] { ++first; }, target);
    Frames(30);
    CATool::CreatorGoldEffect(
        *parent, "coin", [&second] { ++second; }, target);
    // The first burst is now 66 frames old, 1.1 s, and past its last landing at 1.035 s. The
    // second is 36 frames old, 0.6 s, and must not be completed by coins of the first.
    Frames(36);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Frames(30);
    EXPECT_EQ(second, 1);
}

TEST_F(ExtToolTest, TheRibbonCompletesAtThe22ndArrivalWhileTheRestStillFly) {
    ExtTool::CreateRibbonEffect(*parent, {"star", "coin"}, Count(), target);
    EXPECT_EQ(Pieces(*parent), ExtTool::RibbonCount);
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns an action that does not come into a failed
    // assertion instead of an endless loop.
    while (actions == 0 && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(actions, 1);
    // Piece i lands (1.2 + 0.03 i) s after the start: the 22nd at 1.83 s.
    EXPECT_NEAR(frames * kFrame, 1.83, 2 * kFrame);
    EXPECT_EQ(Pieces(*parent), ExtTool::RibbonCount - ExtTool::RibbonArrivalsToComplete);
    Frames(240);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Pieces(*parent), 0);
}

TEST_F(ExtToolTest, WithoutATargetTheRibbonFadesAwayAndCompletesNothing) {
    ExtTool::CreateRibbonEffect(*parent, {"star"}, Count());
    Frames(91);
    EXPECT_EQ(Pieces(*parent), 0);
    EXPECT_EQ(actions, 0);
}

TEST_F(ExtToolTest, ChangeFadeReachesTheImage) {
    engine::Image& image = parent->AddComponent<engine::Image>();
    ExtTool::ChangeFade(image, 1, 0, 0.5f);
    // 15 frames are 0.25 s, halfway through the 0.5 s fade, so alpha lies strictly between the
    // ends. The 16 frames after that reach 0.517 s, just past its end.
    Frames(15);
    EXPECT_GT(image.color.a, 0.f);
    EXPECT_LT(image.color.a, 1.f);
    Frames(16);
    EXPECT_FLOAT_EQ(image.color.a, 0.f);
}

TEST(ExtToolPointTest, TheScreenCentreIsTheViewCentreAtTheGivenDepth) {
    const engine::Vector2 centre = ExtTool::ScreenSize() / 2;
    EXPECT_EQ(ExtTool::PointVec2ToVec3(centre, 10), engine::Vector3(540, 960, 10));
    EXPECT_EQ(ExtTool::PointVec2ToVec3({0, 0}, -5), engine::Vector3(0, 0, -5));
}

// An animator as far as the wait needs one.
class FakeAnimator : public engine::Behaviour {
public:
    struct State {
        std::string name;
        float normalizedTime = 0;
        bool IsName(const std::string& n) const { return n == name; }
    };
    State state;
    int askedLayer = -1;
    State GetCurrentAnimatorStateInfo(int layer) {
        askedLayer = layer;
        return state;
    }
};

TEST(ExtToolAnimatorTest, YieldAniFinishWaitsForTheNamedStateToPlayThrough) {
    engine::Engine engine;
    engine::GameObject& object = engine.scene().CreateGameObject("Chest");
    auto& animator = object.AddComponent<FakeAnimator>();
    animator.state = {"Open", 0.5f};
    int done = 0;
    animator.StartCoroutine(ExtTool::YieldAniFinish(animator, animator, 2, "Open", [&done] { ++done; }));
    engine.Step(kFrame);
    EXPECT_EQ(animator.askedLayer, 2);
    // The time is past 1 but the state has another name, so the wait must go on. Only "Open" at
    // 1.01 meets both conditions.
    animator.state = {"Idle", 1.5f};
    engine.Step(kFrame);
    EXPECT_EQ(done, 0);
    animator.state = {"Open", 1.01f};
    engine.Step(kFrame);
    EXPECT_EQ(done, 1);
    engine.Step(kFrame);
    EXPECT_EQ(done, 1);
}

TEST(ExtToolCopyTest, DeepCopiesAreIndependent) {
    std::vector<std::vector<int>> source{{1, 2}, {3}};
    auto copy = ExtTool::DeepCopy(source);
    // Changes an inner vector, which would show in the source if just the outer one had been
    // copied.
    copy[0][0] = 9;
    EXPECT_EQ(source[0][0], 1);
}

}  // namespace

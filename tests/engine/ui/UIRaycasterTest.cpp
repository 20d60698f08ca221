/*
 * Checks which graphics lie under a point and in what order they are reported. RaycastAll lists
 * the hits from front to back, the reverse of drawing, and Raycast returns the foremost. Each test
 * builds a scene with the UITestScene helpers and probes chosen points, mostly through the names
 * that HitsAt collects. The outcome depends on sorting, on the raycast flags of graphics and
 * groups, and on each rect as it is placed in the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/ui/UIRaycaster.h"

using namespace engine;

namespace {

class UIRaycasterTest : public ::testing::Test, public uitest::UITestScene {
protected:
    std::vector<std::string> HitsAt(Vector2 p) {
        std::vector<std::string> out;
        for (const RaycastResult& r : UIRaycaster::RaycastAll(scene(), p))
            out.push_back(r.gameObject->Name());
        return out;
    }
};

TEST_F(UIRaycasterTest, HitsComeFrontToBackInReverseDrawOrder) {
    GameObject& high = MakeCanvas("high", 2);  // first in the hierarchy, but drawn over `low`
    GameObject& low = MakeCanvas("low", 1);
    MakeImage("lowBack", low, {500, 500}, {200, 200});
    GameObject& front = MakeImage("lowFront", low, {500, 500}, {100, 100}).gameObject();
    MakeImage("lowFrontChild", front, {50, 50}, {20, 20});
    MakeImage("highTop", high, {600, 600}, {100, 100});

    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"lowFrontChild", "lowFront", "lowBack"}));
    // The point lies outside lowFront, which ends at 550, but inside lowBack (400 to 600) and
    // highTop (550 to 650).
    EXPECT_EQ(HitsAt({580, 580}), (std::vector<std::string>{"highTop", "lowBack"}));
    EXPECT_EQ(HitsAt({420, 420}), std::vector<std::string>{"lowBack"});
    EXPECT_TRUE(HitsAt({10, 10}).empty());
    EXPECT_EQ(UIRaycaster::Raycast(scene(), {580, 580})->Name(), "highTop");
}

TEST_F(UIRaycasterTest, OnlyRaycastTargetsUnderBlockingGroupsAreHit) {
    GameObject& root = MakeCanvas("root");
    MakeImage("back", root, {500, 500}, {400, 400});
    MakeImage("notTarget", root, {500, 500}, {100, 100}).raycastTarget = false;
    MakeText("label", root, {500, 500}, {100, 100}, "labels let hits through by default");
    // It is being disabled that rules this one out, not its zero alpha: the enabled transparent
    // image further down is hit.
    MakeImage("invisibleBlocker", root, {500, 500}, {100, 100}, Color(1, 1, 1, 0)).SetEnabled(false);

    GameObject& passThrough = MakeBox("passThrough", root, {500, 500}, {400, 400});
    AddGroup(passThrough, 1, true, false);
    MakeImage("underPassThrough", passThrough, {200, 200}, {100, 100});
    GameObject& regained = MakeBox("regained", passThrough, {200, 200}, {400, 400});
    // Ignoring the parent groups cancels passThrough's setting, so graphics below this group can
    // be hit again.
    AddGroup(regained, 1, true, true, /*ignoreParentGroups=*/true);
    MakeImage("blocksAgain", regained, {100, 100}, {50, 50});

    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"back"}));
    // blocksAgain is centred at (100, 100) in a box that starts at (300, 300), so it covers 375 to
    // 425 on both axes and misses the first probe at 500.
    EXPECT_EQ(HitsAt({400, 400}), (std::vector<std::string>{"blocksAgain", "back"}));

    // A transparent, enabled graphic is still a target: that is how a full-screen input blocker works.
    MakeImage("blocker", root, {540, 960}, {1080, 1920}, Color(0, 0, 0, 0));
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"blocker", "back"}));
}

TEST_F(UIRaycasterTest, RectIsTestedAsPlacedWithRotationAndScale) {
    GameObject& root = MakeCanvas("root");
    GameObject& pivot = MakeBox("pivot", root, {540, 960}, {10, 10});
    pivot.transform().SetLocalRotationZ(90);
    MakeImage("bar", pivot, {5, 5}, {200, 20});  // 200 wide along the pivot's x: vertical on screen

    // Once turned, the bar covers x 530 to 550 and y 860 to 1060. The first two probes fall just
    // inside its ends, the next two beside it.
    EXPECT_EQ(HitsAt({540, 960 + 90}), std::vector<std::string>{"bar"});
    EXPECT_EQ(HitsAt({540 + 5, 960 - 95}), std::vector<std::string>{"bar"});
    EXPECT_TRUE(HitsAt({540 + 90, 960}).empty()) << "the unrotated extent must not count";
    EXPECT_TRUE(HitsAt({540 + 15, 960}).empty());

    // Halving the parent shrinks the bar's reach to 100 units, y 910 to 1010, so 1050 now misses
    // and 1005 hits.
    pivot.transform().SetLocalScale(0.5f);
    EXPECT_TRUE(HitsAt({540, 960 + 90}).empty());
    EXPECT_EQ(HitsAt({540, 960 + 45}), std::vector<std::string>{"bar"});
}

TEST_F(UIRaycasterTest, NonInteractableGroupStillBlocksButMarksItsHits) {
    GameObject& root = MakeCanvas("root");
    MakeImage("back", root, {500, 500}, {400, 400});
    GameObject& locked = MakeBox("locked", root, {500, 500}, {200, 200});
    AddGroup(locked, 1, /*interactable=*/false, /*blocksRaycasts=*/true);
    MakeImage("lockedButton", locked, {100, 100}, {100, 100});

    const auto hits = UIRaycaster::RaycastAll(scene(), {500, 500});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "lockedButton");
    // The hit is reported and flagged, not dropped, so a locked button still covers what is behind
    // it.
    EXPECT_FALSE(hits[0].interactable);
    EXPECT_TRUE(hits[1].interactable);
    // The probe is at the button's centre, which is the origin of its local space as the pivot is
    // in the middle.
    EXPECT_NEAR(hits[0].localPosition.x, 0, 1e-4);
}

}  // namespace

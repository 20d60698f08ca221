/*
 * Checks how world positions, rectangle layout and sibling order follow from the local values set
 * on a small object tree. Every test builds its own Engine and reads results straight after
 * setting them, without stepping a frame. Positions are compared on x and y with a tolerance,
 * because rotation brings rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(TransformTest, WorldPositionComposesScaleAndRotation) {
    Engine engine;
    GameObject& p = engine.scene().CreateGameObject("p");
    p.transform().SetLocalPosition({100, 0});
    p.transform().SetLocalRotationZ(90);
    p.transform().SetLocalScale(2);
    GameObject& c = engine.scene().CreateGameObject("c", &p);
    c.transform().SetLocalPosition({10, 0});
    // The local (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by
    // the parent's (100, 0), giving (100, 20).
    ExpectNear(c.transform().Position(), {100, 20});
    // Setting a world position runs the same chain backwards: the offset (-100, 0) turned back is
    // (0, 100), and halved it becomes the local (0, 50).
    c.transform().SetPosition({0, 0});
    ExpectNear(c.transform().Position(), {0, 0});
}

TEST(TransformTest, SetParentKeepsOrDropsWorldPosition) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject& a = s.CreateGameObject("a");
    a.transform().SetLocalPosition({50, 50});
    GameObject& b = s.CreateGameObject("b");
    b.transform().SetLocalPosition({10, 10});
    b.SetParent(&a, true);
    ExpectNear(b.transform().Position(), {10, 10});
    // With the world position kept, the local one absorbs the parent's offset: 10 - 50 = -40.
    ExpectNear(b.transform().LocalPosition(), {-40, -40});
    GameObject& c = s.CreateGameObject("c");
    c.transform().SetLocalPosition({10, 10});
    c.SetParent(&a, false);
    // With the local position kept, the object jumps instead: 50 + 10 = 60.
    ExpectNear(c.transform().Position(), {60, 60});
}

TEST(TransformTest, RectTransformAnchorsAndPivot) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject& canvas = s.CreateUIObject("canvas");
    RectTransform& cr = *canvas.rectTransform();
    cr.SetSize({1080, 1920});
    // Half the canvas size, which puts its lower left corner on the world origin, as the corner
    // checks below rely on.
    cr.SetLocalPosition({540, 960});
    GameObject& top = s.CreateUIObject("top", &canvas);
    RectTransform& tr = *top.rectTransform();
    tr.SetAnchors({0.5f, 1}, {0.5f, 1});
    tr.SetPivot({0.5f, 1});
    tr.SetSizeDelta({200, 100});
    tr.SetAnchoredPosition({0, -20});
    // Both anchors sit at the middle of the canvas's top edge, (540, 1920), and the pivot is the
    // object's own top edge. The offset of -20 therefore gives y = 1900, whatever the height.
    ExpectNear(top.transform().Position(), {540, 1900});
    GameObject& fill = s.CreateUIObject("fill", &canvas);
    fill.rectTransform()->Stretch();
    EXPECT_EQ(fill.rectTransform()->Size(), (Vector2{1080, 1920}));
    Vector2 corners[4];
    fill.rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3);
}

TEST(TransformTest, FindAndSiblingOrder) {
    Engine engine;
    Scene& s = engine.scene();
    GameObject& root = s.CreateGameObject("root");
    GameObject& a = s.CreateGameObject("a", &root);
    GameObject& b = s.CreateGameObject("b", &root);
    s.CreateGameObject("deep", &a);
    EXPECT_EQ(s.Find("root/a/deep"), a.FindChild("deep"));
    EXPECT_EQ(root.FindDescendant("deep"), a.GetChild(0));
    EXPECT_EQ(root.FindChild("nope"), nullptr);
    // The order goes from a, b to b, a here, and back to a, b with SetAsFirstSibling.
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &b);
    a.transform().SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &a);
}

}  // namespace

/*
 * Checks how a scene's canvases and graphics become a flat, back-to-front list of draw items, and
 * how that list reaches a renderer. Most tests lay out a small scene with the UITestScene helpers,
 * build the list directly and compare names, placement or colours. The render system test goes the
 * longer way, stepping the engine and reading what the system drew last. Positions are world units
 * on a 1080 by 1920 reference canvas, so (540, 960) is its centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIRenderSystem.h"

using namespace engine;

namespace {

// GoogleTest constructs a new fixture for each test, so each one starts with its own engine and
// scene, and nothing carries over.
class UIDrawListTest : public ::testing::Test, public uitest::UITestScene {
protected:
    std::vector<std::string> Names(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawItem& item : list.items) {
            // An item points at either an image or a text. The cast gives both branches the common
            // type Graphic*; without it the conditional would not compile.
            const Graphic* g = item.image ? static_cast<const Graphic*>(item.image) : item.text;
            out.push_back(g->gameObject().Name());
        }
        return out;
    }
    // Builds anew on each call, so changes made to the scene between two calls show up in the
    // second.
    std::vector<std::string> Drawn() { return Names(UIDrawListBuilder().Build(scene())); }
};

TEST_F(UIDrawListTest, LayersSortByOrderThenHierarchyAndNestedCanvasesFollowTheirSorting) {
    GameObject& a = MakeCanvas("A", 5);
    GameObject& b = MakeCanvas("B", 0);
    GameObject& c = MakeCanvas("C", 5);  // same order as A, later in the hierarchy: after A
    MakeImage("a1", a, {100, 100}, {50, 50});
    GameObject& a2 = MakeImage("a2", a, {200, 100}, {50, 50}).gameObject();
    MakeImage("a2c", a2, {10, 10}, {20, 20});
    // The 99 must have no effect: m1 is expected between a2c and a3, with A's order of 5.
    GameObject& inner = MakeCanvas("inner", 99, &a);  // no overrideSorting: part of A, in place
    MakeImage("m1", inner, {300, 300}, {50, 50});
    MakeImage("a3", a, {300, 100}, {50, 50});
    MakeImage("b1", b, {100, 100}, {50, 50});
    // Overriding lifts this canvas out of B: n1 is drawn last with order 10, although b2 follows
    // it in the hierarchy.
    GameObject& over = MakeCanvas("over", 10, &b, true);
    MakeImage("n1", over, {100, 100}, {50, 50});
    MakeImage("b2", b, {100, 100}, {50, 50});
    MakeImage("c1", c, {100, 100}, {50, 50});

    EXPECT_EQ(Drawn(), (std::vector<std::string>{"b1", "b2", "a1", "a2", "a2c", "m1", "a3", "c1", "n1"}));

    const DrawList list = UIDrawListBuilder().Build(scene());
    std::vector<int> orders;
    for (const DrawItem& i : list.items) orders.push_back(i.canvasOrder);
    // Items carry the order of the canvas they are sorted under, so m1 reports 5 and n1 reports
    // 10.
    EXPECT_EQ(orders, (std::vector<int>{0, 0, 5, 5, 5, 5, 5, 5, 10}));

    // Reordering siblings and sort orders takes effect on the next build.
    a2.SetSiblingIndex(0);
    // B moves from 0 to 7, which puts b1 and b2 after both canvases at 5 but still before the
    // overriding one at 10.
    b.GetComponent<Canvas>()->sortingOrder = 7;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"a2", "a2c", "a1", "m1", "a3", "c1", "b1", "b2", "n1"}));
}

TEST_F(UIDrawListTest, HiddenAndEmptyThingsAreLeftOut) {
    GameObject& root = MakeCanvas("root");
    MakeImage("shown", root, {100, 100}, {50, 50});
    GameObject& off = MakeImage("inactiveParent", root, {100, 100}, {50, 50}).gameObject();
    MakeImage("underInactive", off, {10, 10}, {10, 10});
    // Deactivating the parent also has to hide "underInactive", which is itself still active.
    off.SetActive(false);
    MakeImage("disabled", root, {100, 100}, {50, 50}).SetEnabled(false);
    MakeImage("transparent", root, {100, 100}, {50, 50}, Color(1, 1, 1, 0));
    MakeImage("flat", root, {100, 100}, {50, 0});
    MakeImage("scaledAway", root, {100, 100}, {50, 50}).transform().SetLocalScale(0.f);
    MakeText("emptyLabel", root, {100, 100}, {50, 50}, "");
    MakeText("label", root, {100, 100}, {200, 50}, "Hi");
    // This image has no canvas above it, so there is nothing to draw it on.
    GameObject& loose = scene().CreateUIObject("noCanvas");
    loose.AddComponent<Image>();
    GameObject& hiddenCanvas = MakeCanvas("hiddenCanvas", 3);
    MakeImage("inHiddenCanvas", hiddenCanvas, {100, 100}, {50, 50});
    // Only the canvas component is disabled; its game object stays active, and the image under it
    // must vanish all the same.
    hiddenCanvas.GetComponent<Canvas>()->SetEnabled(false);

    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown", "label"}));
    const DrawList list = UIDrawListBuilder().Build(scene());
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.items[1].text->text, "Hi");
}

TEST_F(UIDrawListTest, ItemsCarryWorldPlacementOfTheirRect) {
    GameObject& root = MakeCanvas("root");
    GameObject& panel = MakeBox("panel", root, {540, 960}, {400, 400});
    panel.transform().SetLocalRotationZ(90);
    panel.transform().SetLocalScale(2.f);
    // The panel is 400 wide, so its centre is at (200, 200) in the space used here and the image
    // is offset by (100, 0).
    MakeImage("img", panel, {300, 200}, {40, 20});  // 100 right of the panel's centre, in its space

    const DrawList list = UIDrawListBuilder().Build(scene());
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_FLOAT_EQ(item.rect.width, 40);
    EXPECT_FLOAT_EQ(item.rect.height, 20);
    // Panel's +x is world +y after the turn, doubled: the image centre lands 200 above the panel centre.
    const Vector2 centre = item.world.Apply(item.rect.center());
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 1160, 1e-3);
    // Half the image's size, (20, 10), becomes (-10, 20) after the quarter turn and (-20, 40)
    // after doubling.
    const Vector2 corner = item.world.Apply({item.rect.xMax(), item.rect.yMax()});
    EXPECT_NEAR(corner.x, 540 - 20, 1e-3);
    EXPECT_NEAR(corner.y, 1160 + 40, 1e-3);
}

struct AlphaCase {
    const char* name;
    float outer, inner;
    bool innerIgnoresParents;
    bool outerEnabled;
    float expected;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture is already a Test, so only the parameter interface is added. TestWithParam would
// bring in a second Test base and make the class ambiguous.
class CanvasGroupAlphaTest : public UIDrawListTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(CanvasGroupAlphaTest, AlphasMultiplyDownUntilAGroupIgnoresItsParents) {
    const AlphaCase& c = GetParam();
    GameObject& root = MakeCanvas("root");
    GameObject& outer = MakeBox("outer", root, {540, 960}, {500, 500});
    // Has no group of its own, so the alpha must pass through it unchanged.
    GameObject& middle = MakeBox("middle", outer, {250, 250}, {500, 500});
    GameObject& inner = MakeBox("inner", middle, {250, 250}, {500, 500});
    AddGroup(outer, c.outer).SetEnabled(c.outerEnabled);
    AddGroup(inner, c.inner, true, true, c.innerIgnoresParents);
    Image& img = MakeImage("img", inner, {250, 250}, {10, 10}, Color(1, 0.5f, 1, 0.8f));

    const DrawList list = UIDrawListBuilder().Build(scene());
    ASSERT_EQ(list.items.size(), 1u);
    // The image's own alpha of 0.8 is multiplied by the groups' result: in the "product" case 0.5
    // * 0.5 = 0.25, so the item gets 0.2.
    EXPECT_NEAR(list.items[0].color.a, 0.8f * c.expected, 1e-5);
    EXPECT_FLOAT_EQ(list.items[0].color.g, 0.5f);
    EXPECT_EQ(img.color.a, 0.8f) << "the graphic's own colour is never changed";
}

// "ignoreParentsUnderZero" guards against pruning too early: a group with alpha 0 can't simply end
// the walk, since a group further down may ignore its parents and be visible again.
INSTANTIATE_TEST_SUITE_P(Table, CanvasGroupAlphaTest,
                         ::testing::Values(AlphaCase{"product", 0.5f, 0.5f, false, true, 0.25f},
                                           AlphaCase{"ignoreParents", 0.5f, 0.4f, true, true, 0.4f},
                                           AlphaCase{"ignoreParentsUnderZero", 0.f, 0.4f, true, true, 0.4f},
                                           AlphaCase{"disabledGroupIgnored", 0.1f, 0.5f, false, false, 0.5f},
                                           AlphaCase{"opaque", 1.f, 1.f, false, true, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIDrawListTest, ZeroGroupAlphaDropsTheSubtreeAndTintMultipliesIn) {
    GameObject& root = MakeCanvas("root");
    GameObject& faded = MakeBox("faded", root, {540, 960}, {500, 500});
    AddGroup(faded, 0);
    MakeImage("gone", faded, {10, 10}, {10, 10});
    Image& tinted = MakeImage("tinted", root, {10, 10}, {10, 10}, Color(0.5f, 1, 1, 1));
    tinted.tint = Color(0.5f, 0.5f, 1, 0.5f);

    const DrawList list = UIDrawListBuilder().Build(scene());
    ASSERT_EQ(list.items.size(), 1u);
    // Colour and tint multiply channel by channel: red 0.5 * 0.5 = 0.25, green 1 * 0.5, blue 1 *
    // 1, alpha 1 * 0.5.
    EXPECT_EQ(list.items[0].color, Color(0.25f, 0.5f, 1, 0.5f));
}

TEST_F(UIDrawListTest, RenderSystemDrawsAfterTheDestroyFlushIntoItsRenderer) {
    GameObject& root = MakeCanvas("root");
    MakeImage("keep", root, {10, 10}, {10, 10});
    GameObject& doomed = MakeImage("doomed", root, {10, 10}, {10, 10}).gameObject();
    // Inside the fixture `engine` names the member inherited from UITestScene, which hides the
    // namespace of that name.
    UIRenderSystem& render = engine.System<UIRenderSystem>();
    render.SetClearColor(Color(0.1f, 0.2f, 0.3f, 1));

    scene().Destroy(&doomed);
    // The object is destroyed before the step and must be gone from the list drawn in that same
    // frame.
    Frames(1);
    EXPECT_EQ(render.DefaultRenderer().framesRendered, 1);
    EXPECT_EQ(render.DefaultRenderer().lastItemCount, 1u);
    EXPECT_EQ(Names(render.LastDrawList()), std::vector<std::string>{"keep"});
    EXPECT_EQ(render.LastDrawList().clearColor, Color(0.1f, 0.2f, 0.3f, 1));

    NullRenderer mine;
    render.SetRenderer(&mine);
    Frames(2);
    EXPECT_EQ(mine.framesRendered, 2);
    // Still 1: while another renderer is set, the default one receives no frames.
    EXPECT_EQ(render.DefaultRenderer().framesRendered, 1);
    // `mine` is a local and dies before the fixture's engine does, so the system must let go of
    // its pointer first.
    render.SetRenderer(nullptr);
}

TEST_F(UIDrawListTest, RootCanvasFillsTheReferenceAndNativeSizeComesFromTheCatalogue) {
    GameObject& root = MakeCanvas("root");
    Vector2 corners[4];
    root.rectTransform()->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector2(0, 0));
    // Corner 0 is the bottom left and corner 2 the one diagonally opposite.
    EXPECT_EQ(corners[2], Vector2(1080, 1920));

    engine.System<SpriteCatalog>().SetNativeSize("Icon", {64, 32});
    Image& known = MakeImage("known", root, {100, 100}, {1, 1});
    known.sprite = "Icon";
    known.rectTransform()->SetAnchors({0, 0}, {1, 1});  // stretched: native size must still be exact
    known.SetNativeSize();
    EXPECT_EQ(known.rectTransform()->Size(), Vector2(64, 32));
    Image& unknown = MakeImage("unknown", root, {100, 100}, {1, 1});
    unknown.sprite = "NoSuchSprite";
    unknown.SetNativeSize();
    // A sprite the catalogue doesn't know gets the fallback size instead of keeping its 1 by 1.
    EXPECT_EQ(unknown.rectTransform()->Size(), SpriteCatalog::kFallbackSize);
}

}  // namespace

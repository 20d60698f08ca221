/*
 * Checks three UI helpers: fitting a sprite into a frame, copying a texture, and running the
 * layouts of a tree at once. Ui() builds rects under a chosen parent, and a recording layout
 * writes its object's name into a list shared through the fixture, which turns the traversal order
 * into something comparable. None of the tests steps the engine, so each result has to be in place
 * when the helper returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Image.h"
#include "foundation/UIExtensions.h"
#include "screens/UIHorizontalLayout.h"

namespace {

// Records the order in which the layouts of a tree ran.
class RecordingLayout : public engine::Behaviour, public engine::ILayoutController {
public:
    // Must be set before the first layout run, because LayOut() dereferences it unchecked.
    std::vector<std::string>* order = nullptr;
    void LayOut() override { order->push_back(gameObject().Name()); }
};

class UIExtensionsTest : public ::testing::Test {
protected:
    // A null parent makes the object a root of the scene.
    engine::GameObject& Ui(const std::string& name, engine::GameObject* parent, engine::Vector2 size = {100, 100}) {
        engine::GameObject& object = engine.scene().CreateUIObject(name, parent);
        object.rectTransform()->SetSize(size);
        return object;
    }
    // Hands each layout the fixture's one list, so entries from different objects end up in a
    // single sequence.
    void Record(engine::GameObject& object) {
        object.AddComponentWith<RecordingLayout>([this](RecordingLayout& layout) { layout.order = &order; });
    }
    // Midpoint of two opposite world corners, which gives the centre regardless of pivot and
    // anchors.
    static engine::Vector2 Centre(const engine::RectTransform& rect) {
        engine::Vector2 corners[4];
        rect.GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    engine::Engine engine;
    std::vector<std::string> order;
};

TEST_F(UIExtensionsTest, FitSpriteIntoCentresTheFittedPictureInItsParent) {
    // Two opposite shapes make each side the limiting one once. In the 50 by 50 frame, 200 by 100
    // shrinks by 4 to 50 by 25, and 100 by 200 to 25 by 50.
    engine.System<engine::SpriteCatalog>().SetNativeSize("wide", {200, 100});
    engine.System<engine::SpriteCatalog>().SetNativeSize("tall", {100, 200});
    engine::GameObject& frame = Ui("Frame", nullptr, {50, 50});
    // Placed far from the parent on purpose: the frame lends its size alone, and the picture must
    // be centred in the icon's parent.
    frame.rectTransform()->SetAnchoredPosition({300, 700});
    engine::GameObject& parent = Ui("Parent", nullptr, {400, 300});
    parent.rectTransform()->SetAnchoredPosition({120, 80});
    struct Case {
        const char* sprite;
        engine::Vector2 size;
    };
    for (const Case& c : {Case{"wide", {50, 25}}, Case{"tall", {25, 50}}}) {
        SCOPED_TRACE(c.sprite);
        engine::GameObject& icon = Ui(std::string("Icon-") + c.sprite, &parent);
        engine::RectTransform& rect = *icon.rectTransform();
        // Stretched over its parent and moved off centre, as a prefab's icon may start.
        rect.Stretch();
        // With spread anchors the rect's size also depends on the parent's size, so the helper has
        // to bring the anchors together for the fitted size to hold.
        rect.SetAnchors({0, 0.2f}, {0.7f, 1});
        rect.SetAnchoredPosition({-35, 60});
        auto& image = icon.AddComponent<engine::Image>();

        UIExtensions::FitSpriteInto(image, c.sprite, *frame.rectTransform());

        EXPECT_EQ(image.sprite, c.sprite);
        EXPECT_FLOAT_EQ(rect.Size().x, c.size.x);
        EXPECT_FLOAT_EQ(rect.Size().y, c.size.y);
        EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, 0}));
        // Compares world centres as well, since a zero anchored position means centred only in
        // combination with the anchors and the pivot.
        const engine::Vector2 centre = Centre(rect);
        const engine::Vector2 parentCentre = Centre(*parent.rectTransform());
        EXPECT_FLOAT_EQ(centre.x, parentCentre.x);
        EXPECT_FLOAT_EQ(centre.y, parentCentre.y);
    }
}

TEST_F(UIExtensionsTest, CopyTextureIsAnIndependentAppliedCopyWithoutMipmaps) {
    engine::Texture2D source(4, 2, engine::TextureFormat::RGB24, true);
    source.name = "Imgs/Item_Coin";
    // Sized from the source's raw data, which covers the smaller mip levels too, not just the 4 by
    // 2 base.
    std::vector<std::uint8_t> pixels(source.GetRawTextureData().size());
    // Steps of 7 give neighbouring bytes different values (1, 8, 15 and so on), so shifted or
    // swapped bytes would be noticed.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + 1);
    ASSERT_TRUE(source.LoadRawTextureData(pixels));
    // Levels of 4x2, 2x1 and 1x1. The count confirms that the source really has mipmaps for the
    // copy to drop.
    ASSERT_EQ(source.mipmapCount(), 3);

    engine::Texture2D copy = UIExtensions::CopyTexture(source);

    EXPECT_EQ(copy.name, "Imgs/Item_Coin");
    EXPECT_EQ(copy.width(), 4);
    EXPECT_EQ(copy.height(), 2);
    EXPECT_EQ(copy.format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(copy.mipmapCount(), 1);
    EXPECT_TRUE(copy.IsApplied());
    // The largest level, byte for byte.
    const std::vector<std::uint8_t> base(pixels.begin(), pixels.begin() + 4 * 2 * 3);
    EXPECT_EQ(std::vector<std::uint8_t>(copy.GetRawTextureData().begin(), copy.GetRawTextureData().end()), base);

    // Overwrites the copy with 9 while the source's first byte is 1; shared storage would show up
    // in the last check.
    std::vector<std::uint8_t> changed(copy.GetRawTextureData().size(), 9);
    ASSERT_TRUE(copy.LoadRawTextureData(changed));
    EXPECT_EQ(source.GetRawTextureData()[0], pixels[0]);
}

TEST_F(UIExtensionsTest, RebuildLayoutsRunsChildrenBeforeParentsAndTheRootLast) {
    engine::GameObject& root = Ui("root", nullptr);
    engine::GameObject& a = Ui("a", &root);
    engine::GameObject& a1 = Ui("a1", &a);
    engine::GameObject& a2 = Ui("a2", &a);
    // A plain object in between still has its rects below it laid out.
    engine::GameObject& plain = engine.scene().CreateGameObject("plain", &root);
    engine::GameObject& p1 = Ui("p1", &plain);
    engine::GameObject& b = Ui("b", &root);
    engine::GameObject& hidden = Ui("hidden", &b);
    engine::GameObject& off = Ui("off", &b);
    for (engine::GameObject* object : {&root, &a, &a1, &a2, &p1, &b, &hidden, &off}) Record(*object);
    // Two ways of being switched off: here the whole object is inactive, below only the layout
    // component is disabled. Neither may appear in the recorded order.
    hidden.SetActive(false);
    off.GetComponent<RecordingLayout>()->SetEnabled(false);

    UIExtensions::RebuildLayouts(*root.rectTransform());

    // Siblings run in the order they were created, each after its own descendants: a1 and a2
    // before a, then p1 through the plain object, then b, and root at the end.
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "a", "p1", "b", "root"}));
}

TEST_F(UIExtensionsTest, RebuildLayoutsLaysOutTheGameRowsAtOnce) {
    engine::GameObject& root = Ui("Goals", nullptr);
    engine::GameObject& row = Ui("Icons", &root);
    // Three icons at a spacing of 150 are centred on the row, so icon i lands at (i - 1) * 150:
    // -150, 0 and 150.
    row.AddComponentWith<UIHorizontalLayout>([](UIHorizontalLayout& r) { r._spacing = 150; });
    std::vector<engine::GameObject*> icons;
    for (const char* name : {"Goal0", "Goal1", "Goal2"}) icons.push_back(&Ui(name, &row));

    UIExtensions::RebuildLayouts(*root.rectTransform());

    EXPECT_FLOAT_EQ(icons[0]->transform().LocalPosition().x, -150);
    EXPECT_FLOAT_EQ(icons[1]->transform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(icons[2]->transform().LocalPosition().x, 150);
}

}  // namespace

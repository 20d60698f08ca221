/*
 * Rasterises the pictures of the shared SpriteCatalogue and judges them by their alpha values,
 * then checks that their natural sizes reach the UI. RegisterNativeSizes copies no picture into
 * the engine's SpriteCatalog, just the sizes that Image::SetNativeSize looks up.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/SpriteCatalogue.h"
#include "engine/ui/Image.h"

namespace engine::sdltest {
namespace {

// Opaque-enough texels of a picture, and whether it has transparent ones too.
struct Coverage {
    // Texels with an alpha between the two limits, such as soft edges, count as neither.
    int solid = 0, clear = 0;
};

Coverage CoverageOf(const PixelImage& img) {
    Coverage c;
    // Four bytes per texel with alpha last, so the walk starts at byte 3.
    for (size_t i = 3; i < img.rgba.size(); i += 4) {
        if (img.rgba[i] > 200) ++c.solid;
        if (img.rgba[i] < 10) ++c.clear;
    }
    return c;
}

TEST(SpriteCatalogueTest, EveryNameDrawsAVisiblePictureAtAnySize) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::Shared();
    const auto names = catalogue.Names();
    // A set drops duplicates, so a repeated name would make it smaller than the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names are unique";
    for (const char* required : {"rounded_square", "coin", "star", "gear", "pause", "play", "lock", "refresh",
                                 "rotate", "close", "check", "magnet", "bomb", "ice", "circle"}) {
        EXPECT_TRUE(catalogue.Contains(required)) << required;
    }
    for (const std::string& name : names) {
        // A square and a tall shape, so the size asked for must be kept even when it does not
        // match the picture's proportions.
        for (const auto& [w, h] : {std::pair{64, 64}, std::pair{30, 90}}) {
            const PixelImage img = catalogue.Rasterise(name, w, h);
            ASSERT_EQ(img.width, w);
            ASSERT_EQ(img.height, h);
            EXPECT_GT(CoverageOf(img).solid + CoverageOf(img).clear / 4, w * h / 20) << name << " is blank";
        }
    }
    // Icons are shapes on a clear background, not filled squares.
    EXPECT_GT(CoverageOf(catalogue.Rasterise("close", 64, 64)).clear, 64 * 64 / 4);
}

TEST(SpriteCatalogueTest, NaturalSizesReachImageSetNativeSize) {
    Engine engine;
    // Has to come before SetNativeSize, which would otherwise find no size for "coin" in this new
    // engine.
    SpriteCatalogue::Shared().RegisterNativeSizes(engine.System<SpriteCatalog>());
    GameObject& go = engine.scene().CreateUIObject("Icon");
    Image& img = go.AddComponent<Image>();
    img.sprite = "coin";
    img.SetNativeSize();
    EXPECT_EQ(go.rectTransform()->Size(), (Vector2{128, 128}));
    // The two lookups treat an unknown name differently: NaturalSize gives nothing, while Info
    // answers with the entry of kFallback.
    EXPECT_FALSE(SpriteCatalogue::Shared().NaturalSize("no_such_sprite"));
    EXPECT_EQ(SpriteCatalogue::Shared().Info("no_such_sprite").naturalSize,
              SpriteCatalogue::Shared().Info(SpriteCatalogue::kFallback).naturalSize);
}

}  // namespace
}  // namespace engine::sdltest

#include <gtest/gtest.h>

#include "engine/sdl/SpriteTextures.h"
#include "tests/sdl/SdlTestSupport.h"

namespace engine::sdltest {
namespace {

constexpr Color kBlue{0.1f, 0.3f, 0.9f, 1};

// A sprite cache on its own software renderer, stepped frame by frame as the renderer would.
class SpriteTexturesTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(_surface);
        _soft.reset(SDL_CreateSoftwareRenderer(_surface.get()));
        ASSERT_TRUE(_soft);
        sprites = std::make_unique<SpriteTextures>(_soft.get(), SpriteCatalogue::Shared(), true);
    }
    void TearDown() override {
        sprites.reset();
        _soft.reset();
        _surface.reset();
        OffscreenTest::TearDown();
    }
    void EndFrame() { sprites->EndFrame(++_frame); }

    std::unique_ptr<SpriteTextures> sprites;

private:
    SurfacePtr _surface;
    RendererPtr _soft;
    uint64_t _frame = 0;
};

TEST_F(SpriteTexturesTest, AFadeKeepsOneTextureAndASteadyAlphaGetsItsOwn) {
    // Every step of a fade used to bake a texture of its own.
    for (int step = 0; step <= 60; ++step) {
        const SDL_Color tint{200, 40, 40, static_cast<Uint8>(255 - step * 4)};
        const SpriteTexture t = sprites->Get("rounded_square", 120, 80, 0.5f, tint);
        ASSERT_TRUE(t.texture);
        EXPECT_TRUE(t.tinted);
        EXPECT_FALSE(t.alphaBaked) << "step " << step;
        EndFrame();
    }
    EXPECT_EQ(sprites->TextureCount(), 1u);
    // A panel that stays translucent is copied without modulation once its alpha has held still.
    SpriteTexture steady;
    for (uint64_t f = 0; f <= SpriteTextures::kSettleFrames; ++f) {
        steady = sprites->Get("rounded_square", 120, 80, 0.5f, {200, 40, 40, 128});
        EndFrame();
    }
    EXPECT_TRUE(steady.alphaBaked);
    EXPECT_FALSE(steady.opaque);
    EXPECT_EQ(sprites->TextureCount(), 2u);
}

TEST_F(SpriteTexturesTest, AScaledSpriteDrawsOnALadderAndSettlesOnItsExactSize) {
    // A ring growing from 40 to 2000 pixels: once a texture per size, now a few stretched ones.
    int growing = 0;
    for (int px = 40; px <= 2000; px += 20) {
        sprites->Get("ring", px, px, 1.f, {255, 255, 255, 255}, true);
        EndFrame();
        ++growing;
    }
    EXPECT_LT(sprites->TextureCount(), 25u) << growing << " sizes";
    EXPECT_LE(sprites->TextureBytes(), SpriteTextures::kByteBudget);
    for (int px : {17, 50, 333, 600}) {
        EXPECT_GE(SpriteTextures::LadderSize(px), px);
        EXPECT_LE(SpriteTextures::LadderSize(px), px * 6 / 5 + 1);
    }
    EXPECT_EQ(SpriteTextures::LadderSize(5000), SpriteTextures::kMaxScaledSide);
    // Held at one size, it is drawn exactly (copied 1:1).
    const size_t before = sprites->TextureCount();
    for (uint64_t f = 0; f <= SpriteTextures::kSettleFrames; ++f) {
        sprites->Get("ring", 301, 301, 1.f, {255, 255, 255, 255}, true);
        EndFrame();
    }
    EXPECT_EQ(sprites->TextureCount(), before + 1);
}

TEST_F(SpriteTexturesTest, TexturesStayUnderTheByteBudget) {
    // A panel resized every frame (a layout animation) makes a new texture each time.
    for (int i = 0; i < 80; ++i) {
        sprites->Get("circle", 300 + i, 300, 1.f, {255, 255, 255, 255});
        EndFrame();
        ASSERT_LE(sprites->TextureBytes(), SpriteTextures::kByteBudget + size_t{500} * 300 * 4) << "frame " << i;
    }
    // The one in use survives, and so does one used every frame.
    const SpriteTexture kept = sprites->Get("circle", 379, 300, 1.f, {255, 255, 255, 255});
    EXPECT_TRUE(kept.texture);
}

TEST_F(SpriteTexturesTest, ColourTweensStopMakingTexturesPastAFewColours) {
    for (int i = 0; i < 100; ++i) {
        const SpriteTexture t =
            sprites->Get("cube", 60, 60, 1.f, {static_cast<Uint8>(i * 2), 100, static_cast<Uint8>(255 - i), 255});
        ASSERT_TRUE(t.texture);
        EndFrame();
    }
    // The colours past the limit share one white drawing, tinted when copied.
    EXPECT_LE(sprites->TextureCount(), static_cast<size_t>(SpriteTextures::kMaxColoursPerSize) + 1);
}

TEST(SpritePainterBandTest, BandsDrawTheSamePixelsAsTheWholePicture) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::Shared();
    for (const char* name : {"coin", "rounded_square", "glow", "lock"}) {
        for (const auto& [w, h] : {std::pair{64, 64}, std::pair{37, 101}}) {
            const PixelImage whole = catalogue.Rasterise(name, w, h);
            std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; y += 13) {
                catalogue.RasteriseRows(name, w, h, y, std::min(13, h - y), &argb[static_cast<size_t>(y) * w], w);
            }
            for (int i = 0; i < w * h; ++i) {
                const uint8_t* p = &whole.rgba[static_cast<size_t>(i) * 4];
                const uint32_t expected = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
                ASSERT_EQ(argb[i], expected) << name << " " << w << "x" << h << " texel " << i;
            }
        }
    }
}

TEST(SpritePainterBandTest, SpritesWithRowsAlikeDrawOneColumnOfTheSamePixels) {
    // Full-screen fills and gradients are drawn as one column repeated along the rows.
    const SpriteCatalogue& catalogue = SpriteCatalogue::Shared();
    for (const char* name : {"white", "gradient_vertical", "fade_vertical"}) {
        ASSERT_TRUE(catalogue.Info(name).rowsAlike) << name;
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{540, 3}, std::pair{5, 200}}) {
            const PixelImage whole = catalogue.Rasterise(name, w, h);
            std::vector<uint32_t> column(static_cast<size_t>(h));
            catalogue.RasteriseRows(name, w, h, 0, h, column.data(), 1, 1);
            for (int y = 0; y < h; ++y) {
                const Color expected = whole.At(w / 2, y);
                const Color got = Color::FromBytes((column[y] >> 16) & 0xFF, (column[y] >> 8) & 0xFF,
                                                   column[y] & 0xFF, column[y] >> 24);
                ASSERT_TRUE(Near(got, expected, 0.01f) && std::fabs(got.a - expected.a) <= 0.01f)
                    << name << " " << w << "x" << h << " row " << y;
            }
        }
    }
}

TEST_F(OffscreenTest, FadingAndSteadyTranslucentSpritesBlendTheSame) {
    Image panel;
    panel.sprite = "rounded_square";
    Add(panel, {540, 960}, {400, 400}, kBlue.WithAlpha(0.5f));
    const Color fading = At(Draw(), {540, 960});
    PixelImage frame;
    for (uint64_t f = 0; f <= SpriteTextures::kSettleFrames + 1; ++f) frame = Draw();
    const Color steady = At(frame, {540, 960});
    EXPECT_TRUE(Near(fading, Color(kBlue.r * 0.5f, kBlue.g * 0.5f, kBlue.b * 0.5f))) << fading.b;
    EXPECT_TRUE(Near(steady, fading, 0.01f)) << steady.b << " " << fading.b;
}

}  // namespace
}  // namespace engine::sdltest

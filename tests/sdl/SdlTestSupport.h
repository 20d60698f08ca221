#pragma once
// Shared pieces of the SDL front-end tests: an SDL runtime with an offscreen renderer and helpers that place
// images and texts in reference space by hand, as the UI's draw-list builder would.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::sdltest {

// 540x960: half the reference canvas, so a reference point (x, y) lands on pixel (x/2, (1920-y)/2).
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        _runtime = SdlRuntime::Start(false);
        ASSERT_TRUE(_runtime);
        renderer = SdlRenderer::Offscreen(540, 960);
        ASSERT_TRUE(renderer);
        list.clearColor = Color::Black();
    }
    void TearDown() override {
        renderer.reset();
        _runtime.reset();
    }

    // An item whose rect is centred on `centre` (reference units), optionally rotated (degrees) and scaled.
    static DrawItem Place(Vector2 centre, Vector2 size, Color color, float degrees = 0, float scale = 1) {
        DrawItem item;
        item.world = Matrix2D::TRS(centre, degrees, {scale, scale});
        item.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
        item.color = color;
        return item;
    }
    void Add(const Image& image, Vector2 centre, Vector2 size, Color color, float degrees = 0) {
        DrawItem item = Place(centre, size, color, degrees);
        item.image = &image;
        list.items.push_back(item);
    }
    void Add(const Text& text, Vector2 centre, Vector2 size, Color color) {
        DrawItem item = Place(centre, size, color);
        item.kind = DrawItem::Kind::Text;
        item.text = &text;
        list.items.push_back(item);
    }
    PixelImage Draw() {
        renderer->Render(list);
        return renderer->ReadFrame();
    }
    // The pixel under a reference-space point.
    static Color At(const PixelImage& frame, Vector2 ref) {
        return frame.At(static_cast<int>(ref.x / 2), static_cast<int>((1920 - ref.y) / 2));
    }

    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;

private:
    std::unique_ptr<SdlRuntime> _runtime;
};

// An offscreen renderer and a font library of the test's own (tests may replace it with one of their own).
class FontsTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        _fonts = std::make_unique<FontLibrary>();
    }
    void TearDown() override {
        _fonts.reset();  // faces close before SDL_ttf stops
        OffscreenTest::TearDown();
    }
    FontLibrary& Fonts() { return *_fonts; }

    std::unique_ptr<FontLibrary> _fonts;
};

inline bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace engine::sdltest

/*
 * Draws small scenes offscreen and checks single pixels of the frame that is read back. A test
 * fills the fixture's draw list with Add or Place, calls Draw, and looks up colours with At, which
 * takes reference coordinates and halves them for the 540x960 target. The list holds pointers to
 * the Image objects, so these must stay alive and in place until the last Draw. Sample points are
 * chosen where a wrong order, size, turn or shape would give another colour.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/PngFile.h"
#include "engine/util/Log.h"
#include "support/TempDir.h"

namespace engine::sdltest {
namespace {

// Pure colours differ by a whole channel, far beyond the 0.03 that Near tolerates.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

using RendererTest = OffscreenTest;

TEST_F(RendererTest, LaterItemsDrawOverEarlierOnesAndCanvasesBySortOrder) {
    Image back, front;
    // The first square covers x from 340 to 740 and the second from 440 to 840, so x = 600 lies in
    // both, 400 in the first alone and 800 in the second alone.
    Add(back, {540, 960}, {400, 400}, kRed);
    Add(front, {640, 960}, {400, 400}, kBlue);
    PixelImage frame = Draw();
    EXPECT_TRUE(Near(At(frame, {400, 960}), kRed));
    EXPECT_TRUE(Near(At(frame, {600, 960}), kBlue));  // the overlap shows the later item
    EXPECT_TRUE(Near(At(frame, {800, 960}), kBlue));
    EXPECT_TRUE(Near(At(frame, {100, 100}), Color::Black()));

    // The first item on a higher canvas draws last although it comes first in the list.
    list.items[0].canvasOrder = 1;
    frame = Draw();
    EXPECT_TRUE(Near(At(frame, {600, 960}), kRed));
}

TEST_F(RendererTest, ColourAlphaBlendsOverWhatIsBelow) {
    list.clearColor = Color::White();
    Image dim;
    Add(dim, {540, 960}, {400, 400}, Color(0, 0, 0, 0.5f));
    const PixelImage frame = Draw();
    // Half of the white remains: 1 * (1 - 0.5) + 0 * 0.5 = 0.5 in each channel.
    EXPECT_TRUE(Near(At(frame, {540, 960}), Color(0.5f, 0.5f, 0.5f), 0.02f));
    EXPECT_TRUE(Near(At(frame, {100, 100}), Color::White()));
}

TEST_F(RendererTest, RotatedAndScaledQuadsCoverTheTurnedArea) {
    Image bar;
    // Turned, the bar covers x from 520 to 560 and y from 560 to 1360. The point (880, 960) would
    // be green if the turn were ignored.
    Add(bar, {540, 960}, {800, 40}, kGreen, 90);  // a horizontal bar turned upright
    // Add takes no scale, so the item is placed by hand and given its image afterwards. It uses
    // the bar's Image with a colour of its own.
    list.items.push_back(Place({200, 300}, {100, 100}, kRed, 0, 2.f));
    list.items.back().image = &bar;
    const PixelImage frame = Draw();
    EXPECT_TRUE(Near(At(frame, {540, 1300}), kGreen));
    EXPECT_TRUE(Near(At(frame, {540, 620}), kGreen));
    EXPECT_TRUE(Near(At(frame, {880, 960}), Color::Black()));
    // Scaled 2x: a 100-unit rect covers 200 units.
    EXPECT_TRUE(Near(At(frame, {290, 390}), kRed));
    // The scaled square ends at x = 300. Without the scale it would end at 250 and miss the point
    // (290, 390).
    EXPECT_TRUE(Near(At(frame, {320, 300}), Color::Black()));
}

TEST_F(RendererTest, LetterboxBarsStayBlackAndNothingDrawsIntoThem) {
    // Replaces the fixture's renderer. At knows nothing of bars, so this test reads pixels
    // directly, with y counted from the top.
    renderer = SdlRenderer::Offscreen(800, 960);  // wider than the canvas: bars left and right
    ASSERT_TRUE(renderer);
    list.clearColor = Color::White();
    Image wide;
    // Spans x from -960 to 2040 in reference units and would reach across both bars if it were not
    // cut off.
    Add(wide, {540, 960}, {3000, 100}, kRed);
    const PixelImage frame = Draw();
    const Letterbox box = renderer->CurrentLetterbox();
    EXPECT_EQ(box.Viewport(), (PixelRect{130, 0, 540, 960}));
    // Black although the clear colour is white: clearing applies to the canvas, not to the bars.
    EXPECT_TRUE(Near(frame.At(50, 10), Color::Black()));
    EXPECT_TRUE(Near(frame.At(50, 480), Color::Black()));  // the red bar stops at the canvas edge
    EXPECT_TRUE(Near(frame.At(140, 480), kRed));
    // A pixel of the canvas away from the red bar shows the clear colour.
    EXPECT_TRUE(Near(frame.At(400, 10), Color::White()));
}

// One way of filling and the quadrants it should paint. The name becomes part of the test's name,
// so it has to be made of letters, digits or underscores.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: 0 is the left for Horizontal but the bottom for Vertical
    // and Radial360, where 2 is the top.
    int origin;
    bool clockwise;
    float amount;
    // Which quadrants of the square are painted: bottom-left, bottom-right, top-left, top-right.
    bool bl, br, tl, tr;
};

class FillTest : public OffscreenTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, PaintsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    Image img;
    img.type = Image::Type::Filled;
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.fillAmount = c.amount;
    Add(img, {540, 960}, {600, 600}, kGreen);
    const PixelImage frame = Draw();
    // The square reaches 300 units from its centre, so 150 is the middle of a quadrant, well away
    // from edges that run through the centre.
    const float d = 150;
    // Comparing with the flag checks both directions: paint where it belongs and none where it
    // does not.
    EXPECT_EQ(Near(At(frame, {540 - d, 960 - d}), kGreen), c.bl) << "bottom-left";
    EXPECT_EQ(Near(At(frame, {540 + d, 960 - d}), kGreen), c.br) << "bottom-right";
    EXPECT_EQ(Near(At(frame, {540 - d, 960 + d}), kGreen), c.tl) << "top-left";
    EXPECT_EQ(Near(At(frame, {540 + d, 960 + d}), kGreen), c.tr) << "top-right";
}

// Radial180 turns about the middle of the bottom edge, so half of it, 90 degrees clockwise from
// the left, paints the left half. Radial90 turns about the bottom-left corner, and its half is the
// part above the diagonal. The bottom-left and top-right samples are aimed at that diagonal, but
// the centres of their pixels fall just below it, so they count as unpainted.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", Image::FillMethod::Horizontal, 0, true, 0.5f, true, false, true,
                 false},
        FillCase{"HorizontalFromRight", Image::FillMethod::Horizontal, 1, true, 0.5f, false, true, false,
                 true},
        FillCase{"VerticalFromBottom", Image::FillMethod::Vertical, 0, true, 0.5f, true, true, false, false},
        FillCase{"VerticalFromTop", Image::FillMethod::Vertical, 1, true, 0.5f, false, false, true, true},
        FillCase{"Empty", Image::FillMethod::Horizontal, 0, true, 0.f, false, false, false, false},
        FillCase{"Full", Image::FillMethod::Radial360, 0, true, 1.f, true, true, true, true},
        // From the bottom, a clockwise hand moves through the left first.
        FillCase{"RadialQuarterClockwise", Image::FillMethod::Radial360, 0, true, 0.25f, true, false, false,
                 false},
        FillCase{"RadialQuarterCounter", Image::FillMethod::Radial360, 0, false, 0.25f, false, true, false,
                 false},
        FillCase{"RadialThreeQuarters", Image::FillMethod::Radial360, 0, true, 0.75f, true, false, true,
                 true},
        FillCase{"RadialFromTopClockwise", Image::FillMethod::Radial360, 2, true, 0.25f, false, false, false,
                 true},
        FillCase{"Radial180HalfFromBottom", Image::FillMethod::Radial180, 0, true, 0.5f, true, false, true,
                 false},
        FillCase{"Radial90HalfFromBottomLeft", Image::FillMethod::Radial90, 0, true, 0.5f, false, false, true,
                 false}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(RendererTest, SpritesAreDrawnFromTheCatalogueAndTinted) {
    Image circle;
    circle.sprite = "circle";
    Add(circle, {540, 960}, {400, 400}, kBlue);
    Image rounded;
    rounded.sprite = "rounded_square";
    // The panel spans x from 90 to 990 and y from 250 to 550. The points below are 2 units inside
    // its corner, a little further in, and at the middle of its top edge.
    Add(rounded, {540, 400}, {900, 300}, kRed);
    const PixelImage frame = Draw();
    EXPECT_TRUE(Near(At(frame, {540, 960}), kBlue));
    EXPECT_TRUE(Near(At(frame, {345, 1155}), Color::Black()));  // the square's corner is outside the circle
    // Nine slices: the long panel keeps small rounded corners instead of stretched ones.
    EXPECT_TRUE(Near(At(frame, {92, 548}), Color::Black()));
    EXPECT_TRUE(Near(At(frame, {120, 540}), kRed));  // stretched corners would not reach here
    EXPECT_TRUE(Near(At(frame, {540, 545}), kRed));
}

TEST_F(RendererTest, SpritesAtManyNewSizesInOneFrameAreAllDrawn) {
    // More new sizes than one frame's drawing budget (a popup scaling in): the late ones borrow a size
    // already drawn instead of vanishing.
    std::vector<Image> circles(12);
    for (int i = 0; i < 12; ++i) {
        circles[i].sprite = "circle";
        // Four columns and three rows, with sizes from 200 to 310 so that no two are alike. The
        // vector has its full length from the start; growing it here would move the images the
        // list points to.
        Add(circles[i], {180.f + (i % 4) * 240.f, 400.f + (i / 4) * 500.f}, {200.f + i * 10, 200.f + i * 10},
            kBlue);
    }
    // The first frame meets the new sizes at once; the second must look just as complete.
    for (int frame = 0; frame < 2; ++frame) {
        const PixelImage shot = Draw();
        for (int i = 0; i < 12; ++i) {
            const Vector2 c{180.f + (i % 4) * 240.f, 400.f + (i / 4) * 500.f};
            EXPECT_TRUE(Near(At(shot, c), kBlue)) << "circle " << i << " in frame " << frame;
            // 0.45 of the size is nine tenths of the radius, which a circle drawn noticeably too
            // small would not reach.
            EXPECT_TRUE(Near(At(shot, c + Vector2{(200.f + i * 10) * 0.45f, 0}), kBlue))
                << "circle " << i << " keeps its size";
        }
    }
}

TEST_F(RendererTest, UnknownSpriteDrawsATintedRoundedSquareAndIsLoggedOnce) {
    std::vector<std::string> lines;
    // Clears the memory of messages logged once, so a mention from an earlier test cannot suppress
    // the one expected here.
    Log::ForgetOnceKeys();
    Log::SetSink([&](LogLevel, const std::string& text) { lines.push_back(text); });
    Image unknown;
    unknown.sprite = "no_such_sprite";
    Add(unknown, {540, 960}, {400, 400}, kRed);
    PixelImage frame = Draw();
    frame = Draw();
    // The sink writes into a local vector and has to be taken out before that goes out of scope.
    Log::SetSink({});
    EXPECT_TRUE(Near(At(frame, {540, 960}), kRed));
    // Two units inside the corner of the 400-unit square: black there shows the rounding of the
    // fallback shape.
    EXPECT_TRUE(Near(At(frame, {342, 1158}), Color::Black()));
    int mentions = 0;
    // The comparison adds 1 for a line with the name and 0 otherwise; two frames were drawn, but
    // one mention is expected.
    for (const auto& l : lines) mentions += l.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST_F(RendererTest, ScreenshotIsThePngOfTheLastFrame) {
    Image img;
    Add(img, {540, 960}, {400, 400}, kRed);
    Draw();
    TempDir dir;
    const auto file = dir.path() / "shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    const auto loaded = PngFile::Load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 540);
    EXPECT_EQ(loaded->height, 960);
    // The centre of the canvas: 540 / 2 and (1920 - 960) / 2.
    EXPECT_TRUE(Near(loaded->At(270, 480), kRed));
    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(renderer->SaveScreenshot(dir.path() / "missing-folder" / "shot.png"));
}

}  // namespace
}  // namespace engine::sdltest

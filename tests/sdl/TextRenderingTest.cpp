/*
 * Checks text in two ways: by drawing labels and measuring the lit pixels, and by laying out
 * strings and reading the resulting segments without drawing. Drawing tests put a label in the
 * list with Add, call Draw, and pass the frame to LitIn or scan it themselves. Positions are given
 * in a 1080 by 1920 reference space with y pointing up, while the frame is half that size with
 * rows running down. Layout tests go through Lay, which keeps its parameters in the fixture
 * between calls.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

namespace engine::sdltest {
namespace {

// Pixels brighter than the black background inside a reference-space rect.
struct Lit {
    int count = 0;
    float cx = 0, cy = 0;  // centroid in reference units
    // Red is measured as red minus green, so white or green ink gives none. Green is the plain
    // channel, so white ink counts there too.
    float maxRed = 0, maxGreen = 0;
};

// Halves the coordinates and flips y. The box from 140, 1000 to 940, 1400 becomes columns 70 to
// 469 and rows 260 to 459.
Lit LitIn(const PixelImage& frame, Rect ref) {
    Lit lit;
    for (int y = static_cast<int>((1920 - ref.yMax()) / 2); y < static_cast<int>((1920 - ref.y) / 2); ++y) {
        for (int x = static_cast<int>(ref.x / 2); x < static_cast<int>(ref.xMax() / 2); ++x) {
            const Color c = frame.At(x, y);
            // Skips the black background and the faintest edge pixels, which would otherwise pull
            // on the count and the centroid.
            if (c.r + c.g + c.b < 0.3f) continue;
            ++lit.count;
            lit.cx += x * 2.f;
            lit.cy += 1920 - y * 2.f;
            lit.maxRed = std::max(lit.maxRed, c.r - c.g);
            lit.maxGreen = std::max(lit.maxGreen, c.g);
        }
    }
    // With nothing lit the centroid stays at 0, 0 instead of being divided by zero, so callers
    // must check the count before they trust it.
    if (lit.count) {
        lit.cx /= lit.count;
        lit.cy /= lit.count;
    }
    return lit;
}

class TextDrawTest : public OffscreenTest {
protected:
    Text label;
    const Vector2 centre{540, 1200};
    const Vector2 size{800, 400};
    Rect Box() const { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }
};

TEST_F(TextDrawTest, TextIsDrawnInsideItsRectOnly) {
    label.text = "Score 1234";
    label.fontSize = 60;
    Add(label, centre, size, Color::White());
    const PixelImage frame = Draw();
    EXPECT_GT(LitIn(frame, Box()).count, 200);
    EXPECT_EQ(LitIn(frame, {0, 0, 1080, centre.y - size.y / 2}).count, 0);
    // Starts 2 units above the box, which is one frame row, so the row touching the edge is left
    // out.
    EXPECT_EQ(LitIn(frame, {0, centre.y + size.y / 2 + 2, 1080, 400}).count, 0);
}

struct AnchorCase {
    TextAnchor anchor;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
};

class TextAnchorTest : public TextDrawTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchorTest, TextSitsInItsAnchorsThirdOfTheRect) {
    label.text = "Hi";
    label.fontSize = 50;
    label.alignment = GetParam().anchor;
    Add(label, centre, size, Color::White());
    const Lit lit = LitIn(Draw(), Box());
    ASSERT_GT(lit.count, 0);
    // A centroid in the middle at x 540 gives 400 / 266.7 = 1.5, so column 1. Rows count down from
    // the top of the box, hence yMax minus the centroid.
    const int column = static_cast<int>((lit.cx - Box().x) / (size.x / 3));
    const int row = static_cast<int>((Box().yMax() - lit.cy) / (size.y / 3));
    EXPECT_EQ(column, GetParam().column);
    EXPECT_EQ(row, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAnchorTest,
    ::testing::Values(AnchorCase{TextAnchor::UpperLeft, 0, 0}, AnchorCase{TextAnchor::UpperCenter, 1, 0},
                      AnchorCase{TextAnchor::UpperRight, 2, 0}, AnchorCase{TextAnchor::MiddleLeft, 0, 1},
                      AnchorCase{TextAnchor::MiddleCenter, 1, 1}, AnchorCase{TextAnchor::MiddleRight, 2, 1},
                      AnchorCase{TextAnchor::LowerLeft, 0, 2}, AnchorCase{TextAnchor::LowerCenter, 1, 2},
                      AnchorCase{TextAnchor::LowerRight, 2, 2}));

TEST_F(TextDrawTest, RichTextColoursAndSizesItsRuns) {
    label.text = "<color=#FF0000>RRR</color> <size=90>G</size>";
    label.fontSize = 40;
    label.alignment = TextAnchor::MiddleLeft;
    Add(label, centre, size, Color(0, 1, 0, 1));
    const PixelImage frame = Draw();
    // MiddleLeft puts the red run at the box's left edge, so this 70-unit strip looks at its first
    // letters and not at the green one further right.
    const Lit left = LitIn(frame, {Box().x, Box().y, 70, size.y});
    EXPECT_GT(left.maxRed, 0.8f);  // the tagged run is red, not the label's green
    EXPECT_LT(left.maxGreen, 0.2f);
    // The larger run reaches higher than the first run's letters.
    const Lit high = LitIn(frame, {Box().x, centre.y + 30, size.x, 60});
    EXPECT_GT(high.maxGreen, 0.8f);
    EXPECT_LT(high.maxRed, 0.2f);
}

TEST_F(TextDrawTest, LabelAlphaFadesTheGlyphs) {
    label.text = "Fade";
    label.fontSize = 80;
    Add(label, centre, size, Color(1, 1, 1, 0.5f));
    const PixelImage frame = Draw();
    float brightest = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) brightest = std::max(brightest, frame.At(x, y).r);
    }
    // Glyph edges are dimmer than their insides, so only the brightest pixel tells the alpha:
    // white at 0.5 over black gives 0.5.
    EXPECT_NEAR(brightest, 0.5f, 0.03f);
}

TEST_F(TextDrawTest, AScaledLabelDrawsAtItsScaledSize) {
    label.text = "Wide label";
    label.fontSize = 40;
    auto litWidth = [&](float scale) {
        // Without this the label from the previous call would still be drawn and could widen the
        // measured span.
        list.items.clear();
        DrawItem item = Place(centre, {500, 100}, Color::White(), 0, scale);
        item.kind = DrawItem::Kind::Text;
        item.text = &label;
        list.items.push_back(item);
        const PixelImage frame = Draw();
        int minX = frame.width, maxX = -1;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.At(x, y).r > 0.5f) minX = std::min(minX, x), maxX = std::max(maxX, x);
            }
        }
        // A blank frame gives a negative width, which the check on the plain width rejects.
        return maxX - minX;
    };
    const int plain = litWidth(1);
    ASSERT_GT(plain, 40);
    // 1.7 snaps the font to a ladder size and stretches the glyphs the rest of the way.
    EXPECT_NEAR(litWidth(1.7f), plain * 1.7f, plain * 0.08f);
    EXPECT_NEAR(litWidth(0.5f), plain * 0.5f, plain * 0.08f);
}

TEST_F(TextDrawTest, ChangingTextEveryFrameKeepsTheCacheBounded) {
    label.fontSize = 40;
    Add(label, centre, size, Color::White());
    // The strings all differ, so a cache that never let go would hold at least one texture for
    // each of the 1500 frames.
    for (int frame = 0; frame < 1500; ++frame) {
        label.text = "Score " + std::to_string(frame);
        renderer->Render(list);
    }
    EXPECT_LT(renderer->CachedTextures(), 400u);
}

TEST_F(TextDrawTest, AFadingLabelKeepsItsTexturesAndFades) {
    // Each step of a fade used to render the string again, and keep it for seconds.
    label.text = "Level complete";
    label.fontSize = 60;
    Add(label, centre, size, Color(0.2f, 1.f, 0.2f, 1));
    const Lit full = LitIn(Draw(), Box());
    const size_t textures = renderer->CachedTextures();
    Lit half;
    for (int step = 1; step <= 60; ++step) {
        // Only the list item's colour changes, not the text. The last step has alpha 1 - 60 / 120
        // = 0.5, and that is the frame left in half.
        list.items[0].color = Color(0.2f, 1.f, 0.2f, 1.f - step / 120.f);
        half = LitIn(Draw(), Box());
    }
    EXPECT_EQ(renderer->CachedTextures(), textures);
    EXPECT_NEAR(half.maxGreen, full.maxGreen * 0.5f, 0.06f);
}

class TextLayoutTest : public FontsTest {
protected:
    TextLayout::Params params;

    // Sets every parameter it names again on each call, but leaves wrap as the test last set it.
    TextLayoutResult Lay(const std::string& text, float boxWidth, int px = 40) {
        params.chain = &Fonts().ChainOf("Default");
        params.boxWidth = boxWidth;
        params.boxHeight = 1000;
        params.alignment = TextAnchor::UpperLeft;
        params.basePixelSize = px;
        return TextLayout::Lay({StyledRun{text, Color::White(), px, false, false}}, params, Fonts());
    }
    // Counts the distinct y values of the segments, so a line without a segment is not counted.
    static int Lines(const TextLayoutResult& r) {
        std::vector<float> ys;
        for (const auto& s : r.segments) {
            if (std::find(ys.begin(), ys.end(), s.y) == ys.end()) ys.push_back(s.y);
        }
        return static_cast<int>(ys.size());
    }
};

TEST_F(TextLayoutTest, WordsWrapAtTheBoxWidthAndNewlinesBreak) {
    const TextLayoutResult one = Lay("one two three four five", 10000);
    EXPECT_EQ(Lines(one), 1);
    // The box is far wider than the text, so this is the natural width, and a box half as wide
    // must force a break.
    const float lineWidth = one.width;
    const TextLayoutResult wrapped = Lay("one two three four five", lineWidth / 2);
    EXPECT_GE(Lines(wrapped), 2);
    for (const auto& s : wrapped.segments) {
        EXPECT_LE(s.x + s.width, lineWidth / 2 + 0.5f) << s.text;
        EXPECT_NE(s.text.front(), ' ') << "a wrapped line starts with its word";
    }
    EXPECT_EQ(Lines(Lay("one\ntwo\n\nthree", 10000)), 3);  // the empty line has no segment but takes room
    EXPECT_GT(Lay("one\ntwo\n\nthree", 10000).height, Lay("one\ntwo\nthree", 10000).height);

    params.wrap = false;
    EXPECT_EQ(Lines(Lay("one two three four five", lineWidth / 2)), 1);
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxBreaksBetweenCodePoints) {
    const std::string word = "ПриветПриветПривет";  // Cyrillic: two bytes per letter
    const TextLayoutResult r = Lay(word, 120);
    EXPECT_GE(Lines(r), 3);
    std::string joined;
    for (const auto& s : r.segments) {
        EXPECT_LE(s.width, 120.5f);
        // In UTF-8 the bytes after the first of a letter have the form 10xxxxxx, so a piece
        // beginning with one was cut inside a letter.
        EXPECT_NE(static_cast<unsigned char>(s.text.front()) & 0xC0, 0x80) << "a piece starts mid-letter";
        joined += s.text;
    }
    // The pieces must add up to the word again: nothing lost at a break and no hyphen put in.
    EXPECT_EQ(joined, word);
}

TEST_F(TextLayoutTest, AccentedLatinAndCyrillicAreSingleGlyphsOfTheFont) {
    // Read as UTF-8, "é" is one glyph about as wide as "e"; read byte by byte it would be two.
    const float e = Lay("e", 1000).width, eAcute = Lay("é", 1000).width;
    EXPECT_NEAR(eAcute, e, e * 0.25f);
    const FontLibrary::Request request{&Fonts().ChainOf("Default"), false, false, "en", 40};
    const int latin = Fonts().FaceFor(request, U'e', TextScript::Latin);
    ASSERT_GE(latin, 0);
    // These are é, ñ, ü, Ж, я and Ё. The Cyrillic ones must come from the very face that draws the
    // Latin e.
    for (uint32_t cp : {0x00E9u, 0x00F1u, 0x00FCu, 0x0416u, 0x044Fu, 0x0401u}) {
        EXPECT_EQ(Fonts().FaceFor(request, cp, TextScripts::ScriptOf(cp)), latin) << std::hex << cp;
        EXPECT_TRUE(Fonts().Provides(latin, 40, cp)) << std::hex << cp;
    }
    // Calls the layout directly because Lay would set the alignment back to UpperLeft. Aligned
    // right, the word must end at 500.
    const TextLayoutResult centred = [&] {
        params.alignment = TextAnchor::UpperRight;
        params.boxWidth = 500;
        params.chain = &Fonts().ChainOf("Default");
        return TextLayout::Lay({StyledRun{"Ёжик", Color::White(), 40, false, false}}, params, Fonts());
    }();
    ASSERT_EQ(centred.segments.size(), 1u);
    EXPECT_NEAR(centred.segments[0].x + centred.segments[0].width, 500, 0.5f);
}

}  // namespace
}  // namespace engine::sdltest

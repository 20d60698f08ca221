// Texts in every script of the game's languages, through the shipped font table and the real fonts: each
// script's font, the fallback along the table, right-to-left Arabic, shaping, line breaking, best fit.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/TextScript.h"
#include "support/LogCapture.h"
#include "support/RenderedInk.h"

namespace engine::sdltest {
namespace {

// This is a key into the font table, not a file. The chain it names leads to the DejaVu and Noto
// files expected below.
constexpr const char* kGameFont = "Font/Alibaba-PuHuiTi-Heavy";

class TextScriptsTest : public FontsTest {
protected:
    // Lays the text out as a single white run. The box is 1000 high and by default 2000 wide, so a
    // short text stays on one line unless a test narrows it.
    TextLayoutResult Lay(const std::string& text, const std::string& language, float boxWidth = 2000,
                         int px = 40, TextAnchor alignment = TextAnchor::UpperLeft,
                         const char* font = kGameFont) {
        TextLayout::Params params;
        params.chain = &Fonts().ChainOf(font);
        params.language = language;
        params.boxWidth = boxWidth;
        params.boxHeight = 1000;
        params.alignment = alignment;
        params.basePixelSize = px;
        return TextLayout::Lay({StyledRun{text, Color::White(), px, false, false}}, params, Fonts());
    }
    static bool EndsWith(const std::string& s, const std::string& end) {
        // The length is compared first, since the subtraction would wrap around for a string
        // shorter than the ending.
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    // Every character of every segment has a glyph in the face the segment is drawn with.
    void ExpectNoMissingGlyphs(const TextLayoutResult& r) {
        for (const LaidOutSegment& seg : r.segments) {
            // The loop has no step of its own: Utf8::Next moves i past the code point it reads.
            for (size_t i = 0; i < seg.text.size();) {
                const char32_t c = Utf8::Next(seg.text, i);
                EXPECT_TRUE(Fonts().Provides(seg.style.face, seg.style.pixelSize, c))
                    << "U+" << std::hex << static_cast<uint32_t>(c) << " in " << seg.text;
            }
        }
    }

};

struct ScriptCase {
    const char* name;
    std::string text;
    std::string language;
    std::string file;
    // A .ttc file holds several faces, so its path alone does not tell which one was chosen. The
    // Japanese, Korean and two Chinese cases share one file and differ only in this index.
    int faceIndex;
};
// GoogleTest finds this by the argument's type and shows the case's name in its messages. It must
// stay in the same namespace as ScriptCase to be found.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptFontTest : public TextScriptsTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptFontTest, EachScriptIsDrawnWithItsOwnFontWithoutMissingGlyphs) {
    const ScriptCase& c = GetParam();
    const TextLayoutResult r = Lay(c.text, c.language);
    // The loop below would check nothing and pass if the text produced no segments.
    ASSERT_FALSE(r.segments.empty());
    for (const LaidOutSegment& seg : r.segments) {
        EXPECT_TRUE(EndsWith(Fonts().Face(seg.style.face).path.string(), c.file))
            << seg.text << " drawn with " << Fonts().Face(seg.style.face).path;
        EXPECT_EQ(Fonts().Face(seg.style.face).index, c.faceIndex) << seg.text;
    }
    ExpectNoMissingGlyphs(r);
    EXPECT_GT(r.width, 40);
}

// The language matters as well as the characters: 每日 is the same pair of code points in both
// Chinese cases, yet zh-Hans must give face 2 and zh-Hant face 3. The case names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, ScriptFontTest,
    ::testing::Values(ScriptCase{"German", "Tägliches Geschenk", "de", "dejavu/DejaVuSans-Bold.ttf", 0},
                      ScriptCase{"Vietnamese", "Quà tặng hằng ngày", "vi", "dejavu/DejaVuSans-Bold.ttf", 0},
                      ScriptCase{"Turkish", "Günlük Hediye ğışİ", "tr", "dejavu/DejaVuSans-Bold.ttf", 0},
                      ScriptCase{"Russian", "Ежедневный подарок", "ru", "dejavu/DejaVuSans-Bold.ttf", 0},
                      ScriptCase{"Thai", "ของขวัญประจำวัน", "th", "noto/NotoSansThai-Bold.ttf", 0},
                      ScriptCase{"Arabic", "هدية يومية", "ar", "noto/NotoSansArabic-Bold.ttf", 0},
                      ScriptCase{"Japanese", "デイリーギフト", "ja", "noto/NotoSansCJK-Bold.ttc", 0},
                      ScriptCase{"Korean", "일일 선물", "ko", "noto/NotoSansCJK-Bold.ttc", 1},
                      ScriptCase{"SimplifiedChinese", "每日礼物", "zh-Hans", "noto/NotoSansCJK-Bold.ttc", 2},
                      ScriptCase{"TraditionalChinese", "每日禮物", "zh-Hant", "noto/NotoSansCJK-Bold.ttc",
                                 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextScriptsTest, ACharacterMissingFromTheLabelsFontComesFromTheNextFontThatHasIt) {
    // An English label naming a language in its own script: the Latin font has no kana.
    const TextLayoutResult r = Lay("Language: 日本語", "en");
    ASSERT_EQ(r.segments.size(), 2u);
    EXPECT_TRUE(EndsWith(Fonts().Face(r.segments[0].style.face).path.string(), "DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(EndsWith(Fonts().Face(r.segments[1].style.face).path.string(), "NotoSansCJK-Bold.ttc"));
    // The segment holds exactly the three ideographs, so the space before them stayed with the
    // Latin part.
    EXPECT_EQ(r.segments[1].text, "日本語");
    ExpectNoMissingGlyphs(r);
}

TEST_F(TextScriptsTest, AMissingFontFileFallsToTheNextFontAndIsLoggedOnce) {
    // Must exist before the texts are laid out, because the warnings it counts come up while the
    // fonts are being looked for.
    LogCapture log;
    // The Latin and Cyrillic entries name files that do not exist, and the entry between them
    // lists no scripts. Both halves of "Hello мир" therefore have to end up in DejaVuSans, whether
    // their own entry stands before it or after it.
    TextFontTable table = TextFontTable::Parse(R"({"Default": [
        {"scripts": ["Latin"], "regular": "truetype/nowhere/NoSuchFont.ttf"},
        {"regular": "truetype/dejavu/DejaVuSans.ttf"},
        {"scripts": ["Cyrillic"], "regular": "/nowhere/NoSuchCyrillic.ttf"}]})");
    _fonts = std::make_unique<FontLibrary>(ORNATH_FONT_DIR, std::move(table));
    // The text and the pixel size change on each pass, 40, 41 and 42, so the fonts are needed
    // afresh each time.
    for (int i = 0; i < 3; ++i) {
        const TextLayoutResult r =
            Lay("Hello мир " + std::to_string(i), "ru", 2000, 40 + i, TextAnchor::UpperLeft, "Default");
        ASSERT_FALSE(r.segments.empty());
        for (const LaidOutSegment& seg : r.segments)
            EXPECT_TRUE(EndsWith(Fonts().Face(seg.style.face).path.string(), "DejaVuSans.ttf"));
    }
    // Two files are missing and three layouts ask for them, so a warning on each attempt would
    // give six.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "one warning per missing file";

    // No font at all: nothing is drawn, nothing crashes.
    _fonts =
        std::make_unique<FontLibrary>(ORNATH_FONT_DIR, TextFontTable::Parse(R"({"Default": "nowhere.ttf"})"));
    EXPECT_TRUE(Lay("Hello", "en", 2000, 40, TextAnchor::UpperLeft, "Default").segments.empty());
}

TEST_F(TextScriptsTest, TheLargeCollectionOpensOnlyWhenATextNeedsItStreamedAtOneSize) {
    // Lists the faces from a .ttc file that have at least one size open now. A face can be known
    // to the library without being open, so the path alone is not enough.
    auto cjkFaces = [&] {
        std::vector<int> faces;
        for (int f = 0; f < static_cast<int>(Fonts().FaceCount()); ++f) {
            if (EndsWith(Fonts().Face(f).path.string(), ".ttc") && Fonts().OpenSizes(f) > 0)
                faces.push_back(f);
        }
        return faces;
    };
    // These two layouts must come before the Japanese ones, or the collection would already be
    // open when the list is checked for being empty.
    Lay("Tägliches Geschenk 123", "en");
    Lay("Ежедневный подарок", "ru");
    EXPECT_TRUE(cjkFaces().empty()) << "Latin and Cyrillic texts never open the CJK collection";
    // Three sizes are asked for in turn, yet only one may be open afterwards, so opening a new
    // size must let go of the one before.
    for (int px : {24, 40, 64}) Lay("デイリーギフト", "ja", 2000, px);
    const std::vector<int> open = cjkFaces();
    // Just one face of the collection may be open. This also makes open[0] below valid.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(Fonts().OpenSizes(open[0]), 1u) << "one size at a time";
    EXPECT_FALSE(Fonts().HoldsFileInMemory(open[0])) << "read from the file, not into memory";
}

TEST_F(TextScriptsTest, ArabicReadsRightToLeftAndItsStartAlignmentIsMirrored) {
    // "Level 5": the number stays a left-to-right island at the left end of the right-to-left line.
    const TextLayoutResult r = Lay("المستوى 5", "ar", 1000, 40, TextAnchor::UpperLeft);
    EXPECT_TRUE(r.rightToLeft);
    ASSERT_EQ(r.segments.size(), 2u);
    // Segments come in the order they stand on the line, left to right. The number is last in the
    // string but first here.
    const LaidOutSegment& left = r.segments[0];
    const LaidOutSegment& right = r.segments[1];
    EXPECT_NE(left.text.find('5'), std::string::npos);
    EXPECT_TRUE(right.style.rightToLeft);
    EXPECT_LT(left.x, right.x);
    // The alignment asked for is UpperLeft. In a right-to-left text that means the start of the
    // line, so the text must end at the box's right edge.
    EXPECT_NEAR(right.x + right.width, 1000, 0.5f) << "a start-aligned label starts at the right";

    // Two Arabic words and a Latin word: the words read from the right, the Latin word stays as it is.
    const TextLayoutResult mixed = Lay("متجر ABC هدية", "ar", 1000);
    // Looks for the word inside a segment rather than for an equal text, since a segment may also
    // carry the spaces around it. A word that is not found fails the test here, and the -1 only
    // lets the lambda return.
    auto xOf = [&](const std::string& word) {
        for (const LaidOutSegment& seg : mixed.segments) {
            if (seg.text.find(word) != std::string::npos) return seg.x;
        }
        ADD_FAILURE() << word << " is not drawn";
        return -1.f;
    };
    // In the string متجر comes first, then ABC, then هدية. Read from the right, the first word has
    // the largest x and the last word the smallest.
    EXPECT_LT(xOf("هدية"), xOf("ABC"));
    EXPECT_LT(xOf("ABC"), xOf("متجر"));

    // An English label in the Arabic UI stays left to right and left-aligned; a text of digits alone
    // reads in the UI's direction.
    const TextLayoutResult english = Lay("Level 5", "ar", 1000, 40, TextAnchor::UpperLeft);
    EXPECT_FALSE(english.rightToLeft);
    EXPECT_NEAR(english.segments[0].x, 0, 0.5f);
    // Digits give a text no direction of their own, so the same "1250" follows the language it is
    // laid out for.
    EXPECT_TRUE(Lay("1250", "ar", 1000).rightToLeft);
    EXPECT_FALSE(Lay("1250", "en", 1000).rightToLeft);
}

TEST_F(TextScriptsTest, ArabicLettersJoinAndThaiMarksStackOnTheirLetters) {
    const FontLibrary::Request request{&Fonts().ChainOf(kGameFont), false, false, "ar", 48};
    const int arabic = Fonts().FaceFor(request, U'ب', TextScript::Arabic);
    TTF_Font* font = Fonts().Get({arabic, 48, TextScript::Arabic, true});
    // SDL_ttf measures with this font next, so the test stops here if it could not be opened.
    ASSERT_NE(font, nullptr);
    int joined = 0, apart = 0, h = 0;
    TTF_SizeUTF8(font, "ببب", &joined, &h);
    TTF_SizeUTF8(font, "ب\u200Cب\u200Cب", &apart, &h);  // the non-joiner keeps each letter on its own
    // Without shaping, both strings would be drawn with the same separate letter forms and the
    // widths would not differ in this way.
    EXPECT_LT(joined, apart) << "joined letters take their narrower connected forms";

    const int thai =
        Fonts().FaceFor({&Fonts().ChainOf(kGameFont), false, false, "th", 48}, U'ก', TextScript::Thai);
    font = Fonts().Get({thai, 48, TextScript::Thai, false});
    ASSERT_NE(font, nullptr);
    int base = 0, marked = 0;
    TTF_SizeUTF8(font, "ก", &base, &h);
    TTF_SizeUTF8(font, "กี่", &marked, &h);  // a vowel and a tone mark above the letter
    // The second string is three code points but takes the width of one letter. One pixel is
    // allowed for rounding.
    EXPECT_NEAR(marked, base, 1) << "the marks sit on the letter instead of beside it";
}

TEST_F(TextScriptsTest, LinesBreakBetweenIdeographsAndNeverInsideALetter) {
    // A full-width character at size 40 takes about 40 units, so a line of 300 holds about seven
    // of them and the text has to break.
    const TextLayoutResult ja = Lay("今日のギフトを受け取ってください。ありがとう。", "ja", 300);
    EXPECT_GE(ja.lines, 2);
    // Breaking between ideographs is not counted as breaking a word, so the flag stays off
    // although the text has no spaces.
    EXPECT_FALSE(ja.wordsBroken) << "Japanese breaks between its characters as a matter of course";
    for (const LaidOutSegment& seg : ja.segments) {
        EXPECT_LE(seg.x + seg.width, 300.5f);
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the line begins with the full stop.
        EXPECT_NE(seg.text.rfind("。", 0), 0u) << "a line never starts with a full stop";
    }

    // A Thai phrase has no spaces: when it must break, each part keeps its letters' marks.
    const TextLayoutResult th = Lay("ของขวัญประจำวันที่น่าตื่นเต้น", "th", 150);
    EXPECT_GE(th.lines, 2);
    for (const LaidOutSegment& seg : th.segments) {
        // Utf8::Next moves the index it is given, so it needs a variable even though only the
        // first code point is read.
        size_t i = 0;
        EXPECT_FALSE(TextScripts::IsAttached(Utf8::Next(seg.text, i))) << seg.text << " starts with a mark";
        EXPECT_LE(seg.x + seg.width, 150.5f);
    }
}

class BestFitTest : public TextScriptsTest {
protected:
    void SetUp() override {
        // The base must run first: the cache is built on the font library, which has to exist by
        // then.
        TextScriptsTest::SetUp();
        layouts = std::make_unique<TextLayoutCache>(Fonts());
    }
    void TearDown() override {
        // Released before the base tears down the fonts that the cache was built on.
        layouts.reset();
        TextScriptsTest::TearDown();
    }
    // Fills in the shared label and returns what the layout cache holds for it, not a copy, so the
    // result is to be used while layouts is alive. The rect starts at 0, 0, which lets
    // ExpectInside compare positions with 0 and the rect's size.
    const FittedText& Fit(const std::string& s, Vector2 rect, bool wrap, const std::string& language = "de",
                          TextAnchor alignment = TextAnchor::MiddleCenter, int size = 40) {
        label.text = s;
        label.font = kGameFont;
        label.fontSize = size;
        label.wrap = wrap;
        label.alignment = alignment;
        return *TextRenderer::Place(*layouts, label, {0, 0, rect.x, rect.y}, 1, false, language).fitted;
    }
    // What the segments draw lies inside the rect: their advances, and their rendered ink.
    void ExpectInside(const TextLayoutResult& r, Vector2 rect) {
        for (const LaidOutSegment& seg : r.segments) {
            EXPECT_GE(seg.x, -0.5f) << seg.text;
            EXPECT_LE(seg.x + seg.width, rect.x + 0.5f) << seg.text;
            // The advances checked above say nothing about height, and a glyph's ink can reach
            // beyond its advance, so the drawn pixels are checked as well. A segment without ink,
            // such as a lone space, has nothing more to check.
            const std::optional<Rect> ink = RenderedInk(Fonts(), seg);
            if (!ink) continue;
            EXPECT_GE(ink->x, -1.f) << seg.text;
            EXPECT_LE(ink->xMax(), rect.x + 1.f) << seg.text;
            EXPECT_GE(ink->y, -1.f) << seg.text;
            EXPECT_LE(ink->yMax(), rect.y + 1.f) << seg.text;
        }
    }
    Text label;
    std::unique_ptr<TextLayoutCache> layouts;
};

TEST_F(BestFitTest, ALongTranslationShrinksOrWrapsInsideItsBoxAndAShortOneIsLeftAlone) {
    // The main menu's side button: 300 by 120 at size 40.
    const FittedText& shrunk = Fit("Tägliches Geschenk", {300, 120}, false);
    EXPECT_LT(shrunk.fitting.fontSize, 40);
    // The lower bound is half the label's size, the same floor that the ellipsis test below
    // reaches with 20 for a label of 40.
    EXPECT_GE(shrunk.fitting.fontSize, 20);
    EXPECT_EQ(shrunk.layout.lines, 1);
    EXPECT_FALSE(shrunk.layout.truncated);
    ExpectInside(shrunk.layout, {300, 120});

    const FittedText& wrapped = Fit("Tägliches Geschenk", {300, 120}, true);
    EXPECT_EQ(wrapped.fitting.fontSize, 40) << "a label that may wrap keeps its size when two lines fit";
    EXPECT_EQ(wrapped.layout.lines, 2);
    ExpectInside(wrapped.layout, {300, 120});

    const FittedText& plain = Fit("Shop", {300, 120}, false);
    // A text that fits keeps its size of 40 and has both flags off.
    EXPECT_EQ(plain.fitting, (TextFitting{40, false, false}));

    for (const char* s : {"Ежедневный подарок", "هدية يومية رائعة جدا", "ของขวัญประจำวันที่น่าตื่นเต้น",
                          "デイリーギフトを受け取る"}) {
        // The language is passed as it is for every text, whatever its script, so staying inside
        // the box must not depend on the two matching.
        ExpectInside(Fit(s, {300, 120}, false, "ru").layout, {300, 120});
        ExpectInside(Fit(s, {300, 120}, true, "ar", TextAnchor::MiddleLeft).layout, {300, 120});
    }
}

TEST_F(BestFitTest, ScriptsWithTallFacesAreFittedToTheirLettersNotToTheirFaces) {
    // A button title 600 by 80 at size 56: Arabic's face is twice as tall as its letters.
    for (const auto& [s, language] :
         {std::pair{"متابعة", "ar"}, std::pair{"เล่นต่อ", "th"}, std::pair{"続ける", "ja"}}) {
        const FittedText& fitted = Fit(s, {600, 80}, false, language, TextAnchor::MiddleCenter, 56);
        // From 56 down to 45 is a loss of about a fifth, which is all the shrinking allowed here.
        EXPECT_GE(fitted.fitting.fontSize, 45) << s << " shrank for room its letters do not use";
        ExpectInside(fitted.layout, {600, 80});
    }
}

TEST_F(BestFitTest, WhatCannotFitEvenAtTheFloorEndsInAnEllipsisAtALetterBoundary) {
    const FittedText& cut = Fit("Herzlichen Glückwunsch zum gewonnenen Level", {200, 50}, false);
    // The first flag is the fitting's decision to cut, the second the layout's report that it did
    // cut. Both must be set.
    EXPECT_TRUE(cut.fitting.truncate);
    EXPECT_TRUE(cut.layout.truncated);
    EXPECT_EQ(cut.fitting.fontSize, 20);
    // Taking back() of an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(cut.layout.segments.empty());
    EXPECT_TRUE(EndsWith(cut.layout.segments.back().text, "…"));
    ExpectInside(cut.layout, {200, 50});
}

TEST_F(BestFitTest, ALabelIsLaidOutOnceWhileItStaysTheSame) {
    const FittedText* first = &Fit("Tägliches Geschenk", {300, 120}, false);
    const FittedText* again = &Fit("Tägliches Geschenk", {300, 120}, false);
    // Comparing addresses shows that the same cached entry came back. Fit assigns all of the
    // label's fields again, so the cache must go by their values and not by whether they were
    // written.
    EXPECT_EQ(first, again);
    EXPECT_EQ(layouts->Cached(), 1u);
    Fit("Tägliches Geschenk", {300, 120}, false, "ja");
    EXPECT_EQ(layouts->Cached(), 2u) << "the language is part of a layout";
}

TEST_F(BestFitTest, ABestFitLabelLightsNoPixelOutsideItsRect) {
    Text text;
    text.text = "Herzlichen Glückwunsch! Level geschafft";
    text.font = kGameFont;
    text.fontSize = 90;
    text.wrap = false;
    // In reference units, so the rect covers x from 290 to 790 and y from 905 to 1015. One line at
    // size 90 is too wide for that unless it is shrunk.
    const Vector2 centre{540, 960}, size{500, 110};
    Add(text, centre, size, Color::White());
    const PixelImage frame = Draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.At(x, y).r < 0.3f) continue;
            // Turns a frame pixel back into reference units: twice the column, and 1920 minus
            // twice the row because rows run down. The margin of 2 below is therefore one frame
            // pixel.
            const float rx = x * 2.f, ry = 1920 - y * 2.f;
            const bool in =
                std::fabs(rx - centre.x) <= size.x / 2 + 2 && std::fabs(ry - centre.y) <= size.y / 2 + 2;
            (in ? inside : outside) += 1;
        }
    }
    // Without this the test would also pass on a frame with no text at all.
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

// Not a check: with ORNATH_TEXT_SHOTS=DIR, draws a label in every script into DIR/scripts.png to look at.
TEST_F(TextScriptsTest, PictureOfEveryScript) {
    const char* dir = std::getenv("ORNATH_TEXT_SHOTS");
    if (!dir) GTEST_SKIP() << "set ORNATH_TEXT_SHOTS to a folder to get the picture";
    // Uses a renderer of its own with one pixel per reference unit, twice the resolution of the
    // fixture's frames in each direction.
    std::unique_ptr<SdlRenderer> big = SdlRenderer::Offscreen(1080, 1920);
    ASSERT_TRUE(big);
    const std::pair<std::string, std::string> lines[] = {
        {"Tägliches Geschenk — Glücksrad", "de"},
        {"Ежедневный подарок", "ru"},
        {"Quà tặng hằng ngày", "vi"},
        {"ของขวัญประจำวัน ที่น่าตื่นเต้น", "th"},
        {"هدية يومية — المستوى 5", "ar"},
        {"デイリーギフト・ルーレット", "ja"},
        {"每日礼物 幸运转盘", "zh-Hans"},
        {"每日禮物 幸運轉盤", "zh-Hant"},
        {"일일 선물 행운의 룰렛", "ko"},
        {"English • 日本語 • ไทย • العربية • 한국어", "en"},
    };
    // List items point at their graphics, so the labels and panels must live until Render has run.
    // Holding them by unique_ptr also keeps their addresses fixed when the vectors grow.
    std::vector<std::unique_ptr<Text>> texts;
    std::vector<std::unique_ptr<Image>> frames;
    list.items.clear();
    // Ten rows 175 apart run from 1800 down to 225, so the lowest panel, 140 high, still ends at
    // 155 and stays in the picture.
    float y = 1800;
    for (const auto& [s, language] : lines) {
        auto box = std::make_unique<Image>();
        // Added before its label so that the text is drawn over the panel. The label's rect is 20
        // units narrower, which leaves a margin of 10 at each side.
        Add(*box, {540, y}, {900, 140}, Color(0.2f, 0.25f, 0.4f, 1));
        auto t = std::make_unique<Text>();
        t->text = s;
        t->font = kGameFont;
        t->fontSize = 64;
        t->wrap = false;
        t->alignment = TextAnchor::MiddleLeft;
        t->language = language;
        Add(*t, {540, y}, {880, 130}, Color::White());
        texts.push_back(std::move(t));
        frames.push_back(std::move(box));
        y -= 175;
    }
    big->Render(list);
    EXPECT_TRUE(big->SaveScreenshot(std::filesystem::path(dir) / "scripts.png"));

    // The shaped scripts close up: joined Arabic letters, Thai marks on their letters.
    list.items.clear();
    const std::pair<std::string, std::string> close[] = {
        {"العربية متجر", "ar"}, {"المستوى 12", "ar"}, {"ที่น่าตื่นเต้น", "th"}, {"กำลังโหลด", "th"}};
    // Four rows 440 apart end at 330. Each label is 400 high, so the rows stay 40 apart and the
    // last one ends at 130.
    y = 1650;
    for (const auto& [s, language] : close) {
        // The labels from the first picture stay in the vector but are no longer in the list, so
        // they are not drawn again.
        texts.push_back(std::make_unique<Text>());
        Text& t = *texts.back();
        t.text = s;
        t.font = kGameFont;
        t.fontSize = 160;
        t.language = language;
        t.alignment = TextAnchor::MiddleLeft;
        Add(t, {540, y}, {1000, 400}, Color::White());
        y -= 440;
    }
    big->Render(list);
    EXPECT_TRUE(big->SaveScreenshot(std::filesystem::path(dir) / "scripts-close.png"));
}

}  // namespace
}  // namespace engine::sdltest

/*
 * Tests how TextFit picks a font size, wrapping and cut-off for a label in a given box. Real fonts
 * are replaced by a measurer with fixed proportions, so expected sizes can be worked out by hand.
 * The table covers the order of the choices, and the separate tests cover labels without best fit,
 * the smallest size allowed and the number of measurements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/TextFit.h"

namespace engine {
namespace {

// Every character is half the size wide and a line is 1.2 sizes tall; lines wrap at spaces only, and a word
// wider than the box is reported as broken.
class FixedAdvanceMeasurer final : public ITextMeasurer {
public:
    // Takes size and wrapping from the arguments and ignores the label's own, so one label can be
    // measured at many sizes.
    TextExtent Measure(const Text& text, int fontSize, float boxWidth, bool wrap) override {
        ++calls;
        const float advance = fontSize * 0.5f;
        TextExtent e;
        std::vector<float> lines{0};
        size_t start = 0;
        // Runs once even for empty text, which counts as one empty word; after the last word start
        // is one past the length, which ends the loop.
        while (start <= text.text.size()) {
            size_t end = text.text.find(' ', start);
            if (end == std::string::npos) end = text.text.size();
            const float word = static_cast<float>(end - start) * advance;
            float& line = lines.back();
            // The check for line > 0 keeps an overlong first word on its line instead of leaving
            // an empty line above it.
            if (wrap && line > 0 && line + advance + word > boxWidth) {
                lines.push_back(word);
            } else {
                line += (line > 0 ? advance : 0) + word;
            }
            if (wrap && word > boxWidth) e.wordsBroken = true;
            start = end + 1;
        }
        e.width = *std::max_element(lines.begin(), lines.end());
        e.height = static_cast<float>(lines.size()) * fontSize * 1.2f;
        if (e.wordsBroken) e.width = std::min(e.width, boxWidth);
        return e;
    }
    int calls = 0;
};

std::unique_ptr<Text> Label(std::string s, int size, bool wrap) {
    auto t = std::make_unique<Text>();
    t->text = std::move(s);
    t->fontSize = size;
    t->wrap = wrap;
    return t;
}

struct FitCase {
    const char* name;
    std::string text;
    bool wrap;
    Vector2 box;
    TextFitting expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFitRuleTest : public ::testing::TestWithParam<FitCase> {};

// WrapsBelowTheFloorOfOneLine shows the order: one line at the floor of 20 needs 180 of 150, so
// the text wraps; two lines at 33 are 79.2 high in a box of 80, and 34 would need 81.6.
TEST_P(TextFitRuleTest, ShrinksThenWrapsThenCutsOff) {
    const FitCase& c = GetParam();
    FixedAdvanceMeasurer m;
    auto owned = Label(c.text, 40, c.wrap);
    const Text& label = *owned;
    const TextFitting fit = TextFit::Fit(label, 40, TextFit::MinSizeOf(label), c.box, m);
    EXPECT_EQ(fit, c.expected) << fit.fontSize << (fit.wrap ? " wrapped" : "")
                               << (fit.truncate ? " cut" : "");
    // Whatever it chose fits, unless it had to cut the text off.
    if (!fit.truncate && c.box.x > 0) {
        const TextExtent e = m.Measure(label, fit.fontSize, c.box.x, fit.wrap);
        EXPECT_LE(e.width, c.box.x + 0.5f);
        EXPECT_LE(e.height, c.box.y + 0.5f);
    }
}

// 18 characters: 360 wide on one line at 40, 180 at 20 (the floor).
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitRuleTest,
    ::testing::Values(
        FitCase{"FitsAsItIs", "Daily Gift", false, {300, 60}, {40, false, false}},
        FitCase{
            "WrapsAsItAlwaysDidWhenTheLinesFit", "Tagliches Geschenk", true, {300, 100}, {40, true, false}},
        FitCase{"ShrinksOnOneLine", "Tagliches Geschenk", false, {300, 60}, {33, false, false}},
        FitCase{"ShrinksOnOneLineBeforeWrapping", "Tagliches Geschenk", true, {300, 60}, {33, false, false}},
        FitCase{"WrapsBelowTheFloorOfOneLine", "Tagliches Geschenk", true, {150, 80}, {33, true, false}},
        FitCase{"SplitsAWordOnlyAtTheFloor", "Geschenkgeschenk", true, {100, 200}, {20, true, false}},
        FitCase{"CutsOffWhatCannotFit", "Tagliches Geschenk", false, {100, 60}, {20, false, true}},
        FitCase{"AnEmptyBoxIsLeftAlone", "Tagliches Geschenk", false, {0, 0}, {40, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFitTest, ALabelWithoutBestFitKeepsItsSizeAndWrapping) {
    FixedAdvanceMeasurer m;
    auto owned = Label("Tagliches Geschenk", 40, false);
    Text& label = *owned;
    label.resizeTextForBestFit = false;
    // The text would need 360 of 100, yet nothing is shrunk or cut, and the answer comes without a
    // single measurement.
    EXPECT_EQ(TextFit::Fit(label, 40, 20, {100, 40}, m), (TextFitting{40, false, false}));
    EXPECT_EQ(m.calls, 0);
}

TEST(TextFitTest, TheFloorIsHalfTheSizeUnlessTheLabelSetsOne) {
    auto owned = Label("x", 41, false);
    Text& label = *owned;
    // Half of 41 is 20.5, which rounds up.
    EXPECT_EQ(TextFit::MinSizeOf(label), 21);
    label.resizeTextMinSize = 30;
    EXPECT_EQ(TextFit::MinSizeOf(label), 30);
    label.resizeTextMinSize = 90;  // never above the size itself
    EXPECT_EQ(TextFit::MinSizeOf(label), 41);
    label.fontSize = 0;
    // The minimum of 90 is capped at the size, but a size of 0 still gives 1.
    EXPECT_EQ(TextFit::MinSizeOf(label), 1);
}

TEST(TextFitTest, FindsTheSizeInAFewMeasures) {
    FixedAdvanceMeasurer m;
    auto owned = Label(std::string(60, 'x'), 200, false);
    const Text& label = *owned;
    // 60 characters take 30 times the size: 106 gives 3180 and 107 gives 3210, just over 3200.
    // Walking down from 200 one size at a time would take 95 measurements, so the limit below
    // demands a faster search.
    const TextFitting fit = TextFit::Fit(label, 200, 100, {3200, 400}, m);
    EXPECT_EQ(fit.fontSize, 106);
    EXPECT_LT(m.calls, 12);
}

}  // namespace
}  // namespace engine

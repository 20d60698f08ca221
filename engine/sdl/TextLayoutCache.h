#pragma once
// The layouts of the labels on screen, kept between frames: a label is measured and laid out again only
// when its text, size, box, style or language changes (a large font switching sizes costs a fraction of a
// millisecond per word). Applies best fit (TextFit) with the real fonts, as the measurer it asks.
// Layouts unused for a while are dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

struct FittedText {
    TextFitting fitting;
    TextLayoutResult
        layout;  // segment colours are the label's at the time it was laid out: recolour per frame
};

class TextLayoutCache final : public ITextMeasurer {
public:
    explicit TextLayoutCache(FontLibrary& fonts) : _fonts(fonts) {}

    // The label laid out in a box of `boxPixels` at `basePixelSize` (its font size in output pixels);
    // `uiLanguage`: the UI's language tag, for a label that names none. The reference stays valid until the
    // next call.
    const FittedText& Layout(const Text& text, Vector2 boxPixels, int basePixelSize,
                             std::string_view uiLanguage);

    // ITextMeasurer, in output pixels, in the context of the Layout call being made.
    TextExtent Measure(const Text& text, int fontSize, float boxWidth, bool wrap) override;

    // The runs a Text stands for: its rich-text markup parsed (when richText is on), sizes in font pixels.
    static std::vector<StyledRun> RunsOf(const Text& text, Color color, float fontPixelsPerUnit);

    void EndFrame(uint64_t frame);
    size_t Cached() const { return _layouts.size(); }
    FontLibrary& Fonts() { return _fonts; }

private:
    struct Entry {
        FittedText fitted;
        uint64_t lastUsed = 0;
    };
    TextLayoutResult LayAt(const Text& text, int pixelSize, float boxWidth, float boxHeight, bool wrap,
                           bool truncate);

    FontLibrary& _fonts;
    std::unordered_map<std::string, Entry> _layouts;
    uint64_t _frame = 0;
    // The Layout call in progress.
    int _basePixelSize = 0;
    std::string _language;
};

}  // namespace engine

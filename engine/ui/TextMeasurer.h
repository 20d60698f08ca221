#pragma once
// How big a label's text comes out at a given size: what best fit (TextFit) asks, answered by whoever lays
// texts out with real fonts (the SDL renderer). Keeps the fitting rule free of any font library.
#include "engine/ui/Text.h"

namespace engine {

struct TextExtent {
    float width = 0, height = 0;  // of the laid-out block
    bool wordsBroken = false;     // a word was wider than the box and had to be split between letters
};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // The label's text laid out with `fontSize` in place of its own size (rich-text sizes scale with it), in
    // a box `boxWidth` wide; with `wrap` lines wrap at the box width, otherwise only at line breaks. Sizes
    // and widths are in the caller's units.
    virtual TextExtent Measure(const Text& text, int fontSize, float boxWidth, bool wrap) = 0;
};

}  // namespace engine

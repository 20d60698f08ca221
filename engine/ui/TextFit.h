#pragma once
// The best-fit rule of a label (see Text): the size, wrapping and cut-off its text is drawn with so that it
// stays inside its rect. Pure: the measuring is the caller's (ITextMeasurer), in the caller's units.
#include "engine/core/Math.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

struct TextFitting {
    int fontSize = 0;
    bool wrap = false;
    bool truncate = false;  // not even the floor fits: the text ends in an ellipsis where the box ends
    bool operator==(const TextFitting&) const = default;
};

class TextFit {
public:
    // The floor of a label's best fit in its own units: its resizeTextMinSize, or half its size when unset
    // (never more than the size itself, never below 1).
    static int MinSizeOf(const Text& text);

    // `maxSize` and `minSize` are the label's size and floor in the measurer's units; `box` its rect in them.
    // A label without best fit, or with an empty rect, keeps its size and wrapping. Otherwise, in order:
    // its own size as it is; the largest size down to the floor on one line; the largest size down to the
    // floor wrapped (when the label wraps), no word split; the floor wrapped with words split between
    // letters; the floor cut off with an ellipsis.
    static TextFitting Fit(const Text& text, int maxSize, int minSize, Vector2 box, ITextMeasurer& measurer);
};

}  // namespace engine

#pragma once
// A label. Supports the rich-text subset <color=#RRGGBB[AA]>, <size=N>, <b>, <i> (see RichText.h).
//
// Best fit (on by default, so a translation longer than the English never spills out of its box): a text
// too big for its rect is drawn smaller, down to `resizeTextMinSize`; where that is not enough it wraps (if
// `wrap` allows) at the largest size that then fits; and where even the smallest size does not fit, it ends
// in an ellipsis at a letter boundary. The rule is TextFit's; the renderer measures.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;              // UTF-8
    std::string font = "Default";  // a font resource name; the renderer maps names to installed fonts
    int fontSize = 40;             // reference-canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;  // wrap at the rect's width; otherwise overflow
    float lineSpacing = 1.f;
    bool resizeTextForBestFit = true;
    int resizeTextMinSize = 0;  // the floor of best fit; 0: half the font size
    // The text's own language tag ("ja", "zh-Hant", "ar") where it differs from the UI's, as a language's
    // name in a language list does: it picks the regional glyph forms and the reading direction. "": the
    // UI's.
    std::string language;
};

}  // namespace engine

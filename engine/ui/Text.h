#pragma once
// A label. Supports the rich-text subset <color=#RRGGBB[AA]>, <size=N>, <b>, <i> (see RichText.h).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;               // UTF-8
    std::string font = "Default";   // a font resource name; the renderer maps names to installed fonts
    int fontSize = 40;              // reference-canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;               // wrap at the rect's width; otherwise overflow
    float lineSpacing = 1.f;
};

}  // namespace engine

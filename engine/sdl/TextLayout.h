#pragma once
// Lays styled runs out in a box: words wrap greedily at the box width (a word wider than the box breaks
// between characters), '\n' starts a new line, lines align per TextAnchor. Everything is in font pixels
// measured with SDL_ttf, from the box's top-left corner, y down.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Text.h"

namespace engine {

struct StyledRun {
    std::string text;  // UTF-8
    Color color;
    int pixelSize = 40;
    bool bold = false;
    bool italic = false;
};

struct LaidOutSegment {
    std::string text;
    FontStyle style;
    Color color;
    float x = 0, y = 0;  // top-left of the rendered string
    float width = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutSegment> segments;
    float width = 0, height = 0;  // of the text block
};

class TextLayout {
public:
    struct Params {
        FontFamily family = FontFamily::Sans;
        float boxWidth = 0, boxHeight = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = true;
        float lineSpacing = 1;
        int basePixelSize = 40;  // the height of an empty line
    };

    static TextLayoutResult Lay(const std::vector<StyledRun>& runs, const Params& params, FontLibrary& fonts);
};

}  // namespace engine

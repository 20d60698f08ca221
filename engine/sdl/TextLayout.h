#pragma once
// Lays styled runs out in a box, in font pixels from the box's top-left corner, y down, measured with
// SDL_ttf:
// - the text is cut into items of one face, script and direction (TextLayoutItems): characters missing from
//   the label's font come from the next font of its chain, Arabic is shaped right to left, Thai is shaped;
// - lines wrap at spaces, and between the characters of Chinese and Japanese (not before closing
//   punctuation); a word wider than the box breaks between letters, never inside one (a letter keeps its
//   marks); '\n' starts a new line;
// - each line is put in reading order (right-to-left stretches reversed) and aligned per TextAnchor; in a
//   right-to-left paragraph a left (start) alignment becomes a right one;
// - with `truncate`, lines below the box are dropped and the last line shown ends in an ellipsis that fits;
// - lines are placed by their faces' heights, then moved, where that alone would push letters out of the
//   box, just enough to keep the ink inside it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayoutItems.h"
#include "engine/ui/Text.h"

namespace engine {

struct LaidOutSegment {
    std::string text;
    FontStyle style;
    size_t run = 0;  // the styled run it belongs to (its colour)
    Color color;
    float x = 0, y = 0;  // top-left of the rendered string
    float width = 0;     // advance width
    float height = 0;    // the rendered string's height (the face's height)
    // Where its letters' ink lies, from the segment's top: the face's height leaves room for marks stacked
    // high and low (twice the letters' own height in Arabic), so a box is fitted to the ink, not the face.
    float inkTop = 0, inkBottom = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutSegment> segments;
    float width = 0, height = 0;      // of the text block (the widest line, the lines' heights)
    float inkTop = 0, inkBottom = 0;  // the block's ink, from the box's top (inkTop == inkBottom: no ink)
    float InkHeight() const { return inkBottom - inkTop; }
    int lines = 0;
    bool wordsBroken = false;  // a word wider than the box was split between letters
    bool truncated = false;    // text was left out and an ellipsis shown
    bool rightToLeft = false;  // the paragraph reads right to left
};

class TextLayout {
public:
    struct Params {
        const TextFontChain* chain = nullptr;
        std::string language =
            "en";  // picks a collection's regional face, and the direction of a text without letters
        float boxWidth = 0, boxHeight = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = true;
        float lineSpacing = 1;
        int basePixelSize = 40;  // the height of an empty line
        bool truncate = false;
    };

    static TextLayoutResult Lay(const std::vector<StyledRun>& runs, const Params& params, FontLibrary& fonts);
};

}  // namespace engine

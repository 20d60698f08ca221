#pragma once
// The first step of laying a text out: its styled runs cut into items, each a stretch drawn with one face in
// one script and one direction. Picks the face of every character through the font chain (so a character
// the label's own font lacks comes from the next font that has it) and gives every character its
// direction level, a reduced form of the usual bidirectional algorithm: letters of right-to-left scripts
// are level 1, digits inside them level 2, spaces and punctuation take the direction of their neighbours,
// and the paragraph's direction is that of its first letter (else the language's).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

struct StyledRun {
    std::string text;  // UTF-8
    Color color;
    int pixelSize = 40;
    bool bold = false;
    bool italic = false;
};

struct TextItem {
    std::string text;  // UTF-8; empty for a line break
    size_t run = 0;
    FontStyle style;
    int level = 0;  // even: left to right, odd: right to left
    bool lineBreak = false;
};

struct ItemisedText {
    std::vector<TextItem> items;
    bool rightToLeft = false;  // the paragraph's direction
};

class TextLayoutItems {
public:
    static ItemisedText Itemise(const std::vector<StyledRun>& runs, const TextFontChain& chain,
                                std::string_view language, FontLibrary& fonts);
    // The order to draw a line's pieces in, left to right, given their levels in reading order.
    static std::vector<size_t> VisualOrder(const std::vector<int>& levels);
};

}  // namespace engine

/*
 * Lays styled text out as positioned segments inside a box. Lay has the runs split into items,
 * Tokenise cuts those into words, spaces and breaks, and Wrapper fills lines with them, using
 * widths from Measurer. Lines that do not fit are then dropped or shortened with an ellipsis if
 * asked, and what is left of each line is merged into one segment per stretch of an item, put in
 * visual order and placed by alignment. Pieces name their item by index into the itemised text,
 * which therefore has to stay unchanged until the segments are built.
 */
#include "engine/sdl/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextScript.h"

namespace engine {

namespace {

constexpr float kSlack = 0.5f;

// The smallest unit that wrapping moves about, cut from a single item and so drawn in one font.
// The width stays 0 until Wrapper measures it.
struct Piece {
    enum class Kind { Word, Space, Break } kind;
    size_t item;
    std::string text;
    float width = 0;
    bool glued = false;  // a word no line may break before (it goes on the word before it)
};

// The width counts only the pieces already placed; spaces still waiting in Wrapper are not part of
// it.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    bool wrapped = false;  // started by wrapping rather than by '\n'
};

class Measurer {
public:
    Measurer(const ItemisedText& text, FontLibrary& fonts) : _text(text), _fonts(fonts) {}

    const TextItem& Item(size_t item) const { return _text.items[item]; }
    TTF_Font* Font(size_t item) { return _fonts.Get(Item(item).style); }
    // Text without a usable font, or that SDL_ttf fails to measure, counts as 0 wide, so it takes
    // no room in a line instead of stopping the layout.
    float Width(size_t item, const std::string& text) {
        if (text.empty()) return 0;
        TTF_Font* f = Font(item);
        int w = 0, h = 0;
        if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }
    bool Provides(size_t item, char32_t c) {
        return _fonts.Provides(Item(item).style.face, Item(item).style.pixelSize, c);
    }

private:
    const ItemisedText& _text;
    FontLibrary& _fonts;
};

// The prohibitions are tested first and win over the permission: a mark stays with its letter, and
// closing punctuation with its word, even in a script that breaks around each character. Two
// ordinary letters give false, as their words break only at spaces.
bool BreakBetween(char32_t previous, char32_t c) {
    if (TextScripts::IsAttached(c) || TextScripts::MayNotStartLine(c) || TextScripts::MayNotEndLine(previous))
        return false;
    return TextScripts::BreaksAroundEachCharacter(c) || TextScripts::BreaksAroundEachCharacter(previous);
}

// The byte offsets where the letters of a word start: a letter is a character with the marks on it.
std::vector<size_t> LetterStarts(const std::string& s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        const char32_t c = Utf8::Next(s, i);
        // The first character starts a letter even if it is a mark, so the offsets of a non-empty
        // string begin at 0 and cutting at them loses no bytes.
        if (starts.empty() || !TextScripts::IsAttached(c)) starts.push_back(at);
    }
    return starts;
}

std::vector<Piece> Tokenise(const ItemisedText& text) {
    std::vector<Piece> pieces;
    char32_t previous = 0;  // the last character of the word before; 0 after a space or a line break
    for (size_t it = 0; it < text.items.size(); ++it) {
        const TextItem& item = text.items[it];
        if (item.lineBreak) {
            pieces.push_back({Piece::Kind::Break, it, ""});
            previous = 0;
            continue;
        }
        // Reset for each item, so that no word piece spans two fonts, while `previous` carries
        // over and tells whether the word goes on.
        bool inWord = false;
        const std::string& s = item.text;
        for (size_t i = 0; i < s.size();) {
            const size_t at = i;
            const char32_t c = Utf8::Next(s, i);
            if (TextScripts::IsSpace(c)) {
                inWord = false;
                previous = 0;
                // A carriage return ends the word but adds no space, so "\r\n" breaks the line
                // without leaving a blank before it.
                if (c == U'\r') continue;
                // Neighbouring spaces of one item share a piece; a space from another item gets
                // its own, as its font may have another width.
                if (pieces.empty() || pieces.back().kind != Piece::Kind::Space || pieces.back().item != it)
                    pieces.push_back({Piece::Kind::Space, it, ""});
                pieces.back().text += c == U'\t' ? std::string(" ") : s.substr(at, i - at);
                continue;
            }
            const bool breakHere = previous != 0 && BreakBetween(previous, c);
            if (!inWord || breakHere) {
                // Glued when the word goes on from the item before with no break allowed between:
                // "Hel" in bold followed by a plain "lo" gives two pieces, the second one glued. A
                // piece begun because a break is allowed is not glued.
                pieces.push_back({Piece::Kind::Word, it, "", 0, previous != 0 && !breakHere});
                inWord = true;
            }
            pieces.back().text.append(s, at, i - at);
            previous = c;
        }
    }
    return pieces;
}

// Fills lines greedily. Spaces wait in _pending until a word follows on the same line, so those at
// a line's end drop out without having been counted. Wrap moves the text out of the pieces it is
// given, so the caller's list is spent afterwards.
class Wrapper {
public:
    Wrapper(const TextLayout::Params& p, Measurer& m) : _p(p), _m(m) {}

    std::vector<Line> Wrap(std::vector<Piece>& pieces, bool& wordsBroken) {
        _lines.assign(1, Line{});
        // A box without a width does not wrap; lines then end only at explicit breaks.
        const bool wrap = _p.wrap && _p.boxWidth > 0;
        for (size_t i = 0; i < pieces.size();) {
            Piece& piece = pieces[i];
            if (piece.kind == Piece::Kind::Break) {
                NewLine(false);
                ++i;
                continue;
            }
            if (piece.kind == Piece::Kind::Space) {
                // The spaces where a line wraps vanish; indentation after '\n' stays.
                if (!(_lines.back().pieces.empty() && _lines.back().wrapped)) {
                    piece.width = _m.Width(piece.item, piece.text);
                    _pendingWidth += piece.width;
                    _pending.push_back(std::move(piece));
                }
                ++i;
                continue;
            }
            // A word and the words glued to it go on one line together.
            size_t j = i + 1;
            while (j < pieces.size() && pieces[j].kind == Piece::Kind::Word && pieces[j].glued) ++j;
            float width = 0;
            for (size_t k = i; k < j; ++k)
                width += pieces[k].width = _m.Width(pieces[k].item, pieces[k].text);
            if (wrap) {
                // Wraps only if the line already holds something, as otherwise it would leave an
                // empty line behind. In a box of 100, a line of 60 with a space of 5 and a word of
                // 40 makes 105: the word moves down and NewLine discards the space.
                if (!_lines.back().pieces.empty() &&
                    _lines.back().width + _pendingWidth + width > _p.boxWidth + kSlack)
                    NewLine(true);
                // Worked out again because NewLine may have just emptied the line; indentation
                // waiting in _pending still takes its share. A group that does not fit even now
                // has to be split between letters.
                const float room = _p.boxWidth - _lines.back().width - _pendingWidth;
                if (width > room + kSlack) {
                    wordsBroken = true;
                    BreakWord(pieces, i, j);
                    i = j;
                    continue;
                }
            }
            for (size_t k = i; k < j; ++k) Place(std::move(pieces[k]));
            i = j;
        }
        // _lines is a member, so it would be copied without the move; the next Wrap starts with a
        // fresh list.
        return std::move(_lines);
    }

private:
    // Discards the waiting spaces, so neither a wrapped line nor one ended by a break keeps blanks
    // at its end.
    void NewLine(bool wrapped) {
        _lines.emplace_back().wrapped = wrapped;
        _pending.clear();
        _pendingWidth = 0;
    }
    // Puts the waiting spaces in front of the piece and only now counts them in the line's width.
    void Place(Piece piece) {
        Line& line = _lines.back();
        for (Piece& s : _pending) line.pieces.push_back(std::move(s));
        line.width += _pendingWidth + piece.width;
        _pending.clear();
        _pendingWidth = 0;
        line.pieces.push_back(std::move(piece));
    }
    // Splits a word too wide for the box between letters; every part but the last fills a line.
    void BreakWord(std::vector<Piece>& pieces, size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            const Piece& piece = pieces[k];
            const std::vector<size_t> starts = LetterStarts(piece.text);
            std::string part;
            for (size_t l = 0; l < starts.size(); ++l) {
                const size_t end = l + 1 < starts.size() ? starts[l + 1] : piece.text.size();
                const std::string letter = piece.text.substr(starts[l], end - starts[l]);
                // Read again for each letter, because Place and NewLine below change the line and
                // the waiting spaces.
                const float before = _lines.back().width + _pendingWidth;
                // Guarantees each line at least one letter: in a box narrower than a letter, the
                // letter is placed anyway instead of leaving an empty line before it.
                const bool lineHasText = !_lines.back().pieces.empty() || !part.empty();
                // Measures the part as a whole rather than adding up letter widths, since kerning
                // and shaping can make the joined string wider or narrower than its letters.
                if (lineHasText && before + _m.Width(piece.item, part + letter) > _p.boxWidth + kSlack) {
                    if (!part.empty())
                        Place({Piece::Kind::Word, piece.item, part, _m.Width(piece.item, part)});
                    NewLine(true);
                    part = letter;
                } else {
                    part += letter;
                }
            }
            // The last part leaves its line open, so the next glued piece, or the next word, can
            // go on behind it.
            if (!part.empty()) Place({Piece::Kind::Word, piece.item, part, _m.Width(piece.item, part)});
        }
    }

    const TextLayout::Params& _p;
    Measurer& _m;
    std::vector<Line> _lines;
    std::vector<Piece> _pending;
    float _pendingWidth = 0;
};

struct LineMetrics {
    float ascent = 0, height = 0;
};

// The tallest font on the line sets its ascent and height, taken separately, so they may come from
// different fonts. A line with no piece that has a font, such as a blank one, gets the height
// passed in as `empty`.
LineMetrics MetricsOf(const Line& line, Measurer& m, LineMetrics empty) {
    LineMetrics out;
    for (const Piece& piece : line.pieces) {
        if (TTF_Font* f = m.Font(piece.item)) {
            out.ascent = std::max(out.ascent, static_cast<float>(TTF_FontAscent(f)));
            out.height = std::max(out.height, static_cast<float>(TTF_FontLineSkip(f)));
        }
    }
    return out.height > 0 ? out : empty;
}

void DropTrailingSpaces(Line& line) {
    while (!line.pieces.empty() && line.pieces.back().kind == Piece::Kind::Space) {
        line.width -= line.pieces.back().width;
        line.pieces.pop_back();
    }
}

// Cuts the line's end until it and an ellipsis fit the box width, and adds the ellipsis.
void EndWithEllipsis(Line& line, size_t fallbackItem, float boxWidth, Measurer& m) {
    DropTrailingSpaces(line);
    // The ellipsis takes the style of the last piece; an empty line has none to copy, so the
    // caller names an item for it.
    const size_t item = line.pieces.empty() ? fallbackItem : line.pieces.back().item;
    // Three dots stand in when the face lacks the single ellipsis character U+2026.
    const std::string ellipsis = m.Provides(item, 0x2026) ? "\xE2\x80\xA6" : "...";
    const float ellipsisWidth = m.Width(item, ellipsis);
    auto width = [&] {
        float w = 0;
        for (const Piece& p : line.pieces) w += p.width;
        return w;
    };
    // Takes letters off the end until the rest fits. Each round shortens the last piece or removes
    // it, so the loop ends; in a box narrower than the ellipsis, the ellipsis alone remains.
    while (!line.pieces.empty() && width() + ellipsisWidth > boxWidth + kSlack) {
        Piece& last = line.pieces.back();
        const std::vector<size_t> starts = LetterStarts(last.text);
        if (last.kind == Piece::Kind::Space || starts.size() <= 1) {
            line.pieces.pop_back();
            continue;
        }
        // The offset of the last letter, so the cut falls neither inside a UTF-8 sequence nor
        // between a letter and its marks.
        last.text.resize(starts.back());
        last.width = m.Width(last.item, last.text);
    }
    // The cut may have ended just behind a space; removing it sets the ellipsis directly against
    // the last word.
    DropTrailingSpaces(line);
    const size_t at = line.pieces.empty() ? item : line.pieces.back().item;
    // If cutting went back into another item, its font was not asked for U+2026, so plain dots are
    // used there.
    line.pieces.push_back({Piece::Kind::Word, at, at == item ? ellipsis : "...", 0});
    line.pieces.back().width = m.Width(at, line.pieces.back().text);
    line.width = width();
}

// The letters' ink from the top of the rendered string, by the glyphs' own extents.
void InkOf(TTF_Font* font, const std::string& text, LaidOutSegment& seg) {
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    // Starts inside out, top at the full height and bottom at 0, so a string without any ink fails
    // the test at the end and leaves the segment's ink extents as they were.
    float top = seg.height, bottom = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = Utf8::Next(text, i);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TextScripts::IsSpace(c) ||
            TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        if (maxy == miny) continue;  // no ink
        // A mark stacked on another mark sits higher or lower than its own outline says.
        const float stack =
            TextScripts::IsAttached(c) ? 0.15f * static_cast<float>(TTF_FontHeight(font)) : 0.f;
        // Glyph extents count upwards from the baseline, segment positions downwards from the top.
        // With an ascent of 20, a letter reaching from -4 to 14 has its ink between 6 and 24.
        top = std::min(top, ascent - static_cast<float>(maxy) - stack);
        bottom = std::max(bottom, ascent - static_cast<float>(miny) + (miny < 0 ? stack : 0.f));
    }
    if (bottom > top) {
        seg.inkTop = top;
        seg.inkBottom = bottom;
    }
}

}  // namespace

// Returns an empty result when there are no runs, no font chain or no items. The order of the
// steps matters: truncation changes the widths and the number of lines, and alignment needs the
// final total height.
TextLayoutResult TextLayout::Lay(const std::vector<StyledRun>& runs, const Params& p, FontLibrary& fonts) {
    TextLayoutResult result;
    if (runs.empty() || !p.chain) return result;
    const ItemisedText text = TextLayoutItems::Itemise(runs, *p.chain, p.language, fonts);
    result.rightToLeft = text.rightToLeft;
    if (text.items.empty()) return result;
    Measurer m(text, fonts);
    std::vector<Piece> pieces = Tokenise(text);
    std::vector<Line> lines = Wrapper(p, m).Wrap(pieces, result.wordsBroken);

    const FontLibrary::Request base{p.chain, false, false, p.language, p.basePixelSize};
    // Rough proportions for blank lines, used only when the first font cannot be opened: a size of
    // 20 gives an ascent of 18.6 and a height of 23.4.
    LineMetrics empty{p.basePixelSize * 0.93f, p.basePixelSize * 1.17f};
    if (TTF_Font* f = fonts.Get({fonts.FirstFace(base), p.basePixelSize})) {
        empty = {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(TTF_FontLineSkip(f))};
    }
    const float spacing = p.lineSpacing > 0 ? p.lineSpacing : 1.f;
    for (Line& line : lines) DropTrailingSpaces(line);

    if (p.truncate) {
        size_t keep = 0;
        float total = 0;
        for (; keep < lines.size(); ++keep) {
            const float h = MetricsOf(lines[keep], m, empty).height * spacing;
            // The first line stays even if it is taller than the box, so truncation does not leave
            // nothing at all. With lines of 20 in a box of 50 the third would reach 60, so two are
            // kept.
            if (keep > 0 && total + h > p.boxHeight + kSlack) break;
            total += h;
        }
        const bool dropped = keep < lines.size();
        lines.resize(keep);
        for (size_t i = 0; i < lines.size(); ++i) {
            // A line is shortened if it is too wide itself, or if it is the last one kept and text
            // below it was dropped; the ellipsis then stands for the missing lines.
            const bool cut = lines[i].width > p.boxWidth + kSlack || (dropped && i + 1 == lines.size());
            if (!cut) continue;
            // Finds the first item that is not a line break, to lend its style to an ellipsis on
            // an empty line.
            size_t fallback = 0;
            while (fallback + 1 < text.items.size() && text.items[fallback].lineBreak) ++fallback;
            EndWithEllipsis(lines[i], fallback, p.boxWidth, m);
            result.truncated = true;
        }
    }

    struct Placed {
        std::vector<LaidOutSegment> segments;
        float width = 0;
        LineMetrics metrics;
    };
    std::vector<Placed> placed;
    for (const Line& line : lines) {
        Placed out;
        std::vector<LaidOutSegment> logical;
        std::vector<int> levels;
        for (size_t i = 0; i < line.pieces.size();) {
            // Consecutive pieces of one item become one string: fewer textures, shaping across words.
            const size_t item = line.pieces[i].item;
            std::string s;
            size_t j = i;
            while (j < line.pieces.size() && line.pieces[j].item == item) s += line.pieces[j++].text;
            i = j;
            // A stretch no installed font can draw is left out (the library has said so once).
            if (s.empty() || text.items[item].style.face < 0) continue;
            LaidOutSegment seg;
            seg.style = text.items[item].style;
            seg.run = text.items[item].run;
            seg.color = runs[seg.run].color;
            // Measured again on the joined string, as it can differ from the sum of the piece
            // widths.
            seg.width = m.Width(item, s);
            if (TTF_Font* f = m.Font(item)) {
                seg.height = static_cast<float>(TTF_FontHeight(f));
                InkOf(f, s, seg);
            }
            seg.text = std::move(s);
            // Pushed together with the segment and after the skip above, so that index i means the
            // same stretch in both lists.
            levels.push_back(text.items[item].level);
            logical.push_back(std::move(seg));
        }
        // Walks the segments from left to right as seen, which differs from reading order when
        // directions mix, and gives each the x where the one before ended.
        float x = 0;
        for (size_t index : TextLayoutItems::VisualOrder(levels)) {
            LaidOutSegment& seg = logical[index];
            seg.x = x;
            x += seg.width;
            out.segments.push_back(std::move(seg));
        }
        out.width = x;
        out.metrics = MetricsOf(line, m, empty);
        // Line spacing stretches the height but not the ascent, so the extra room falls below the
        // text and the first line does not move down.
        out.metrics.height *= spacing;
        result.height += out.metrics.height;
        result.width = std::max(result.width, out.width);
        placed.push_back(std::move(out));
    }
    result.lines = static_cast<int>(placed.size());

    // Splits the anchor into row and column: 5 is row 1 and column 2, the middle right.
    const int a = static_cast<int>(p.alignment);
    int column = a % 3;
    const int row = a / 3;  // TextAnchor runs Upper/Middle/Lower x Left/Center/Right
    // Only left alignment is mirrored; centred and right-aligned text keeps its column.
    if (result.rightToLeft && column == 0) column = 2;  // start alignment follows the reading direction
    // Text taller than the box gives a negative start when centred or at the bottom: 60 in a box
    // of 40 begins at -10 and sticks out equally at both ends.
    float y = row == 0 ? 0.f : row == 1 ? (p.boxHeight - result.height) / 2 : p.boxHeight - result.height;
    for (Placed& line : placed) {
        const float x0 = column == 0   ? 0.f
                         : column == 1 ? (p.boxWidth - line.width) / 2
                                       : p.boxWidth - line.width;
        for (LaidOutSegment& seg : line.segments) {
            TTF_Font* f = fonts.Get(seg.style);
            const float ascent = f ? static_cast<float>(TTF_FontAscent(f)) : line.metrics.ascent;
            seg.x += x0;
            // A smaller font is moved down by the difference in ascent: 12 beside a line ascent of
            // 20 starts 8 pixels lower.
            seg.y = y + (line.metrics.ascent - ascent);  // share one baseline across sizes and fonts
            result.segments.push_back(std::move(seg));
        }
        y += line.metrics.height;
    }

    // Faces with room for tall marks (Arabic, Thai) may reach past a tight box where their letters do not:
    // keep the ink inside when it fits.
    bool inked = false;
    for (const LaidOutSegment& seg : result.segments) {
        // Segments without ink, such as pure spaces, are passed over, or they would pull the
        // extents towards their own top edge.
        if (seg.inkBottom <= seg.inkTop) continue;
        result.inkTop = inked ? std::min(result.inkTop, seg.y + seg.inkTop) : seg.y + seg.inkTop;
        result.inkBottom = inked ? std::max(result.inkBottom, seg.y + seg.inkBottom) : seg.y + seg.inkBottom;
        inked = true;
    }
    // Ink taller than the box stays where alignment put it. When it fits, it can stick out on one
    // side only, so at most one of the two shifts applies: ink from -3 to 25 in a box of 30 moves
    // down by 3.
    if (inked && p.boxHeight > 0 && result.InkHeight() <= p.boxHeight) {
        float shift = 0;
        if (result.inkTop < 0) shift = -result.inkTop;
        if (result.inkBottom > p.boxHeight) shift = p.boxHeight - result.inkBottom;
        // All segments move by the same amount, which keeps the baselines and line distances
        // intact.
        for (LaidOutSegment& seg : result.segments) seg.y += shift;
        result.inkTop += shift;
        result.inkBottom += shift;
    }
    return result;
}

}  // namespace engine

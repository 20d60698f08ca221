#include "engine/sdl/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Piece {
    enum class Kind { Word, Space, Break } kind;
    std::string text;
    size_t run;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    bool wrapped = false;  // started by wrapping rather than by '\n'
};

class Measurer {
public:
    Measurer(const std::vector<StyledRun>& runs, FontFamily family, FontLibrary& fonts)
        : _runs(runs), _family(family), _fonts(fonts) {}

    FontStyle StyleOf(size_t run) const {
        const StyledRun& r = _runs[run];
        return {_family, r.bold, r.italic, r.pixelSize};
    }
    TTF_Font* Font(size_t run) { return _fonts.Get(StyleOf(run)); }
    float Width(size_t run, const std::string& text) {
        TTF_Font* f = Font(run);
        int w = 0, h = 0;
        if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

private:
    const std::vector<StyledRun>& _runs;
    FontFamily _family;
    FontLibrary& _fonts;
};

size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone rather than swallowing its neighbours
}

std::vector<Piece> Tokenise(const std::vector<StyledRun>& runs) {
    std::vector<Piece> pieces;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                pieces.push_back({Piece::Kind::Break, "", r});
                ++i;
            } else if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
                size_t j = i;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r')) ++j;
                std::string spaces;
                for (size_t k = i; k < j; ++k) {
                    if (s[k] != '\r') spaces += ' ';
                }
                if (!spaces.empty()) pieces.push_back({Piece::Kind::Space, spaces, r});
                i = j;
            } else {
                size_t j = i;
                while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
                pieces.push_back({Piece::Kind::Word, s.substr(i, j - i), r});
                i = j;
            }
        }
    }
    return pieces;
}

// Splits a word too wide for the box between code points; every part but the last fills a line.
std::vector<Piece> BreakWord(const Piece& word, float firstRoom, float boxWidth, Measurer& m) {
    std::vector<Piece> parts;
    std::string current;
    float room = firstRoom;
    for (size_t i = 0; i < word.text.size();) {
        const size_t len =
            std::min(CodePointLength(static_cast<unsigned char>(word.text[i])), word.text.size() - i);
        const std::string cp = word.text.substr(i, len);
        if (!current.empty() && m.Width(word.run, current + cp) > room) {
            parts.push_back({Piece::Kind::Word, current, word.run, m.Width(word.run, current)});
            current.clear();
            room = boxWidth;
        }
        current += cp;
        i += len;
    }
    if (!current.empty()) parts.push_back({Piece::Kind::Word, current, word.run, m.Width(word.run, current)});
    return parts;
}

std::vector<Line> Wrap(const std::vector<StyledRun>& runs, const TextLayout::Params& p, Measurer& m) {
    std::vector<Line> lines(1);
    std::vector<Piece> pendingSpaces;
    float pendingWidth = 0;
    auto newLine = [&](bool wrapped) {
        lines.emplace_back().wrapped = wrapped;
        pendingSpaces.clear();
        pendingWidth = 0;
    };
    auto place = [&](Piece piece) {
        Line& line = lines.back();
        for (Piece& s : pendingSpaces) line.pieces.push_back(std::move(s));
        line.width += pendingWidth + piece.width;
        pendingSpaces.clear();
        pendingWidth = 0;
        line.pieces.push_back(std::move(piece));
    };
    const bool wrap = p.wrap && p.boxWidth > 0;
    for (Piece& piece : Tokenise(runs)) {
        switch (piece.kind) {
            case Piece::Kind::Break:
                newLine(false);
                break;
            case Piece::Kind::Space:
                // The spaces where a line wraps vanish; indentation after '\n' stays.
                if (lines.back().pieces.empty() && lines.back().wrapped) break;
                piece.width = m.Width(piece.run, piece.text);
                pendingWidth += piece.width;
                pendingSpaces.push_back(std::move(piece));
                break;
            case Piece::Kind::Word: {
                piece.width = m.Width(piece.run, piece.text);
                if (!wrap) {
                    place(std::move(piece));
                    break;
                }
                const bool lineHasText = !lines.back().pieces.empty();
                if (lineHasText && lines.back().width + pendingWidth + piece.width > p.boxWidth)
                    newLine(true);
                const float room = p.boxWidth - lines.back().width - pendingWidth;
                if (piece.width <= room) {
                    place(std::move(piece));
                    break;
                }
                std::vector<Piece> parts = BreakWord(piece, room, p.boxWidth, m);
                for (size_t i = 0; i < parts.size(); ++i) {
                    if (i > 0) newLine(true);
                    place(std::move(parts[i]));
                }
                break;
            }
        }
    }
    return lines;
}

}  // namespace

TextLayoutResult TextLayout::Lay(const std::vector<StyledRun>& runs, const Params& p, FontLibrary& fonts) {
    TextLayoutResult result;
    if (runs.empty()) return result;
    Measurer m(runs, p.family, fonts);
    std::vector<Line> lines = Wrap(runs, p, m);

    TTF_Font* baseFont = fonts.Get({p.family, false, false, p.basePixelSize});
    const float baseSkip = baseFont ? static_cast<float>(TTF_FontLineSkip(baseFont)) : p.basePixelSize * 1.2f;

    struct Placed {
        std::vector<LaidOutSegment> segments;
        float width = 0, ascent = 0, height = 0;
    };
    std::vector<Placed> placed;
    for (Line& line : lines) {
        Placed out;
        float x = 0;
        for (size_t i = 0; i < line.pieces.size();) {
            // Consecutive pieces of one run become one string: fewer textures, and kerning across words.
            const size_t run = line.pieces[i].run;
            std::string text;
            size_t j = i;
            while (j < line.pieces.size() && line.pieces[j].run == run) text += line.pieces[j++].text;
            // Trailing spaces of a line are not drawn.
            if (j == line.pieces.size()) {
                while (!text.empty() && text.back() == ' ') text.pop_back();
            }
            if (!text.empty()) {
                LaidOutSegment seg;
                seg.style = m.StyleOf(run);
                seg.color = runs[run].color;
                seg.x = x;
                seg.width = m.Width(run, text);
                seg.text = std::move(text);
                x += seg.width;
                if (TTF_Font* f = m.Font(run)) {
                    out.ascent = std::max(out.ascent, static_cast<float>(TTF_FontAscent(f)));
                    out.height = std::max(out.height, static_cast<float>(TTF_FontLineSkip(f)));
                }
                out.segments.push_back(std::move(seg));
            }
            i = j;
        }
        out.width = x;
        if (out.height <= 0) {
            out.height = baseSkip;
            out.ascent = baseFont ? static_cast<float>(TTF_FontAscent(baseFont)) : baseSkip * 0.8f;
        }
        out.height *= p.lineSpacing > 0 ? p.lineSpacing : 1.f;
        result.height += out.height;
        result.width = std::max(result.width, out.width);
        placed.push_back(std::move(out));
    }

    const int a = static_cast<int>(p.alignment);
    const int column = a % 3, row = a / 3;  // TextAnchor runs Upper/Middle/Lower x Left/Center/Right
    float y = row == 0 ? 0.f : row == 1 ? (p.boxHeight - result.height) / 2 : p.boxHeight - result.height;
    for (Placed& line : placed) {
        const float x0 = column == 0   ? 0.f
                         : column == 1 ? (p.boxWidth - line.width) / 2
                                       : p.boxWidth - line.width;
        for (LaidOutSegment& seg : line.segments) {
            TTF_Font* f = fonts.Get(seg.style);
            const float ascent = f ? static_cast<float>(TTF_FontAscent(f)) : line.ascent;
            seg.x += x0;
            seg.y = y + (line.ascent - ascent);  // share one baseline across sizes
            result.segments.push_back(std::move(seg));
        }
        y += line.height;
    }
    return result;
}

}  // namespace engine

/*
 * Cuts styled text into the pieces that can each be shaped and drawn in one go, and works out the
 * order to draw them in. Text is decoded into one record per character, and passes over that array
 * fill in script, direction level and face, each relying on the ones before. Neighbours that agree
 * on all of these and on their run are then merged into items. Items stay in reading order;
 * reordering is a separate step, taken on the levels of one line's pieces.
 */
#include "engine/sdl/TextLayoutItems.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/ui/TextScript.h"

namespace engine {

namespace {

struct Char {
    char32_t c;
    size_t run;
    TextScript script;  // resolved: Common and Inherited take their neighbours'
    TextBidiClass bidi;
    int level = 0;
    // Stays -1 for a line break, which is never given a face.
    int face = -1;
};

enum class Dir { L, R };

std::vector<Char> Decode(const std::vector<StyledRun>& runs) {
    std::vector<Char> chars;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            const char32_t c = Utf8::Next(s, i);
            chars.push_back({c, r, TextScripts::ScriptOf(c), TextScripts::BidiClassOf(c)});
        }
    }
    return chars;
}

void ResolveScripts(std::vector<Char>& chars) {
    // Marks, spaces and punctuation belong to the letters before them, or after them at the start.
    TextScript last = TextScript::Common;
    // Forward pass: a character without a script of its own copies the last real one, even across
    // a line break. Those before the first letter stay Common for the pass below.
    for (Char& ch : chars) {
        if (ch.script == TextScript::Common || ch.script == TextScript::Inherited) {
            ch.script = ch.c == U'\n' ? TextScript::Common : last;
        } else {
            last = ch.script;
        }
    }
    // Backward pass: in a text that opens with a bracket before an Arabic letter, the bracket
    // becomes Arabic here. Text with no letters at all ends up Latin.
    TextScript next = TextScript::Latin;
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
        if (it->script == TextScript::Common) {
            it->script = next;
        } else {
            next = it->script;
        }
    }
}

void ResolveLevels(std::vector<Char>& chars, bool rtl) {
    const Dir base = rtl ? Dir::R : Dir::L;
    // Going forward lets a chain of marks inherit step by step: the second mark copies the class
    // the first has just taken from its letter. A mark after a line break finds Neutral there.
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].bidi == TextBidiClass::Attached)
            chars[i].bidi = i > 0 ? chars[i - 1].bidi : TextBidiClass::Neutral;
        if (chars[i].c == U'\n') chars[i].bidi = TextBidiClass::Neutral;
    }
    // The direction each strong character or number stands for when neutrals look at it.
    std::vector<int> dir(chars.size(), -1);  // -1 neutral, 0 L, 1 R
    // Starts again from the paragraph's direction on every line, so digits opening a line do not
    // depend on the line above.
    Dir lastStrong = base;
    for (size_t i = 0; i < chars.size(); ++i) {
        Char& ch = chars[i];
        if (ch.c == U'\n') {
            lastStrong = base;
            continue;
        }
        switch (ch.bidi) {
            case TextBidiClass::LeftToRight:
                lastStrong = Dir::L;
                dir[i] = 0;
                ch.level = rtl ? 2 : 0;
                break;
            case TextBidiClass::RightToLeft:
                lastStrong = Dir::R;
                dir[i] = 1;
                ch.level = 1;
                break;
            case TextBidiClass::Number: {
                // Digits after left-to-right letters in left-to-right text are just more of that text.
                const bool plain = !rtl && lastStrong == Dir::L;
                // Numbers at level 2 still count as right-to-left for the neutrals beside them, so
                // a space between Hebrew letters and a number stays at level 1 with the letters.
                dir[i] = plain ? 0 : 1;
                ch.level = plain ? 0 : 2;
                break;
            }
            default:
                break;
        }
    }
    for (size_t i = 0; i < chars.size();) {
        if (dir[i] >= 0 || chars[i].c == U'\n') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < chars.size() && dir[j] < 0 && chars[j].c != U'\n') ++j;
        // The stretch from i to j is as long as it can be, so the character on either side has a
        // direction or is a line break. Line edges count as the paragraph's direction.
        const int before = i > 0 && chars[i - 1].c != U'\n' ? dir[i - 1] : (rtl ? 1 : 0);
        const int after = j < chars.size() && chars[j].c != U'\n' ? dir[j] : (rtl ? 1 : 0);
        // When the sides disagree the paragraph wins: in right-to-left text a space between two
        // English words gets level 2 and keeps them together, while one between English and Arabic
        // gets level 1.
        const int d = before == after ? before : (rtl ? 1 : 0);
        for (size_t k = i; k < j; ++k) chars[k].level = d == 1 ? 1 : (rtl ? 2 : 0);
        i = j;
    }
}

}  // namespace

ItemisedText TextLayoutItems::Itemise(const std::vector<StyledRun>& runs, const TextFontChain& chain,
                                      std::string_view language, FontLibrary& fonts) {
    ItemisedText out;
    std::vector<Char> chars = Decode(runs);
    // The paragraph reads in the direction of its first letter; a text without letters in the language's.
    out.rightToLeft = TextScripts::IsRightToLeftLanguage(language);
    // The first letter decides for the whole text, including the lines after a break; digits and
    // punctuation are passed over.
    for (const Char& ch : chars) {
        if (ch.bidi == TextBidiClass::LeftToRight || ch.bidi == TextBidiClass::RightToLeft) {
            out.rightToLeft = ch.bidi == TextBidiClass::RightToLeft;
            break;
        }
    }
    ResolveScripts(chars);
    ResolveLevels(chars, out.rightToLeft);

    // Faces: a character keeps the face of the one before it when that face has it, else its script's.
    std::map<std::tuple<size_t, TextScript>, int> scriptFaces;
    int previousFace = -1;
    size_t previousRun = SIZE_MAX;
    for (size_t i = 0; i < chars.size(); ++i) {
        Char& ch = chars[i];
        if (ch.c == U'\n') continue;
        const StyledRun& run = runs[ch.run];
        const FontLibrary::Request request{&chain, run.bold, run.italic, language, run.pixelSize};
        const bool attached = TextScripts::IsAttached(ch.c) && i > 0 && chars[i - 1].c != U'\n';
        const TextScript own = TextScripts::ScriptOf(ch.c);
        const bool neutral = own == TextScript::Common || own == TextScript::Inherited;
        // A mark takes its letter's face without a check that the face has it, since a different
        // face would split the two into separate items and they could not be shaped together.
        if (attached && previousRun == ch.run) {
            ch.face = previousFace;
        } else if (neutral && previousRun == ch.run && previousFace >= 0 &&
                   (TextScripts::IsSpace(ch.c) || fonts.Provides(previousFace, run.pixelSize, ch.c))) {
            ch.face = previousFace;
        } else {
            const auto key = std::make_tuple(ch.run, ch.script);
            auto it = scriptFaces.find(key);
            // A negative face is remembered too, so the search is not repeated for each letter of
            // that script in the run.
            if (it != scriptFaces.end() &&
                (it->second < 0 || fonts.Provides(it->second, run.pixelSize, ch.c))) {
                ch.face = it->second;
            } else {
                ch.face = fonts.FaceFor(request, ch.c, neutral ? TextScript::Common : ch.script);
                // The first letter's face stays the script's choice: a later letter it lacks gets
                // its own search but does not replace it. Punctuation is not stored, so it cannot
                // choose the face for the letters.
                if (it == scriptFaces.end() && !neutral) scriptFaces.emplace(key, ch.face);
            }
        }
        previousFace = ch.face;
        previousRun = ch.run;
    }

    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& ch = chars[i];
        if (ch.c == U'\n') {
            TextItem br;
            br.lineBreak = true;
            br.run = ch.run;
            out.items.push_back(std::move(br));
            continue;
        }
        const FontStyle style{ch.face, runs[ch.run].pixelSize, ch.script, ch.level % 2 == 1};
        // Level is compared as well as style, because levels 0 and 2 both read left to right and
        // give equal styles, yet are reordered differently.
        if (!out.items.empty() && !out.items.back().lineBreak && out.items.back().run == ch.run &&
            out.items.back().level == ch.level && out.items.back().style == style) {
            Utf8::Append(out.items.back().text, ch.c);
            continue;
        }
        TextItem item;
        item.run = ch.run;
        item.style = style;
        item.level = ch.level;
        Utf8::Append(item.text, ch.c);
        out.items.push_back(std::move(item));
    }
    return out;
}

std::vector<size_t> TextLayoutItems::VisualOrder(const std::vector<int>& levels) {
    std::vector<size_t> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The maximum below is dereferenced, which an empty list does not allow.
    if (levels.empty()) return order;
    const int highest = *std::max_element(levels.begin(), levels.end());
    // With no odd level this stays above the highest, so the loop below does not run and reading
    // order is kept.
    int lowestOdd = highest + 1;
    for (int l : levels) {
        if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
    }
    // From the highest level down to the lowest odd one, every stretch at that level or above is reversed.
    for (int level = highest; level >= lowestOdd; --level) {
        // Levels are looked up through the order as changed so far. For levels 1, 2, 2, 1 the
        // first round gives 0, 2, 1, 3 and the second 3, 1, 2, 0: the line is reversed, but its
        // two left-to-right pieces keep their own order.
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && levels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace engine

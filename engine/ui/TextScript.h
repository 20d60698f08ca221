#pragma once
// What the text code needs to know about a character to pick a font for it, order it on a line and break a
// line next to it: its writing system, its direction class and whether it attaches to the character before
// it. The tables are coarse on purpose (whole blocks, not the full character database): they cover the
// scripts the game's languages are written in, and anything unknown reads as a neutral symbol that borrows
// the font of its neighbours.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class TextScript {
    Common,     // digits, spaces, punctuation, symbols: take the script of the text around them
    Inherited,  // combining marks: take the script of the character they sit on
    Latin,
    Greek,
    Cyrillic,
    Hebrew,
    Arabic,
    Thai,
    Hangul,
    Hiragana,
    Katakana,
    Bopomofo,
    Han,
};

// The direction classes the line ordering uses (a reduced form of the usual bidirectional classes).
enum class TextBidiClass {
    LeftToRight,
    RightToLeft,
    Number,    // digits: always read left to right, even inside right-to-left text
    Neutral,   // spaces and punctuation: take the direction of the text around them
    Attached,  // combining marks: the class of the character before them
};

class TextScripts {
public:
    static TextScript ScriptOf(char32_t c);
    static TextBidiClass BidiClassOf(char32_t c);
    // A mark, vowel sign or joiner drawn on the character before it: never separated from it.
    static bool IsAttached(char32_t c);
    // Characters of scripts written without spaces between words (Chinese, Japanese): a line may break
    // before and after each of them.
    static bool BreaksAroundEachCharacter(char32_t c);
    // Closing punctuation, small kana and the like, which must not start a line.
    static bool MayNotStartLine(char32_t c);
    // Opening brackets and quotes, which must not end a line.
    static bool MayNotEndLine(char32_t c);
    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == 0x3000; }

    // The name used in the font table ("Latin", "Arabic", "Han", ...); "" for Common and Inherited.
    static std::string_view NameOf(TextScript script);
    // The four-letter script code the shaper takes ("Latn", "Arab", ...); "" for Common and Inherited.
    static std::string_view IsoCodeOf(TextScript script);
    // A script by its table name, case-insensitive; Common when unknown.
    static TextScript FromName(std::string_view name);

    // Whether a language tag ("ar", "ar-EG", "he") names a language written right to left.
    static bool IsRightToLeftLanguage(std::string_view languageTag);
};

// UTF-8 walking that never runs past the end and reads a malformed byte as itself (U+FFFD).
class Utf8 {
public:
    // Decodes the code point at `i` and advances `i` past it.
    static char32_t Next(std::string_view s, size_t& i);
    static void Append(std::string& out, char32_t c);
};

}  // namespace engine

/*
 * Pins down how code points are sorted by script, direction and line-breaking rule, how UTF-8 is
 * decoded and encoded, and how a font table is read from JSON. The character tests put one code
 * point or language tag at a time to static functions. The font test parses a single table and
 * then asks its entries about scripts, styles and languages. TextScript links the two halves:
 * ScriptOf returns it, and an entry's Serves takes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextFontTable.h"
#include "engine/ui/TextScript.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(TextScriptTest, ClassifiesTheScriptsOfTheGamesLanguages) {
    // Punctuation tied to one writing system still counts as Common here: the Arabic question
    // mark, the ideographic comma and the long vowel mark. A combining accent is Inherited
    // instead, as it takes the script of the letter it sits on.
    const std::pair<char32_t, TextScript> cases[] = {
        {U'A', TextScript::Latin},       {U'ß', TextScript::Latin},     {U'ệ', TextScript::Latin},
        {U'ğ', TextScript::Latin},       {U'Ж', TextScript::Cyrillic},  {U'Ω', TextScript::Greek},
        {U'ب', TextScript::Arabic},      {U'ก', TextScript::Thai},      {U'ี', TextScript::Thai},
        {U'한', TextScript::Hangul},     {U'あ', TextScript::Hiragana}, {U'カ', TextScript::Katakana},
        {U'日', TextScript::Han},        {U'體', TextScript::Han},      {U'1', TextScript::Common},
        {U' ', TextScript::Common},      {U'、', TextScript::Common},   {U'ー', TextScript::Common},
        {0x0301, TextScript::Inherited}, {U'؟', TextScript::Common},    {U'×', TextScript::Common},
    };
    for (const auto& [c, script] : cases)
        EXPECT_EQ(TextScripts::ScriptOf(c), script) << std::hex << static_cast<uint32_t>(c);
}

TEST(TextScriptTest, DirectionsMarksAndLineBreaks) {
    EXPECT_EQ(TextScripts::BidiClassOf(U'ب'), TextBidiClass::RightToLeft);
    EXPECT_EQ(TextScripts::BidiClassOf(U'a'), TextBidiClass::LeftToRight);
    EXPECT_EQ(TextScripts::BidiClassOf(U'7'), TextBidiClass::Number);
    // Arabic digits are Number, not RightToLeft, because numbers run left to right even inside
    // Arabic text.
    EXPECT_EQ(TextScripts::BidiClassOf(U'٣'), TextBidiClass::Number);
    EXPECT_EQ(TextScripts::BidiClassOf(U'!'), TextBidiClass::Neutral);
    EXPECT_EQ(TextScripts::BidiClassOf(0x064E), TextBidiClass::Attached);  // an Arabic vowel sign
    // Being attached is separate from the script: U+0E35 is Thai to ScriptOf and U+0301 is
    // Inherited, yet both must stay with the character before them.
    for (char32_t mark : {U'\u0E35', U'\u0E48', U'\u0301', U'\u200D'})
        EXPECT_TRUE(TextScripts::IsAttached(mark));
    EXPECT_FALSE(TextScripts::IsAttached(U'ก'));
    EXPECT_TRUE(TextScripts::BreaksAroundEachCharacter(U'日'));
    EXPECT_TRUE(TextScripts::BreaksAroundEachCharacter(U'か'));
    EXPECT_FALSE(TextScripts::BreaksAroundEachCharacter(U'한'));  // Korean breaks at its spaces
    EXPECT_TRUE(TextScripts::MayNotStartLine(U'。'));
    EXPECT_TRUE(TextScripts::MayNotStartLine(U'ッ'));
    EXPECT_TRUE(TextScripts::MayNotEndLine(U'「'));
    EXPECT_TRUE(TextScripts::IsRightToLeftLanguage("ar"));
    // Neither letter case nor a region suffix may change the answer.
    EXPECT_TRUE(TextScripts::IsRightToLeftLanguage("AR-eg"));
    EXPECT_FALSE(TextScripts::IsRightToLeftLanguage("en"));
    EXPECT_FALSE(TextScripts::IsRightToLeftLanguage(""));
}

TEST(TextScriptTest, Utf8DecodesWhatItCanAndNeverRunsPastTheEnd) {
    // After four well-formed characters of one to four bytes come a byte that can't start a
    // sequence and a three-byte sequence cut short. The cut one yields a replacement character for
    // each of its two bytes, so the bad tail adds three in all.
    const std::string s = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8E\x81\xFF\xE6\x97";
    std::u32string decoded;
    for (size_t i = 0; i < s.size();) decoded += Utf8::Next(s, i);
    EXPECT_EQ(decoded, (std::u32string{U'a', U'é', U'日', 0x1F381, 0xFFFD, 0xFFFD, 0xFFFD}));
    std::string back;
    for (char32_t c : std::u32string(U"aé日\U0001F381")) Utf8::Append(back, c);
    EXPECT_EQ(back, "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8E\x81");
}

TEST(TextFontTableTest, ReadsChainsStylesAndRegionalFaces) {
    LogCapture log;
    const TextFontTable table = TextFontTable::Parse(R"({
        "Default": [
          {"scripts": ["Latin", "Cyrillic"], "regular": "sans.ttf", "bold": "sans-bold.ttf"},
          {"scripts": ["Han", "Klingon"], "bold": "cjk-bold.ttc", "faceIndex": {"ja": 0, "ko": 1, "zh-Hans": 2,
           "zh-Hant": 3, "default": 0, "bad": -4}},
          {"scripts": ["Thai"]},
          "any.ttf"],
        "Plain": "plain.ttf",
        "Broken": 7})");
    ASSERT_TRUE(table.Has("Default"));
    const TextFontChain& chain = *table.Find("Default");
    // The indices below rely on this: with the Thai entry dropped, "any.ttf" moves up to index 2.
    ASSERT_EQ(chain.size(), 3u) << "the entry without a file is left out";
    EXPECT_TRUE(chain[0].Serves(TextScript::Cyrillic));
    EXPECT_FALSE(chain[0].Serves(TextScript::Han));
    EXPECT_TRUE(chain[2].Serves(TextScript::Arabic)) << "an entry without scripts serves any";
    EXPECT_EQ(chain[1].scripts.size(), 1u) << "an unknown script is ignored";

    EXPECT_EQ(chain[0].FileFor(true, false).file, "sans-bold.ttf");
    // There is no bold italic file, so the bold one is chosen and only the slant is left to
    // synthesise.
    const TextFontEntry::Choice italic = chain[0].FileFor(true, true);
    EXPECT_EQ(italic.file, "sans-bold.ttf");
    EXPECT_TRUE(italic.synthesiseItalic);
    EXPECT_FALSE(italic.synthesiseBold);
    const TextFontEntry::Choice regular = chain[1].FileFor(false, false);
    EXPECT_EQ(regular.file, "cjk-bold.ttc") << "a weight without a file takes the nearest";

    EXPECT_EQ(chain[1].FaceIndexFor("ja"), 0);
    // No face is listed for "ko-KR", so its language part "ko" decides.
    EXPECT_EQ(chain[1].FaceIndexFor("ko-KR"), 1);
    EXPECT_EQ(chain[1].FaceIndexFor("zh-hant"), 3);
    EXPECT_EQ(chain[1].FaceIndexFor("zh-Hans"), 2);
    EXPECT_EQ(chain[1].FaceIndexFor("en"), 0);
    // The negative index is not handed out; the answer is 0, the same as the default.
    EXPECT_EQ(chain[1].FaceIndexFor("bad"), 0);

    // Comparing addresses shows that the very same chain is returned.
    EXPECT_EQ(&table.ChainFor("Nobody"), &chain) << "an unknown font is drawn with Default";
    EXPECT_EQ(table.ChainFor("Plain").front().files[TextFontEntry::Regular], "plain.ttf");
    EXPECT_FALSE(table.Has("Broken"));
    EXPECT_TRUE(TextFontTable::Parse("[]").Empty());
    // With no Default to fall back on, the result is an empty chain.
    EXPECT_TRUE(TextFontTable().ChainFor("x").empty());
}

}  // namespace
}  // namespace engine

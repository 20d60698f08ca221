/*
 * Feeds small sheets to ExcelManager and LanguageManager and checks lookups, inserts, pictures,
 * stored settings and fonts. A language's number is also the index of its column, with the key in
 * column 0, so a lookup finds the row by key and reads the cell at that index. Text falls back to
 * the key, pictures to the English folder. The manager is a single shared instance, so tests load
 * the sheet and choose the language before they look anything up. The last test reads the font
 * table that ships with the game and checks its files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "foundation/ExcelManager.h"
#include "foundation/FontTable.h"
#include "foundation/LanguageManager.h"
#include "support/LogCapture.h"

using ExcelData::ExcelItem;
using ExcelData::ExcelManager;
using Orvo::Language::LanguageManager;
using Orvo::Language::SheetLanguageColumn;

namespace {

// A row with the given cells at their language columns and nothing else.
ExcelItem Row(std::string key, std::vector<std::pair<SheetLanguageColumn, std::string>> cells,
              size_t width = 20) {
    // The language's number is used directly as the cell index, so the width has to be larger than
    // every language passed in. The default of 20 covers columns 0 to 19.
    ExcelItem row;
    row.Items.assign(width, "");
    row.Items[0] = std::move(key);
    for (auto& [language, text] : cells) row.Items[static_cast<size_t>(language)] = std::move(text);
    return row;
}

// The rows stand for the edge cases of a lookup: a row shorter than the columns, empty cells, a
// repeated key, one star, two stars and none.
ExcelManager TestSheet() {
    using L = SheetLanguageColumn;
    return ExcelManager({
        Row("No Coin.", {{L::En, "No Coin."},
                         {L::PT, "Sem moedas."},
                         {L::De, "Keine Münzen."},
                         {L::MX, "No hay monedas."}}),
        ExcelItem{{"Short", "Short en", "Curto"}},  // only Key, En and PT
        Row("Empty", {{L::En, "Empty en"}}),
        Row("Dup", {{L::En, "first"}}),
        Row("Dup", {{L::En, "second"}}),
        Row("Level *", {{L::En, "Level *"}, {L::PT, "Nível *"}}),
        Row("Two *", {{L::En, "Two * and * more"}}),
        Row("NoStar", {{L::En, "No star here"}}),
    });
}

class LanguageSheetTest : public GameTestFixture {
protected:
    // Loads the sheet on every call but leaves the language as it is; a test has to set that
    // itself before it looks anything up.
    LanguageManager& Manager() {
        LanguageManager& manager = LanguageManager::Instance();
        manager.LoadSheet(TestSheet());
        return manager;
    }
};

TEST(ExcelManagerTest, ReadsRowsInOrderKeepingCellsInTheirColumns) {
    engine::LogCapture log;
    // Four rows go in and two come out: the row with no cells and the one without Items are
    // dropped, and the order of the others is kept. The number 7 is no text and reads as empty,
    // which leaves "a-pt" at index 3.
    const auto sheet = ExcelManager::Parse(R"({"_dataArray": [
        {"Items": ["A", "a", 7, "a-pt"]},
        {"Items": []},
        {"NoItems": 1},
        {"Items": ["B"]}
    ]})");
    ASSERT_TRUE(sheet.ok());
    ASSERT_EQ(sheet.value()._dataArray.size(), 2u);
    const ExcelItem& a = sheet.value()._dataArray[0];
    EXPECT_EQ(a.Items, (std::vector<std::string>{"A", "a", "", "a-pt"}));  // a bad cell keeps its place
    EXPECT_EQ(sheet.value()._dataArray[1].Key(), "B");
    EXPECT_EQ(a.Cell(40), "");  // past the end of a row reads empty
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST(ExcelManagerTest, RejectsDocumentsThatAreNotSheets) {
    // Covers empty input, a wrong top-level type, a wrong type for the array, a missing array and
    // broken JSON. Each must come back as a failed result.
    for (const char* text : {"", "[]", "{\"_dataArray\": 3}", "{\"rows\": []}", "{not json"}) {
        engine::LogCapture quiet;
        EXPECT_FALSE(ExcelManager::Parse(text).ok()) << text;
    }
}

struct TextCase {
    SheetLanguageColumn language;
    const char* key;
    const char* expected;
};

TEST_F(LanguageSheetTest, LooksUpTheCurrentLanguagesCellAndFallsBackToTheKey) {
    using L = SheetLanguageColumn;
    // The fallback is the key and not the English cell: "Empty" in PT gives "Empty", although its
    // English text is "Empty en".
    const TextCase cases[] = {
        {L::En, "No Coin.", "No Coin."},
        {L::PT, "No Coin.", "Sem moedas."},
        {L::De, "No Coin.", "Keine Münzen."},
        {L::MX, "No Coin.", "No hay monedas."},
        {L::Key, "No Coin.", "No Coin."},  // the key column is the key
        {L::Ru, "No Coin.", "No Coin."},   // empty cell
        {L::PT, "Short", "Curto"},
        {L::De, "Short", "Short"},  // past the end of a short row
        {L::MX, "Short", "Short"},  // the last column, far past it
        {L::PT, "Empty", "Empty"},
        {L::En, "Dup", "first"},  // the first row of a key wins
        {L::En, "Not in the sheet", "Not in the sheet"},
        {L::PT, "", ""},
    };
    LanguageManager& manager = Manager();
    for (const TextCase& c : cases) {
        manager.LanguageKey = c.language;
        EXPECT_EQ(manager.GetTextByKey(c.key), c.expected)
            << c.key << " in " << Orvo::Language::SheetLanguageColumnName(c.language);
    }
}

struct InsertCase {
    SheetLanguageColumn language;
    const char* key;
    const char* insert;
    const char* expected;
};

TEST_F(LanguageSheetTest, InsertsReplaceTheStarOfTheTranslatedText) {
    using L = SheetLanguageColumn;
    // The cell is looked up first and the star replaced afterwards, so "Level *" in PT becomes
    // "Nível *" and then "Nível 12". When the text found has no star the key is returned, not that
    // text: "NoStar" holds "No star here" but yields "NoStar".
    const InsertCase cases[] = {
        {L::En, "Level *", "12", "Level 12"},   {L::PT, "Level *", "12", "Nível 12"},
        {L::De, "Level *", "12", "Level 12"},    // no German cell: the key's own star
        {L::En, "Two *", "x", "Two x and "},     // text after a second star is dropped
        {L::En, "NoStar", "5", "NoStar"},        // no star: the key, unchanged
        {L::En, "Unknown *", "7", "Unknown 7"},  // not in the sheet: the key is the text
        {L::En, "Level *", "", "Level "},
    };
    LanguageManager& manager = Manager();
    for (const InsertCase& c : cases) {
        manager.LanguageKey = c.language;
        EXPECT_EQ(manager.GetTextByKey(c.key, c.insert), c.expected) << c.key << " + " << c.insert;
    }
}

TEST_F(LanguageSheetTest, ALookupGivesTheLabelTheGamesFont) {
    engine::Text& label = Scene().CreateUIObject("label").AddComponent<engine::Text>();
    LanguageManager& manager = Manager();
    manager.LanguageKey = SheetLanguageColumn::Ru;  // any language, also one without a translation
    // The returned text is not needed here. Passing the label is what sets its font, and this
    // happens even though the row has no Russian cell.
    manager.GetTextByKey("No Coin.", &label);
    EXPECT_EQ(label.font, LanguageManager::FontPath);
    EXPECT_EQ(manager.Font(), LanguageManager::FontPath);
}

TEST_F(LanguageSheetTest, PicturesComeFromTheLanguagesFolderThenTheEnglishOne) {
    auto& sprites = Engine().System<engine::SpriteCatalog>();
    // Registering a size makes the picture known to the catalog, which decides whether a folder
    // has it. "title" exists for PT and En, so De ends at the English one; a name found in neither
    // folder gives an empty path.
    sprites.SetNativeSize("Imgs/PT/title", {300, 100});
    sprites.SetNativeSize("Imgs/En/title", {320, 100});
    sprites.SetNativeSize("Imgs/En/only_en", {50, 50});
    LanguageManager& manager = Manager();
    manager.LanguageKey = SheetLanguageColumn::PT;
    EXPECT_EQ(manager.GetImgByKey("title"), "Imgs/PT/title");
    EXPECT_EQ(manager.GetImgByKey("only_en"), "Imgs/En/only_en");
    EXPECT_EQ(manager.GetImgByKey("nowhere"), "");
    manager.LanguageKey = SheetLanguageColumn::De;
    EXPECT_EQ(manager.GetImgByKey("title"), "Imgs/En/title");
}

TEST_F(LanguageSheetTest, SetLanguageStoresTheNumberAndRefusesNonLanguages) {
    engine::LogCapture log;
    LanguageManager& manager = Manager();
    manager.SetLanguage(SheetLanguageColumn::Fr);
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::Fr);
    // The stored value is the column number, so renumbering the columns would change the meaning
    // of settings already saved.
    EXPECT_EQ(engine::Application::Prefs().GetInt(LanguageManager::StoredLanguageKey), 15);
    EXPECT_FALSE(engine::Application::Prefs().IsDirty());  // written, not just set

    // 20 is the first number past the last column and -1 the last before the first. Each is
    // refused with one warning, and both the current language and the stored 15 stay as they were.
    manager.SetLanguage(static_cast<SheetLanguageColumn>(20));
    manager.SetLanguage(static_cast<SheetLanguageColumn>(-1));
    EXPECT_EQ(manager.LanguageType(), SheetLanguageColumn::Fr);
    EXPECT_EQ(engine::Application::Prefs().GetInt(LanguageManager::StoredLanguageKey), 15);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(LanguageSheetTest, NamesEachLanguageInItself) {
    using L = SheetLanguageColumn;
    const std::pair<L, const char*> cases[] = {
        {L::Key, "English"},  {L::En, "English"},           {L::PT, "português"},
        {L::JP, "日本語"},    {L::Thai, "ไทย"},             {L::Ru, "русский"},
        {L::My, "Bahasa Malaysia"}, {L::Vi, "Tiếng Việt"},  {L::Ar, "العربية"},
        {L::Tr, "Türkçe"},    {L::Phi, "Filipino"},         {L::CN, "简体中文"},
        {L::De, "Deutsch"},   {L::IDN, "Bahasa Indonesia"}, {L::Es, "español"},
        {L::Fr, "français"},  {L::TW, "繁體中文"},          {L::Kr, "한국어"},
        {L::Br, "português (Brasil)"}, {L::MX, "español (México)"},
    };
    LanguageManager& manager = Manager();
    std::set<std::string> names;
    for (const auto& [language, name] : cases) {
        manager.SetLanguage(language);
        EXPECT_EQ(manager.GetNameByKey(), name);
        // The key column and English are both called "English", so the key column is kept out of
        // the uniqueness check.
        if (language != L::Key) {
            EXPECT_TRUE(names.insert(name).second) << name << " names two languages";
        }
        // The renderer is told the language, for its regional glyphs and reading direction.
        EXPECT_EQ(Engine().System<engine::TextLanguage>().Tag(), SheetLanguageColumnTag(language));
    }
    EXPECT_EQ(SheetLanguageColumnTag(L::JP), "ja");
    EXPECT_EQ(SheetLanguageColumnTag(L::TW), "zh-Hant");
    EXPECT_EQ(SheetLanguageColumnTag(L::CN), "zh-Hans");
    EXPECT_EQ(SheetLanguageColumnTag(L::Ar), "ar");
}

TEST(FontTableTest, GivesTheGamesFontAnInstalledFontPerScript) {
    engine::Resources::SetRoot({});
    const FontTable shipped = FontTable::Load();
    using engine::TextScript;
    const std::string heavy = LanguageManager::FontPath;
    // Without a script the font's main file is returned. Cyrillic resolves to that same file, Thai
    // and Arabic to one of their own, and the four East Asian scripts share a single collection.
    EXPECT_EQ(shipped.FileOf(heavy), "truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(shipped.FileFor(heavy, TextScript::Cyrillic), "truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(shipped.FileFor(heavy, TextScript::Thai), "truetype/noto/NotoSansThai-Bold.ttf");
    EXPECT_EQ(shipped.FileFor(heavy, TextScript::Arabic), "truetype/noto/NotoSansArabic-Bold.ttf");
    for (TextScript cjk : {TextScript::Han, TextScript::Hiragana, TextScript::Katakana, TextScript::Hangul})
        EXPECT_EQ(shipped.FileFor(heavy, cjk), "opentype/noto/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(shipped.FileOf("Default"), "truetype/dejavu/DejaVuSans.ttf");
    // Every file of the table is installed by the setup script's packages.
    for (const auto& [name, chain] : shipped.Table().Chains()) {
        for (const engine::TextFontEntry& entry : chain) {
            for (const std::string& file : entry.files) {
                // An empty name would leave just the fonts directory in the path below, and its
                // existence says nothing about a font.
                if (file.empty()) continue;
                EXPECT_TRUE(std::filesystem::exists("/usr/share/fonts/" + file)) << file;
            }
        }
    }

    engine::LogCapture log;
    // A bad entry costs only itself: the number, the empty name and the list entry without a file
    // are dropped, and "A" remains usable.
    const FontTable partial = FontTable::Parse(R"({"A": "a.ttf", "B": 3, "C": "", "D": [{"scripts": ["Thai"]}]})");
    EXPECT_TRUE(partial.Has("A"));
    EXPECT_EQ(partial.FileFor("A", TextScript::Thai), "a.ttf") << "a plain file serves every script";
    EXPECT_FALSE(partial.Has("B"));
    EXPECT_FALSE(partial.Has("C"));
    EXPECT_FALSE(partial.Has("D")) << "an entry without a file is no font";
    // A document that is not an object still gives a table that can be asked; it just holds no
    // such font.
    EXPECT_FALSE(FontTable::Parse("[1]").Has("A"));
}

}  // namespace

// The shipped translation sheet, row by row: every language has its own text, the "*" of a text built at run
// time and the numbers of a key survive translation, and every key the game looks up is in the sheet.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "foundation/ExcelManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "screens/StoreFlow.h"
#include "screens/UIGameFailMenu.h"
#include "screens/UIMainMenu.h"

using ExcelData::ExcelItem;
using ExcelData::ExcelManager;
using Orvo::Language::LanguageManager;
using Orvo::Language::SheetLanguageColumn;
using Orvo::Language::SheetLanguageColumnCount;
using Orvo::Language::SheetLanguageColumnName;

namespace {

std::vector<ExcelItem> ShippedRows() {
    engine::Resources::SetRoot({});
    const auto sheet = ExcelManager::Load();
    EXPECT_TRUE(sheet.ok()) << sheet.error();
    return sheet.ok() ? sheet.value()._dataArray : std::vector<ExcelItem>();
}

std::string Where(const ExcelItem& row, size_t column) {
    return "\"" + row.Key() + "\" in " +
           std::string(SheetLanguageColumnName(static_cast<SheetLanguageColumn>(column)));
}

size_t Stars(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += c == '*';
    return n;
}

// The runs of decimal digits in a text ("Claim x2" has "2").
std::vector<std::string> Numbers(const std::string& text) {
    std::vector<std::string> runs;
    std::string run;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(run);
    return runs;
}

TEST(ShippedLanguageSheetTest, EveryRowHasItsOwnTextInEveryLanguage) {
    const std::vector<ExcelItem> rows = ShippedRows();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> keys;
    for (const ExcelItem& row : rows) {
        const std::string& key = row.Key();
        EXPECT_TRUE(keys.insert(key).second) << "repeated key " << key;
        EXPECT_EQ(row.Items.size(), static_cast<size_t>(SheetLanguageColumnCount)) << key;
        EXPECT_EQ(row.Cell(1), key) << "the English cell is the key itself";
        for (size_t column = 1; column < static_cast<size_t>(SheetLanguageColumnCount); ++column)
            EXPECT_FALSE(row.Cell(column).empty()) << Where(row, column) << " is empty";
    }
}

// Languages written in a script of their own can never legitimately read as the English key.
TEST(ShippedLanguageSheetTest, LanguagesOfOtherScriptsNeverFallBackToTheEnglishKey) {
    using L = SheetLanguageColumn;
    for (const ExcelItem& row : ShippedRows()) {
        for (L language : {L::JP, L::Thai, L::Ru, L::Ar, L::CN, L::TW, L::Kr}) {
            const size_t column = static_cast<size_t>(language);
            EXPECT_NE(row.Cell(column), row.Key()) << Where(row, column);
        }
    }
}

TEST(ShippedLanguageSheetTest, TheInsertAndTheNumbersOfAKeySurviveEveryTranslation) {
    for (const ExcelItem& row : ShippedRows()) {
        const std::string& key = row.Key();
        const size_t stars = Stars(key);
        EXPECT_LE(stars, 1u) << "a key takes one insert at most: " << key;
        for (size_t column = 1; column < row.Items.size(); ++column) {
            const std::string& cell = row.Cell(column);
            EXPECT_EQ(Stars(cell), stars) << Where(row, column) << ": " << cell;
            for (const std::string& number : Numbers(key))
                EXPECT_NE(cell.find(number), std::string::npos) << Where(row, column) << " lost " << number;
        }
    }
}

// The keys the code asks for by itself (placed labels carry theirs in their names; the whole-game test checks
// those). A key missing from the sheet would silently show English in every language.
TEST_F(GameTestFixture, EveryKeyTheCodeLooksUpIsInTheShippedSheet) {
    const std::string keys[] = {
        // texts built at run time
        "LEVEL *", "Level *", UIMainMenu::VersionKey,
        // tips and the loading overlay
        UIGameFailMenu::NoCoinText, StoreFlow::AdNotReadyText, StoreFlow::AdSkippedText,
        StoreFlow::SubmittingText, StoreFlow::PaySucceededText, StoreFlow::PayErrorText,
        StoreFlow::LoadingText, StoreFlow::RestoredText, StoreFlow::AdsRestoredText,
        StoreFlow::AlreadyNoAdsText, Orvo::UI::PointOutView::DefaultLoadText, "Error...",
        "Please keep the network open",
        // the praise pictures' words
        "Good!", "Cool!", "Amazing!",
        // the simulated advertisements and the local store's payment sheet
        "Simulated advertisement", "Simulated advertisement\nWatch to the end to earn the reward",
        "Simulated advertisement\nWelcome", "Simulated advertisement\nWelcome back", "AD", "This is not a real advertisement", "Close",
        "Learn more", "Skip (no reward)", "Reward earned", "Reward in * s", "Close in * s",
        "Simulated banner advertisement", "Simulated advertisement\n(medium rectangle)",
        "Confirm purchase (local store)", "No money is charged", "Cancel", "Buy"};
    const LanguageManager& manager = LanguageManager::Instance();
    for (const std::string& key : keys)
        EXPECT_NE(manager.FindRow(key), nullptr) << "no row \"" << key << "\"";
}

struct ShippedCase {
    SheetLanguageColumn language;
    const char* key;
    const char* insert;
    const char* expected;
};

TEST_F(GameTestFixture, TheShippedSheetGivesEachLanguageItsOwnWords) {
    using L = SheetLanguageColumn;
    const ShippedCase cases[] = {
        {L::Ru, "No Coin.", nullptr, "Недостаточно монет."},
        {L::JP, "No Coin.", nullptr, "コインが足りません。"},
        {L::Br, "Settings", nullptr, "Configurações"},
        {L::PT, "Settings", nullptr, "Definições"},
        {L::MX, "Settings", nullptr, "Configuración"},
        {L::Es, "Settings", nullptr, "Ajustes"},
        {L::CN, "LEVEL *", "12", "第12关"},
        {L::TW, "LEVEL *", "12", "第12關"},
        {L::Kr, "Day *", "3", "3일차"},
        {L::En, "LEVEL *", "12", "LEVEL 12"},
        {L::En, UIMainMenu::VersionKey, "1.2", "version:1.2"},
    };
    LanguageManager& manager = LanguageManager::Instance();
    for (const ShippedCase& c : cases) {
        manager.LanguageKey = c.language;
        EXPECT_EQ(c.insert ? manager.GetTextByKey(c.key, c.insert) : manager.GetTextByKey(c.key), c.expected)
            << c.key << " in " << SheetLanguageColumnName(c.language);
    }
    EXPECT_EQ(manager.RowCount(), static_cast<int>(ShippedRows().size()));
}

}  // namespace

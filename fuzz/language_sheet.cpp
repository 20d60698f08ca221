// The translation sheet (DataAssets/LanguageConfig), loaded into the translation service and looked up in
// every language, with an insert, as the labels do.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RichText.h"
#include "foundation/ExcelManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/SheetLanguageColumn.h"
#include "support/FuzzSupport.h"

using namespace Orvo::Language;

// Parses the input as a sheet, loads it into the shared language manager and asks for the text of
// up to 64 rows in each language. Both the plain text and the one with an insert go through the
// rich text parser.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so one engine serves all inputs of the process.
    static engine::Engine engine;
    const auto sheet = ExcelData::ExcelManager::Parse(ornath::fuzz::AsText(data, size));
    if (!sheet) return 0;
    LanguageManager& languages = LanguageManager::Instance();
    languages.LoadSheet(sheet.value());
    int rows = 0;
    for (const auto& row : sheet.value()._dataArray) {
        // Stops at the 65th row, which bounds the work, as each row is looked up in each language.
        if (++rows > 64) break;
        const std::string& key = row.Key();
        FUZZ_CHECK(languages.FindRow(key) != nullptr, "a row of the sheet that is not found");
        for (int column = 0; column < SheetLanguageColumnCount; ++column) {
            const auto language = SheetLanguageColumnFromNumber(column);
            if (!language) continue;
            languages.LanguageKey = *language;
            const std::string text = languages.GetTextByKey(key);
            // Only an empty key may give an empty text.
            FUZZ_CHECK(!text.empty() || key.empty(), "an empty text for a key");
            (void)engine::RichText::Parse(text);
            (void)engine::RichText::Parse(languages.GetTextByKey(key, "12"));
        }
    }
    // The manager outlives this run, so without the reset the next input would start in the last
    // language tried.
    languages.LanguageKey = SheetLanguageColumn::En;
    return 0;
}

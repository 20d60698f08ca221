#pragma once
// The translation service. Every text the player sees is looked up by its English sentence: the sheet row
// whose key is that sentence gives the text of the current language, and a missing row, a missing cell or
// an empty cell gives the key itself, so an untranslated text still reads in English.
//
// The sheet loads when the manager is created (made on first use, kept across scene loads). The language
// starts as English until the first LanguageTool of the run makes the first-run choice (see LanguageTool);
// SetLanguage stores the language's number under "AmendInitLanguageType" and dispatches
// "AmendInitLanguageTool" on the message bus so every placed label translates itself again.
//
// Pictures with words on them are sprites named "Imgs/<language>/<key>" ("Imgs/PT/title"), falling back to
// "Imgs/En/<key>"; a sprite exists when the engine's sprite catalogue knows its name.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/DeviceLocale.h"
#include "foundation/ExcelItem.h"
#include "foundation/ExcelManager.h"
#include "foundation/SheetLanguageColumn.h"
#include "foundation/SingletonMono.h"

namespace engine {
class Text;
}

namespace Orvo::Language {

class LanguageManager : public Orvo::UI::SingletonMono<LanguageManager> {
public:
    static constexpr const char* SheetPath = ExcelData::ExcelManager::ResourcePath;
    static constexpr const char* FontPath = "Font/Alibaba-PuHuiTi-Heavy";
    static constexpr const char* StoredLanguageKey = "AmendInitLanguageType";
    static constexpr const char* LanguageChangedMessage = "AmendInitLanguageTool";

    // The current language.
    SheetLanguageColumn LanguageKey = SheetLanguageColumn::En;

    // Where the first-run choice reads the device's country; tests and the platform services replace it.
    DeviceLocale::CountryCodeProvider CountryCodeSource = DeviceLocale::CountryCode;

    void Awake() override;

    // The key's text in the current language (the key when there is none). A given label also gets the
    // game's font, whatever the language.
    std::string GetTextByKey(std::string_view key, engine::Text* label = nullptr);
    // The same with the text's "*" replaced by `insert` ("Level *" with "12" reads "Level 12"). Text after a
    // second "*" is dropped; a text without "*" gives the key unchanged.
    std::string GetTextByKey(std::string_view key, std::string_view insert, engine::Text* label = nullptr);
    // The sprite name of a picture with words for the current language; "" when neither the language's
    // folder nor the English one has it.
    std::string GetImgByKey(std::string_view key) const;

    // A value outside the sheet's languages is refused with a warning (nothing changes, nothing is stored).
    void SetLanguage(SheetLanguageColumn language);
    SheetLanguageColumn LanguageType() const { return LanguageKey; }
    // The current language's own name in its own script ("Deutsch", "日本語", "العربية", ...); "English"
    // for Key and En.
    std::string GetNameByKey() const;
    static std::string_view NameOf(SheetLanguageColumn language);

    // Replaces the rows with the sheet's; of rows sharing a key only the first counts.
    void LoadSheet(const ExcelData::ExcelManager& sheet);
    int RowCount() const { return static_cast<int>(rows.size()); }
    const ExcelData::ExcelItem* FindRow(std::string_view key) const;

    // The font given to translated labels; empty when the font table does not name it.
    const std::string& Font() const { return font; }

    // The stored language when there is a usable one: a missing key, a value that is not a whole number and
    // a number that is no language all give nothing (the last two are logged).
    std::optional<SheetLanguageColumn> StoredLanguage() const;

    // LanguageTool's once-per-run guard of the first-run choice. It lives on the manager, which is made once
    // per run, so a new run (or a new engine in a test) starts unguarded.
    bool FirstRunChoiceMade() const { return _firstRunChoiceMade; }
    void SetFirstRunChoiceMade() { _firstRunChoiceMade = true; }

private:
    // Tells the renderer the language texts are now in (regional glyphs, reading direction).
    void ShareLanguageWithRenderer();

    std::map<std::string, ExcelData::ExcelItem, std::less<>> rows;
    std::string font;
    bool _firstRunChoiceMade = false;
};

}  // namespace Orvo::Language

/*
 * Looks up texts and pictures for the current language and carries out a change of language. Awake
 * fills the rows from the sheet, settles the font and tells the renderer the starting language.
 * Lookups then read the rows and LanguageKey on each call, so nothing has to be rebuilt after a
 * change. SetLanguage updates the key, the renderer and the stored setting before it dispatches
 * the message that makes listeners ask for their texts again.
 */
#include "foundation/LanguageManager.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/storage/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLanguage.h"
#include "engine/util/Log.h"
#include "foundation/DebugLogger.h"
#include "foundation/FontTable.h"
#include "foundation/MessageBus.h"

namespace Orvo::Language {

void LanguageManager::Awake() {
    engine::Result<ExcelData::ExcelManager> sheet = ExcelData::ExcelManager::Load(SheetPath);
    if (sheet) {
        LoadSheet(sheet.value());
    } else {
        // Every text then reads as its key, which is the English sentence: the game stays usable.
        engine::Log::Warning("Translation sheet not loaded ({}); texts show in English", sheet.error());
    }
    // When the table lacks the font, the member stays empty and GetTextByKey leaves each label's
    // own font alone.
    if (FontTable::Load().Has(FontPath)) font = FontPath;
    ShareLanguageWithRenderer();
}

void LanguageManager::ShareLanguageWithRenderer() {
    // A scene without an engine has no renderer to tell, so the call does nothing.
    if (engine::Engine* engine = scene().engine())
        engine->System<engine::TextLanguage>().Set(std::string(SheetLanguageColumnTag(LanguageKey)));
}

void LanguageManager::LoadSheet(const ExcelData::ExcelManager& sheet) {
    rows.clear();
    // try_emplace leaves an existing entry untouched, which is what makes the first of several
    // rows with one key win.
    for (const ExcelData::ExcelItem& row : sheet._dataArray) rows.try_emplace(row.Key(), row);
}

const ExcelData::ExcelItem* LanguageManager::FindRow(std::string_view key) const {
    // The map's std::less<> comparator lets a string_view be searched for without building a
    // string.
    auto it = rows.find(key);
    return it == rows.end() ? nullptr : &it->second;
}

// The text starts as the key, is overwritten by the row's cell if there is a row, and falls back
// to the key again if that cell is empty. The font is set in all of these cases, even when nothing
// was translated.
std::string LanguageManager::GetTextByKey(std::string_view key, engine::Text* label) {
    std::string text(key);
    if (const ExcelData::ExcelItem* row = FindRow(key)) {
        // A row shorter than the language's column gives an empty cell, hence the key below.
        const int column = ToNumber(LanguageKey);
        text = column >= 0 ? row->Cell(static_cast<size_t>(column)) : std::string();
    }
    if (label && !font.empty()) label->font = font;
    return text.empty() ? std::string(key) : text;
}

std::string LanguageManager::GetTextByKey(std::string_view key, std::string_view insert,
                                          engine::Text* label) {
    // The star is searched for in the translated text, so each language can place the insert where
    // its own grammar needs it.
    const std::string text = GetTextByKey(key, label);
    const size_t star = text.find('*');
    if (star == std::string::npos) {
        const UI::DebugLogger& logger = UI::DebugLogger::Instance();
        logger.LogError("The text has no * to put the insert in");
        logger.LogError(text);
        // The key comes back as written, with any "*" of its own still unfilled.
        return std::string(key);
    }
    // Bounds the part kept after the insert. For "a*b*c" with insert "X", star is 1 and secondStar
    // is 3, so one character from position 2 is kept and the result is "aXb". With no second star,
    // everything after the first is kept.
    const size_t secondStar = text.find('*', star + 1);
    const std::string_view after = std::string_view(text).substr(
        star + 1, secondStar == std::string::npos ? std::string_view::npos : secondStar - star - 1);
    return text.substr(0, star) + std::string(insert) + std::string(after);
}

// Checks the catalogue before returning either name, so a name that is not empty is one the
// catalogue knows.
std::string LanguageManager::GetImgByKey(std::string_view key) const {
    engine::Engine* engine = scene().engine();
    const engine::SpriteCatalog* sprites = engine ? engine->FindSystem<engine::SpriteCatalog>() : nullptr;
    if (!sprites) return {};  // no sprite is known to the engine yet
    std::string own = "Imgs/" + std::string(SheetLanguageColumnName(LanguageKey)) + "/" + std::string(key);
    if (sprites->Contains(own)) return own;
    std::string english = "Imgs/En/" + std::string(key);
    return sprites->Contains(english) ? english : std::string();
}

void LanguageManager::SetLanguage(SheetLanguageColumn language) {
    // An enum can hold a number outside the sheet's columns, for instance after a cast, so the
    // value is checked before any state changes.
    if (!SheetLanguageColumnFromNumber(ToNumber(language))) {
        engine::Log::Warning("Language number {} is not a language of the sheet; the language stays {}",
                             ToNumber(language), SheetLanguageColumnName(LanguageKey));
        return;
    }
    UI::DebugLogger::Instance().Log("SetLanguage " + std::string(SheetLanguageColumnName(language)));
    // The key and the renderer must change before the dispatch at the end, because listeners look
    // their texts up in LanguageKey while the message is being handled.
    LanguageKey = language;
    ShareLanguageWithRenderer();
    engine::SettingsStore& prefs = engine::Application::Prefs();
    prefs.SetInt(StoredLanguageKey, ToNumber(language));
    // A failed save is only logged: the new language still applies to this run.
    if (const engine::Result<void> saved = prefs.Save(); !saved)
        engine::Log::Error("The chosen language could not be stored: {}", saved.error());
    MessageBus::Dispatch(LanguageChangedMessage);
}

std::optional<SheetLanguageColumn> LanguageManager::StoredLanguage() const {
    const engine::SettingsStore& prefs = engine::Application::Prefs();
    // A missing key is the normal state before a language has been stored, so it returns without
    // the warning given below for an unusable value.
    if (!prefs.HasKey(StoredLanguageKey)) return std::nullopt;
    // Any whole number is a possible stored value, so the marker for "not a number" must be out of range.
    constexpr int NotANumber = -1;
    const int number = prefs.GetInt(StoredLanguageKey, NotANumber);
    std::optional<SheetLanguageColumn> language = SheetLanguageColumnFromNumber(number);
    if (!language) {
        engine::Log::Warning(
            "The stored language under {} is not a language number (0 to {}); choosing again",
            StoredLanguageKey, SheetLanguageColumnCount - 1);
    }
    return language;
}

std::string LanguageManager::GetNameByKey() const {
    return std::string(NameOf(LanguageKey));
}

std::string_view LanguageManager::NameOf(SheetLanguageColumn language) {
    // Each name as its speakers write it (a language, not a country or a people), so a player who does not
    // read the current language still finds their own in the list.
    switch (language) {
        case SheetLanguageColumn::PT:
            return "português";
        case SheetLanguageColumn::JP:
            return "日本語";
        case SheetLanguageColumn::Thai:
            return "ไทย";
        case SheetLanguageColumn::Ru:
            return "русский";
        case SheetLanguageColumn::My:
            return "Bahasa Malaysia";
        case SheetLanguageColumn::Vi:
            return "Tiếng Việt";
        case SheetLanguageColumn::Ar:
            return "العربية";
        case SheetLanguageColumn::Tr:
            return "Türkçe";
        case SheetLanguageColumn::Phi:
            return "Filipino";
        case SheetLanguageColumn::CN:
            return "简体中文";
        case SheetLanguageColumn::De:
            return "Deutsch";
        case SheetLanguageColumn::IDN:
            return "Bahasa Indonesia";
        case SheetLanguageColumn::Es:
            return "español";
        case SheetLanguageColumn::Fr:
            return "français";
        case SheetLanguageColumn::TW:
            return "繁體中文";
        case SheetLanguageColumn::Kr:
            return "한국어";
        case SheetLanguageColumn::Br:
            return "português (Brasil)";
        case SheetLanguageColumn::MX:
            return "español (México)";
        default:
            // Reached by En and by the key column, whose texts are the English sentences
            // themselves.
            return "English";
    }
}

}  // namespace Orvo::Language

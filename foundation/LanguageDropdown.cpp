/*
 * Turns a selected option number into a language change. An option's position in the list is also
 * its language number, so labels, tags and the current selection all share one index. Start copies
 * the labels and takes the current language as the selection; after that a button press goes
 * through SelectNext to SetValue, which updates the label and then tells LanguageManager.
 */
#include "foundation/LanguageDropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/LanguageManager.h"
#include "foundation/SheetLanguageColumn.h"

namespace Orvo::Language {

const std::vector<std::string>& LanguageDropdown::OptionLabels() {
    static const std::vector<std::string> labels = [] {
        // Position 0 is written by hand because NameOf answers "English" for the key column; the
        // loop then starts at 1 to keep position equal to language number.
        std::vector<std::string> out{"Key"};
        for (int n = 1; n < SheetLanguageColumnCount; ++n)
            out.emplace_back(LanguageManager::NameOf(*SheetLanguageColumnFromNumber(n)));
        return out;
    }();
    return labels;
}

std::string_view LanguageDropdown::OptionLanguage(int option) {
    const std::optional<SheetLanguageColumn> language = SheetLanguageColumnFromNumber(option);
    return SheetLanguageColumnTag(language.value_or(SheetLanguageColumn::En));
}

void LanguageDropdown::Start() {
    _options = OptionLabels();
    // Selecting the current language is not a change: it sets nothing.
    _value = ToNumber(LanguageManager::Instance().LanguageType());
    _label = gameObject().GetComponentInChildren<engine::Text>(true);
    ShowSelection();
    if (engine::Button* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Add(this, [this] { SelectNext(); });
}

void LanguageDropdown::SetValue(int option) {
    if (option < 0 || option >= static_cast<int>(_options.size()) || option == _value) return;
    _value = option;
    ShowSelection();
    if (const std::optional<SheetLanguageColumn> language = SheetLanguageColumnFromNumber(option))
        LanguageManager::Instance().SetLanguage(*language);
}

void LanguageDropdown::SelectNext() {
    if (_options.empty()) return;
    // With 20 options, 19 is followed by (19 + 1) % 20 = 0.
    SetValue((_value + 1) % static_cast<int>(_options.size()));
}

void LanguageDropdown::ShowSelection() {
    if (engine::Text* label = _label.Get();
        label && _value >= 0 && _value < static_cast<int>(_options.size())) {
        label->text = _options[static_cast<size_t>(_value)];
        label->language = std::string(OptionLanguage(_value));
    }
}

}  // namespace Orvo::Language

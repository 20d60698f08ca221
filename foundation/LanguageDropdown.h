#pragma once
// The testers' language switch: a drop-down of the 20 sheet languages, each named in itself ("日本語",
// "العربية"; the key column as "Key"), that calls SetLanguage when its selection changes. The engine has no
// drop-down widget, so the behaviour keeps its own option list and selection; a Button on the same object
// steps to the next language (wrapping), and a label below it, if any, shows the selected option.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Orvo::Language {

class LanguageDropdown : public engine::Behaviour {
public:
    // The option labels, by language number.
    static const std::vector<std::string>& OptionLabels();
    // The option's language tag: the label shows each name with its own language's glyphs.
    static std::string_view OptionLanguage(int option);

    void Start() override;

    // Selects an option as a tester's pick does: a different option sets its language; the same one, or a
    // number that is no option, does nothing.
    void SetValue(int option);
    void SelectNext();

    int Value() const { return _value; }
    const std::vector<std::string>& Options() const { return _options; }

private:
    void ShowSelection();

    std::vector<std::string> _options;
    int _value = 0;
    engine::Handle<engine::Text> _label;
};

}  // namespace Orvo::Language

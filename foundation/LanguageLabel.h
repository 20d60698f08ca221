#pragma once
// A label whose text the code builds at run time from a sheet key and an insert ("LEVEL *" with "12" reads
// "LEVEL 12", "NÍVEL 12" in Portuguese). A placed label keeps its key in its name for the LanguageTool;
// this one keeps it here, so the label still reads in the current language after a language change, also
// one made while it is shown or hidden.
//
//   LanguageLabel::Show(*levelText, "LEVEL *", std::to_string(levelId));
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/BusMessage.h"

namespace Orvo::Language {

class LanguageLabel : public engine::Behaviour {
public:
    // Shows the key's text with its "*" filled by `insert` (a key without "*" shows as its text alone) on
    // `label` now, and again after every language change. The first call adds the component beside the label.
    static void Show(engine::Text& label, std::string_view key, std::string_view insert = {});

    const std::string& Key() const { return _key; }
    const std::string& Insert() const { return _insert; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The bus handler of "AmendInitLanguageTool".
    void OnLanguageChanged(const BusMessage* message);

private:
    void Apply();

    std::string _key;
    std::string _insert;
    bool _listening = false;
};

}  // namespace Orvo::Language

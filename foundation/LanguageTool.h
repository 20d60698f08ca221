#pragma once
// Translates the labels and pictures placed in a screen from their objects' names, when the screen starts
// and again after every language change.
//
// Naming: the key sits between the first and second "-" of the object's name ("Txt-No Coin.-" shows the
// text of "No Coin."). For a label, "=" separates the key from the text that fills its "*"
// ("Txt-Level *=12-" shows "Level 12"). For an image, the key (after the tool's Path) names a language
// picture, and a "#" ends the key and asks for the picture's own size ("Img-title#-"). A name without "-"
// is left alone.
//
// A tool with children or extra targets translates its own subtree (inactive objects included) and the
// targets; a tool alone on an empty object translates every object of the scene.
//
// The first tool created in a run also makes the first-run language choice: the stored language when there
// is a usable one, otherwise the language of the device's country (English for any other country), stored
// from then on. A stored value that is no language number is chosen again from the country.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/BusMessage.h"
#include "foundation/ColorText.h"
#include "foundation/SheetLanguageColumn.h"

namespace Orvo::Language {

class LanguageTool : public engine::Behaviour {
public:
    // Put before every picture key of this tool.
    std::string Path;
    // The language the first-run choice picked from the country (kept on the tool that made it).
    SheetLanguageColumn ChosenLanguage = SheetLanguageColumn::En;
    std::vector<engine::Handle<engine::GameObject>> _amendTargets;
    std::vector<ColorText> _colorTexts;

    // Whether this run's first-run language choice has been made.
    static bool IsLanguageToolBool();
    // The language of a device country code ("MX" -> MX); exact upper-case codes, anything else is En.
    static SheetLanguageColumn LanguageOfCountry(std::string_view countryCode);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ApplyToObject(engine::GameObject& object) const;
    void ApplyToChildren() const;
    void ApplyToTargets(const std::vector<engine::Handle<engine::GameObject>>& targets) const;
    void ApplyToLoadedScenes() const;
    // The bus handler of "AmendInitLanguageTool"; the message itself carries nothing.
    void OnLanguageChanged(const BusMessage* message);

private:
    void ApplyColorAlphaRule();
    void ChooseFirstRunLanguage();
    void Translate() const;

    bool _listening = false;
};

}  // namespace Orvo::Language

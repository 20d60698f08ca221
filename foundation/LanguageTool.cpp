/*
 * Translates placed objects by reading the key out of their names. Awake settles the run's
 * language once, through a flag held on LanguageManager and shared by all tools. Start then does
 * the first translation and begins listening, and each language message repeats it. Translate
 * picks the objects to cover, and ApplyToObject splits each name and asks LanguageManager for the
 * text or sprite. Names are only read, never changed, so the same key can be looked up again in
 * another language.
 */
#include "foundation/LanguageTool.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/MessageBus.h"

namespace Orvo::Language {

namespace {

// Splits like the sheet's authors expect: every separator cuts, empty pieces included ("a--b" has three).
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the caller's text, so that text must outlive them.
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t at = text.find(separator, begin);
        // The rest after the last separator is a piece too: "Txt-No Coin.-" gives "Txt", "No
        // Coin." and an empty one.
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}

// The key column, My, Ar and Tr have no entry here, so the country never selects them; they can
// only come from a stored value or a call to SetLanguage.
constexpr std::pair<std::string_view, SheetLanguageColumn> kCountryLanguages[] = {
    {"US", SheetLanguageColumn::En},   {"PT", SheetLanguageColumn::PT}, {"JP", SheetLanguageColumn::JP},
    {"TH", SheetLanguageColumn::Thai}, {"RU", SheetLanguageColumn::Ru}, {"VN", SheetLanguageColumn::Vi},
    {"PH", SheetLanguageColumn::Phi},  {"CN", SheetLanguageColumn::CN}, {"DE", SheetLanguageColumn::De},
    {"ID", SheetLanguageColumn::IDN},  {"ES", SheetLanguageColumn::Es}, {"FR", SheetLanguageColumn::Fr},
    {"TW", SheetLanguageColumn::TW},   {"KR", SheetLanguageColumn::Kr}, {"BR", SheetLanguageColumn::Br},
    {"MX", SheetLanguageColumn::MX},
};

// Pre-order over the object and all its descendants, active or not.
template <class Visit>
void Walk(engine::GameObject& object, const Visit& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) Walk(*object.GetChild(i), visit);
}

// Adding and removing both build their handler here, so the two name the same tool and method.
MessageHandler HandlerOf(LanguageTool* tool) {
    return MessageHandler(tool, &LanguageTool::OnLanguageChanged);
}

}  // namespace

bool LanguageTool::IsLanguageToolBool() {
    // Before a manager exists, no choice can have been made, so null counts as false.
    const LanguageManager* manager = LanguageManager::Stored();
    return manager && manager->FirstRunChoiceMade();
}

SheetLanguageColumn LanguageTool::LanguageOfCountry(std::string_view countryCode) {
    for (const auto& [code, language] : kCountryLanguages) {
        if (code == countryCode) return language;
    }
    return SheetLanguageColumn::En;
}

void LanguageTool::Awake() {
    ApplyColorAlphaRule();
    ChooseFirstRunLanguage();
}

void LanguageTool::ApplyColorAlphaRule() {
    for (ColorText& entry : _colorTexts) {
        // An alpha of 0 marks a colour as not set, and the English colour takes its place.
        if (entry.Br.a == 0) entry.Br = entry.En;
        if (entry.MX.a == 0) entry.MX = entry.En;
    }
}

void LanguageTool::ChooseFirstRunLanguage() {
    LanguageManager& manager = LanguageManager::Instance();
    if (manager.FirstRunChoiceMade()) return;
    // Marked before SetLanguage dispatches its message, so a tool that wakes during that dispatch
    // finds the choice already made.
    manager.SetFirstRunChoiceMade();
    if (const std::optional<SheetLanguageColumn> stored = manager.StoredLanguage()) {
        // Goes through SetLanguage rather than setting the key directly, so the renderer and the
        // objects already listening learn of the stored language too.
        manager.SetLanguage(*stored);
        return;
    }
    // An empty provider gives an empty code, which matches no entry and so ends as English.
    const std::string country = manager.CountryCodeSource ? manager.CountryCodeSource() : std::string();
    ChosenLanguage = LanguageOfCountry(country);
    manager.SetLanguage(ChosenLanguage);  // stores the number under "AmendInitLanguageType"
}

void LanguageTool::Start() {
    // The message sent by the choice in Awake came before this tool was listening, so the first
    // translation is done directly here.
    Translate();
    MessageBus::AddListener(LanguageManager::LanguageChangedMessage, HandlerOf(this));
    _listening = true;
}

void LanguageTool::OnDestroy() {
    // An object destroyed before its Start never registered a handler.
    if (!_listening) return;
    MessageBus::RemoveListener(LanguageManager::LanguageChangedMessage, HandlerOf(this));
    _listening = false;
}

void LanguageTool::OnLanguageChanged(const BusMessage* /*message*/) {
    Translate();
}

void LanguageTool::Translate() const {
    // Extra targets alone are enough to keep a tool from covering the whole scene; ApplyToChildren
    // then visits just the tool's own object.
    if (gameObject().ChildCount() > 0 || !_amendTargets.empty()) {
        ApplyToChildren();
        ApplyToTargets(_amendTargets);
    } else {
        ApplyToLoadedScenes();
    }
}

void LanguageTool::ApplyToChildren() const {
    Walk(gameObject(), [this](engine::GameObject& object) { ApplyToObject(object); });
}

// Each target is translated by itself, without its descendants, and one that no longer exists is
// skipped.
void LanguageTool::ApplyToTargets(const std::vector<engine::Handle<engine::GameObject>>& targets) const {
    for (const engine::Handle<engine::GameObject>& target : targets) {
        if (engine::GameObject* object = target.Get()) ApplyToObject(*object);
    }
}

void LanguageTool::ApplyToLoadedScenes() const {
    const engine::Scene& own = scene();
    for (int i = 0; i < own.RootCount(); ++i) {
        Walk(*own.GetRoot(i), [this](engine::GameObject& object) { ApplyToObject(object); });
    }
}

void LanguageTool::ApplyToObject(engine::GameObject& object) const {
    const std::string& name = object.Name();
    if (name.find('-') == std::string::npos) return;
    const std::vector<std::string_view> parts = Split(name, '-');
    if (parts.size() < 2) return;
    const std::string_view keyPart = parts[1];

    LanguageManager& manager = LanguageManager::Instance();
    if (engine::Text* label = object.GetComponent<engine::Text>()) {
        // "Level *=12" gives the pieces "Level *" and "12". Without "=", the whole key part is
        // looked up and no insert is needed.
        const std::vector<std::string_view> pieces = Split(keyPart, '=');
        label->text = pieces.size() >= 2 ? manager.GetTextByKey(pieces[0], pieces[1], label)
                                         : manager.GetTextByKey(keyPart, label);
    }
    // Tested separately from the label, so an object carrying both components gets both a text and
    // a sprite from the same key.
    if (engine::Image* image = object.GetComponent<engine::Image>()) {
        const size_t hash = keyPart.find('#');
        if (hash == std::string_view::npos) {
            image->sprite = manager.GetImgByKey(Path + std::string(keyPart));
        } else {
            // For "title#" the hash is at 5, so the key is "title". The sprite is assigned before
            // SetNativeSize because the size is taken from it.
            image->sprite = manager.GetImgByKey(Path + std::string(keyPart.substr(0, hash)));
            image->SetNativeSize();
        }
    }
}

}  // namespace Orvo::Language

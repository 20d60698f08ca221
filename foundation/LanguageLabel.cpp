/*
 * Keeps a label built from a key and an insert in step with the current language. Show stores both
 * on a component beside the text, and Apply rebuilds the text from them whenever it is shown,
 * enabled or told of a language change.
 */
#include "foundation/LanguageLabel.h"

#include "engine/core/GameObject.h"
#include "foundation/LanguageManager.h"
#include "foundation/MessageBus.h"

namespace Orvo::Language {

void LanguageLabel::Show(engine::Text& label, std::string_view key, std::string_view insert) {
    engine::GameObject& object = label.gameObject();
    LanguageLabel* keeper = object.GetComponent<LanguageLabel>();
    if (!keeper) keeper = &object.AddComponent<LanguageLabel>();
    keeper->_key = std::string(key);
    keeper->_insert = std::string(insert);
    // At once, also on a hidden label: it must not show the text of before when it appears.
    keeper->Apply();
}

void LanguageLabel::Awake() {
    MessageBus::AddListener(LanguageManager::LanguageChangedMessage,
                            MessageHandler(this, &LanguageLabel::OnLanguageChanged));
    _listening = true;
}

void LanguageLabel::OnEnable() {
    Apply();
}

void LanguageLabel::OnDestroy() {
    // Awake is what registers the handler, so without it there is nothing to remove.
    if (!_listening) return;
    MessageBus::RemoveListener(LanguageManager::LanguageChangedMessage,
                               MessageHandler(this, &LanguageLabel::OnLanguageChanged));
    _listening = false;
}

void LanguageLabel::OnLanguageChanged(const BusMessage* /*message*/) {
    Apply();
}

void LanguageLabel::Apply() {
    if (_key.empty()) return;  // added, but not yet told what to show
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    LanguageManager& manager = LanguageManager::Instance();
    // The choice rests on the key, not the translation: the insert overload gives back the bare
    // key when its text has no "*", which would leave a plain key untranslated.
    label->text = _key.find('*') == std::string::npos ? manager.GetTextByKey(_key, label)
                                                      : manager.GetTextByKey(_key, _insert, label);
}

}  // namespace Orvo::Language

/*
 * Looks the key up through SdkTexts and writes it to the Text component only when it differs.
 */
#include "sdk/common/SdkTextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace sdk {

void SdkTextLabel::Apply() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    std::string text = _texts.Text(_key);
    if (label->text != text) label->text = std::move(text);
}

}  // namespace sdk

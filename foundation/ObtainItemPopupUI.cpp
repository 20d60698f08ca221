/*
 * Lets the base popup fill itself first, then takes the icon's sprite from argument 3.
 */
#include "foundation/ObtainItemPopupUI.h"

#include "engine/util/Log.h"

void ObtainItemPopupUI::SetSprite(const std::string& sprite) {
    if (engine::Image* icon = _itemIcon.Get()) icon->sprite = sprite;
}

void ObtainItemPopupUI::SetUI(const PopupArgs& args) {
    ConfirmationPopupUI_BasicText::SetUI(args);
    // Three or fewer arguments mean no sprite was given, which is not an error.
    if (args.size() <= 3) return;
    if (const std::string* sprite = args.Text(3)) {
        SetSprite(*sprite);
    } else {
        engine::Log::Error("[ObtainItemPopupUI] argument 3 is not a sprite name; the icon is left as it is");
    }
}

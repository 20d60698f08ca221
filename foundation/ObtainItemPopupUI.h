#pragma once
// The question popup with an item picture: argument 3, when given, is the item's sprite name.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "foundation/ConfirmationPopupUI_BasicText.h"

class ObtainItemPopupUI : public ConfirmationPopupUI_BasicText {
public:
    engine::Handle<engine::Image> _itemIcon;

    void SetSprite(const std::string& sprite);
    void SetUI(const PopupArgs& args) override;
};

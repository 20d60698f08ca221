#pragma once
// The free-grant item popup: the same picture and question as the obtain popup.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "foundation/ConfirmationPopupUI_BasicText.h"

class FreeObtainItemPopupUI : public ConfirmationPopupUI_BasicText {
public:
    engine::Handle<engine::Image> _itemIcon;

    void SetSprite(const std::string& sprite);
    void SetUI(const PopupArgs& args) override;
};

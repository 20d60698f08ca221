#pragma once
// The question popup on rich-text labels. Its buttons only raise OnConfirmation: the popup stays open and
// closing is left to its caller (an awaited answer closes it). More than three arguments are logged and
// the extra ones ignored.
#include "foundation/ConfirmationPopupBase.h"

class ConfirmationPopupUI_RichText : public ConfirmationPopupBase {
public:
    void SetUI(const PopupArgs& args) override;
    void ResetUI() final { ConfirmationPopupBase::ResetUI(); }
};

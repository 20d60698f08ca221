/*
 * Hides parts left from an earlier fill, and closes after the answer event even without listeners.
 */
#include "foundation/ConfirmationPopupUI_BasicText.h"

void ConfirmationPopupUI_BasicText::SetUI(const PopupArgs& args) {
    ResetUI();
    FillTexts(args);
}

void ConfirmationPopupUI_BasicText::Answer(bool confirmed) {
    if (IsClosing() || IsDestroyed()) return;
    ConfirmationPopupBase::Answer(confirmed);
    CloseUI();
}

#pragma once
// The question popup on plain labels. It closes itself after either button: the answer is raised first,
// then the popup closes (once, however many taps arrive during its hide).
//
// Arguments: 0 question, 1 confirm label, 2 cancel label (texts); one shows only the question, two add the
// confirm button, three both buttons.
#include "foundation/ConfirmationPopupBase.h"

class ConfirmationPopupUI_BasicText : public ConfirmationPopupBase {
public:
    // Resets first, then shows what the arguments supply.
    void SetUI(const PopupArgs& args) override;

protected:
    void Answer(bool confirmed) override;
};

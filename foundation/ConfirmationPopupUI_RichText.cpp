/*
 * Fills the popup without a reset of its own, so an empty argument list leaves its parts as they
 * are.
 */
#include "foundation/ConfirmationPopupUI_RichText.h"

#include "engine/util/Log.h"
#include "foundation/TypeName.h"

void ConfirmationPopupUI_RichText::SetUI(const PopupArgs& args) {
    if (args.empty()) return;
    if (args.size() > 3) {
        engine::Log::Error("[{}] >>> Parameters count not match.", TypeName::Short(typeid(*this)));
    }
    FillTexts(args);
}

/*
 * Passes a day's state changes on to its icon and writes the coin amount. The item stores no state
 * itself, so without an icon these calls have no effect.
 */
#include "screens/UIDailyGiftItem.h"

#include <string>

// Leaves the highlight as it was; the caller sets it separately.
void UIDailyGiftItem::Init(bool finished, int count) {
    if (finished) {
        SetFinished();
    } else {
        SetUnfinished();
    }
    if (engine::Text* text = _giftCountText.Get()) text->text = std::to_string(count);
}

void UIDailyGiftItem::SetHighlight() {
    if (UIDailyGiftIcon* icon = Icon()) icon->SetHighlight();
}

void UIDailyGiftItem::UnsetHighlight() {
    if (UIDailyGiftIcon* icon = Icon()) icon->UnsetHighlight();
}

void UIDailyGiftItem::SetFinished() {
    if (UIDailyGiftIcon* icon = Icon()) icon->SetFinished();
}

void UIDailyGiftItem::SetUnfinished() {
    if (UIDailyGiftIcon* icon = Icon()) icon->SetUnfinished();
}

void UIDailyGiftItem::PlayFinishAnimation() {
    if (UIDailyGiftIcon* icon = Icon()) icon->PlayFinishAnimation();
}

void UIDailyGiftItem::PlayHideHighlightAnimation() {
    if (UIDailyGiftIcon* icon = Icon()) icon->PlayHideHighlightAnimation();
}

// The transform belongs to the icon and lives no longer than it does, so use the pointer at once
// and do not store it.
engine::Transform* UIDailyGiftItem::CoinTransform() const {
    UIDailyGiftIcon* icon = Icon();
    return icon ? &icon->transform() : nullptr;
}

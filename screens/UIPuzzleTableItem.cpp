/*
 * Switches a tray slot's rotate hint on and off; the icon starts hidden, and without one both
 * calls do nothing.
 */
#include "screens/UIPuzzleTableItem.h"

#include "engine/tween/TweenShortcuts.h"

void UIPuzzleTableItem::Start() {
    if (engine::GameObject* icon = _rotateIcon.Get()) icon->SetActive(false);
}

void UIPuzzleTableItem::ShowRotateIcon() {
    engine::GameObject* icon = _rotateIcon.Get();
    if (!icon) return;
    icon->SetActive(true);
    // A plain turn to 360 degrees can be taken as no turn at all, hence the beyond-360 mode.
    engine::DOLocalRotate(icon->transform(), {0, 0, 360}, RotateIconTurnSeconds,
                          engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void UIPuzzleTableItem::HideRotateIcon() {
    engine::GameObject* icon = _rotateIcon.Get();
    if (!icon) return;
    // The spin loops forever, so it has to be killed here.
    engine::DOKill(icon->transform());
    icon->transform().SetLocalRotationZ(1);
    icon->SetActive(false);
}

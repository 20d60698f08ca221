/*
 * Shows, hides and animates the finish mark and the highlight of one day. The active flags of the
 * two objects are the state itself, which IsFinished and IsHighlighted read back, so no separate
 * copy can drift from the picture. Changes that take effect at once go through Show, which first
 * kills the part's tween.
 */
#include "screens/UIDailyGiftIcon.h"

#include "engine/tween/Tweens.h"

namespace {

// Stops what animates the part and shows or hides it.
engine::GameObject* Show(const engine::Handle<engine::GameObject>& part, bool visible) {
    engine::GameObject* object = part.Get();
    if (!object) return nullptr;
    engine::DOKill(object->transform());
    object->SetActive(visible);
    return object;
}

}  // namespace

void UIDailyGiftIcon::SetHighlight() {
    // An earlier hide animation leaves the scale at 0, or in between if it was killed; without the
    // reset the highlight would be active but too small to see.
    if (engine::GameObject* highlight = Show(_highlight, true)) highlight->transform().SetLocalScale(1);
}

void UIDailyGiftIcon::UnsetHighlight() {
    Show(_highlight, false);
}

void UIDailyGiftIcon::SetFinished() {
    // The scale is reset because a killed finish animation may have left the mark partly grown.
    if (engine::GameObject* mark = Show(_finishIcon, true)) mark->transform().SetLocalScale(1);
}

void UIDailyGiftIcon::SetUnfinished() {
    Show(_finishIcon, false);
}

void UIDailyGiftIcon::PlayFinishAnimation() {
    engine::GameObject* mark = Show(_finishIcon, true);
    if (!mark) return;
    engine::Transform& t = mark->transform();
    // Starts from nothing and grows to full size, slightly overshooting on the way. The mark is
    // active from the start, so IsFinished is true before the animation ends.
    t.SetLocalScale(0);
    engine::DOScale(t, 1.f, AnimationSeconds).SetEase(engine::Ease::OutBack);
}

// Does not use Show, which would switch the highlight on or off at once. It stays active while it
// shrinks, so IsHighlighted remains true until HideHighlight runs at the end.
void UIDailyGiftIcon::PlayHideHighlightAnimation() {
    engine::GameObject* highlight = _highlight.Get();
    if (!highlight) return;
    engine::Transform& t = highlight->transform();
    engine::DOKill(t);
    const engine::Handle<UIDailyGiftIcon> self(this);
    engine::DOScale(t, 0.f, AnimationSeconds).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->HideHighlight();
    });
}

void UIDailyGiftIcon::HideHighlight() {
    if (engine::GameObject* highlight = _highlight.Get()) highlight->SetActive(false);
}

bool UIDailyGiftIcon::IsHighlighted() const {
    const engine::GameObject* highlight = _highlight.Get();
    return highlight && highlight->activeSelf();
}

bool UIDailyGiftIcon::IsFinished() const {
    const engine::GameObject* mark = _finishIcon.Get();
    return mark && mark->activeSelf();
}

/*
 * Fade, Scale and ScaleX build the tweens, and the named fades, pops and folds only supply their
 * end values, times and eases. Both slides go through SlideWithPivots, which uses
 * SetPivotKeepPosition to trade pivots without a visible jump. Tweens that borrow a pivot give it
 * back in their completion callback, before the caller's own callback runs. They reach the object
 * through a handle there, because it may be destroyed before the tween ends.
 */
#include "foundation/TweenPresets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

using engine::Ease;
using engine::TweenHandle;
using engine::Vector2;
using engine::Vector3;

TweenHandle TweenPresets::Fade(engine::Image& image, float from, float to, float duration,
                               Callback onComplete) {
    engine::DOKill(image);
    image.color = engine::Color(0, 0, 0, from);
    return engine::DOFade(image, to, duration).OnComplete(std::move(onComplete));
}

// Starts from alpha 0 whatever the image shows now, so a call on a half-faded backdrop makes it
// jump to clear first.
TweenHandle TweenPresets::FadeIn(engine::Image& image, Callback onComplete) {
    return Fade(image, 0, BackdropAlpha, ShowDuration, std::move(onComplete));
}

TweenHandle TweenPresets::FadeOut(engine::Image& image, Callback onComplete) {
    return Fade(image, BackdropAlpha, 0, HideDuration, std::move(onComplete));
}

TweenHandle TweenPresets::Scale(engine::Transform& transform, float from, float to, float duration, Ease ease,
                                Callback onComplete) {
    engine::DOKill(transform);
    transform.SetLocalScale(from);
    return engine::DOScale(transform, to, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

TweenHandle TweenPresets::PopIn(engine::Transform& transform, Callback onComplete) {
    return Scale(transform, PoppedScale, 1, ShowDuration, Ease::OutBack, std::move(onComplete));
}

TweenHandle TweenPresets::PopOut(engine::Transform& transform, Callback onComplete) {
    return Scale(transform, 1, PoppedScale, HideDuration, Ease::InOutSine, std::move(onComplete));
}

TweenHandle TweenPresets::ScaleX(engine::RectTransform& rect, float from, float to, Ease ease,
                                 Callback onComplete) {
    engine::DOKill(rect);
    const Vector2 remembered = rect.Pivot();
    // Scaling works about the pivot, so with the pivot on the left edge that edge stays still and
    // only the right one travels.
    rect.SetPivot({0, 0.5f});
    rect.SetLocalScale(Vector3(from, 1, 1));
    engine::Handle<engine::GameObject> owner(&rect.gameObject());
    return engine::DOScale(rect, Vector3(to, 1, 1), FoldDuration)
        .SetEase(ease)
        .OnComplete([owner, remembered, onComplete = std::move(onComplete)] {
            if (engine::GameObject* object = owner.Get()) {
                if (engine::RectTransform* r = object->rectTransform()) r->SetPivot(remembered);
            }
            if (onComplete) onComplete();
        });
}

TweenHandle TweenPresets::UnfoldFromLeft(engine::RectTransform& rect, Callback onComplete) {
    return ScaleX(rect, 0, 1, Ease::OutBack, std::move(onComplete));
}

TweenHandle TweenPresets::FoldToLeft(engine::RectTransform& rect, Callback onComplete) {
    return ScaleX(rect, 1, 0, Ease::InBack, std::move(onComplete));
}

void TweenPresets::Spin(engine::Transform& transform, Vector3 axis, float speed) {
    engine::DOKill(transform);
    transform.SetLocalRotationZ(0);
    // One loop lasts a second and Incremental starts the next where the last ended: axis.z 1 and
    // speed 90 reach 90, 180, 270 degrees. FastBeyond360 keeps turns over 360 whole instead of
    // taking the shortest way, and the linear ease avoids a pulse at each loop seam.
    engine::DOLocalRotate(transform, axis * speed, 1, engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void TweenPresets::SetPivotKeepPosition(engine::RectTransform& rect, Vector2 pivot) {
    const Vector2 oldPivot = rect.Pivot();
    const Vector3 oldLocal = rect.LocalPosition();
    rect.SetPivot(pivot);
    // The old position goes back first, so the shift below is counted from where the pivot point
    // was, whatever SetPivot did to it.
    rect.SetLocalPosition(oldLocal);
    const Vector2 size = rect.Size();
    // For a 200 by 100 rect going from pivot (0.5, 0.5) to (0, 0.5), the shift is (0 - 0.5) * 200
    // = -100 in x: the pivot point moves to the left edge and the rect stays put.
    const Vector3 shift((pivot.x - oldPivot.x) * size.x, (pivot.y - oldPivot.y) * size.y, 0);
    rect.SetPosition(rect.Position() + shift);
}

void TweenPresets::SlideWithPivots(engine::RectTransform& rect, engine::RectTransform& parent,
                                   Vector2 targetPivot, Vector2 startPivot, Vector2 parentPivot,
                                   float duration, Ease ease, Callback onComplete) {
    engine::DOKill(rect);
    const Vector2 rectPivot = rect.Pivot();
    const Vector2 parentOldPivot = parent.Pivot();
    SetPivotKeepPosition(rect, targetPivot);
    SetPivotKeepPosition(parent, parentPivot);
    // Local zero is the parent's pivot point, so rect must be a direct child of parent, and the
    // parent's pivot must be set before this. Rect now lies with its targetPivot point there. In
    // SlideInDown that is its bottom edge on the parent's top; for a rect 200 high, the change to
    // the top pivot then makes local y 200, and the move back to about 0 lowers it by its own
    // height.
    rect.SetLocalPosition(Vector3::Zero());
    SetPivotKeepPosition(rect, startPivot);

    engine::Handle<engine::GameObject> self(&rect.gameObject());
    engine::Handle<engine::GameObject> above(&parent.gameObject());
    engine::DOLocalMove(rect, Vector3(targetPivot.x, targetPivot.y, 0), duration)
        .SetEase(ease)
        .OnComplete([self, above, rectPivot, parentOldPivot, onComplete = std::move(onComplete)] {
            if (engine::GameObject* object = self.Get(); object && object->rectTransform())
                SetPivotKeepPosition(*object->rectTransform(), rectPivot);
            if (engine::GameObject* object = above.Get(); object && object->rectTransform())
                SetPivotKeepPosition(*object->rectTransform(), parentOldPivot);
            if (onComplete) onComplete();
        });
}

void TweenPresets::SlideOutUp(engine::RectTransform& rect, engine::RectTransform& parent, float duration,
                              Ease ease, Callback onComplete) {
    SlideWithPivots(rect, parent, {0.5f, 1}, {0.5f, 0}, {0.5f, 1}, duration, ease, std::move(onComplete));
}

void TweenPresets::SlideInDown(engine::RectTransform& rect, engine::RectTransform& parent, float duration,
                               Ease ease, Callback onComplete) {
    SlideWithPivots(rect, parent, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, duration, ease, std::move(onComplete));
}

#pragma once
// The framework's stock tweens, so every popup opens and closes with the same look: the container pops in
// from a tenth of its size while a black backdrop fades to half opacity, and closing runs both back twice
// as fast. Every preset first kills the running tweens of the object it animates (without completing
// them), then sets the start value at once, then makes the tween; the start value is therefore visible in
// the very frame of the call. Completion callbacks may be empty.
//
// The engine is 2D: Spin turns only about z, so only the z part of its axis counts.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class TweenPresets {
public:
    using Callback = std::function<void()>;

    static constexpr float BackdropAlpha = 0.5f;
    static constexpr float ShowDuration = 0.25f;
    static constexpr float HideDuration = 0.125f;
    // The pop's start (show) and end (hide) scale.
    static constexpr float PoppedScale = 0.1f;
    // Unfold, fold and the slides.
    static constexpr float FoldDuration = 0.25f;

    // The image turns black at `from` alpha, then fades to `to` (library default ease).
    static engine::TweenHandle Fade(engine::Image& image, float from, float to, float duration,
                                    Callback onComplete = {});
    static engine::TweenHandle FadeIn(engine::Image& image, Callback onComplete = {});
    static engine::TweenHandle FadeOut(engine::Image& image, Callback onComplete = {});

    // Uniform local scale from `from` to `to`.
    static engine::TweenHandle Scale(engine::Transform& transform, float from, float to, float duration,
                                     engine::Ease ease, Callback onComplete = {});
    static engine::TweenHandle PopIn(engine::Transform& transform, Callback onComplete = {});
    static engine::TweenHandle PopOut(engine::Transform& transform, Callback onComplete = {});

    // Horizontal scale from the left edge (pivot (0, 0.5) while it runs, the old pivot back at the end).
    static engine::TweenHandle UnfoldFromLeft(engine::RectTransform& rect, Callback onComplete = {});
    static engine::TweenHandle FoldToLeft(engine::RectTransform& rect, Callback onComplete = {});

    // Turns forever by axis.z * speed degrees a second, each loop adding the same turn again.
    static void Spin(engine::Transform& transform, engine::Vector3 axis, float speed);

    // Moves the pivot without moving the rect on screen.
    static void SetPivotKeepPosition(engine::RectTransform& rect, engine::Vector2 pivot);
    // Slides `rect` against `parent`: it starts with its start-pivot point on the parent's pivot point and
    // moves until its target-pivot point lies there; both pivots are restored at the end.
    static void SlideWithPivots(engine::RectTransform& rect, engine::RectTransform& parent,
                                engine::Vector2 targetPivot, engine::Vector2 startPivot,
                                engine::Vector2 parentPivot, float duration, engine::Ease ease,
                                Callback onComplete = {});
    // Rises out through the parent's top edge.
    static void SlideOutUp(engine::RectTransform& rect, engine::RectTransform& parent, float duration,
                           engine::Ease ease, Callback onComplete = {});
    // Drops in from above the parent's top edge until its own top edge lies on it.
    static void SlideInDown(engine::RectTransform& rect, engine::RectTransform& parent, float duration,
                            engine::Ease ease, Callback onComplete = {});

private:
    static engine::TweenHandle ScaleX(engine::RectTransform& rect, float from, float to, engine::Ease ease,
                                      Callback onComplete);
};

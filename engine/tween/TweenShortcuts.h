#pragma once
// Shortcut tweens for the engine's objects. Each sets the object it animates as the tween's target, so
// DOKill(object) stops it, and it ends quietly (no callbacks) once the object is destroyed. Durations are in
// seconds; the default ease (OutQuad) applies until SetEase is called, and shakes default to Linear. Start
// values are read when the tween starts playing (after its delay).
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

enum class RotateMode {
    Fast,           // the short way round, never more than 180 degrees
    FastBeyond360,  // straight to the given angle, full turns included (0 to 360 is one whole turn)
};

// Transform position: world (Position) and local.
TweenHandle DOMove(Transform& transform, Vector3 to, float duration);
TweenHandle DOMoveX(Transform& transform, float to, float duration);
TweenHandle DOMoveY(Transform& transform, float to, float duration);
TweenHandle DOLocalMove(Transform& transform, Vector3 to, float duration);
TweenHandle DOLocalMoveX(Transform& transform, float to, float duration);
TweenHandle DOLocalMoveY(Transform& transform, float to, float duration);

// Local scale.
TweenHandle DOScale(Transform& transform, Vector3 to, float duration);
TweenHandle DOScale(Transform& transform, float to, float duration);

// Rotation in Euler degrees. The engine is 2D: only z turns; x and y of `to` are ignored.
TweenHandle DORotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& transform, Vector3 to, float duration,
                          RotateMode mode = RotateMode::Fast);

// Shakes around the value at the start, back to it at the end (see ShakeTween.h). Local position, local
// scale and local rotation; a single strength applies to x and y (position, scale) or to z (rotation).
TweenHandle DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

// RectTransform layout.
TweenHandle DOAnchorPos(RectTransform& rect, Vector2 to, float duration);
TweenHandle DOAnchorPosX(RectTransform& rect, float to, float duration);
TweenHandle DOAnchorPosY(RectTransform& rect, float to, float duration);
TweenHandle DOSizeDelta(RectTransform& rect, Vector2 to, float duration);

// Colour and alpha of images and texts (any Graphic), alpha of canvas groups.
TweenHandle DOColor(Graphic& graphic, Color to, float duration);
TweenHandle DOFade(Graphic& graphic, float toAlpha, float duration);
TweenHandle DOFade(CanvasGroup& group, float toAlpha, float duration);

// Kills the top-level tweens whose target is this transform / this component (not those of other components
// of the same object). complete = true completes them first. Returns how many were killed.
int DOKill(Transform& transform, bool complete = false);
int DOKill(Object& object, bool complete = false);

}  // namespace engine

/*
 * Builds the ready-made tweens for transforms, graphics and canvas groups from a few shared parts.
 * A public function picks a property, wraps its access in a Reader and a Writer, and joins them in
 * a tween whose target is the object being animated. Start then hands that tween to the current
 * TweenManager, so an engine must be current when a shortcut is called. Single vector components
 * go through Axis, rotations through Rotate and shakes through Shake. Transform tweens reach the
 * transform through its game object, while graphics and canvas groups are held directly. DOKill
 * finds these tweens by passing the manager the same address that was stored as the target.
 */
#include "engine/tween/TweenShortcuts.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Getters and setters resolve their object through a handle on every call. The tween's guard (the same
// object) stops it before the object can be gone, so the null checks are only a second line of defence.
template <class T, class O, class Get>
std::function<T()> Reader(Handle<O> h, Get get) {
    // The handle and accessor are captured by value, so the function keeps no reference to the
    // caller's arguments.
    return [h, get]() -> T {
        O* o = h.Get();
        // With the object gone this returns a value-initialised T, 0 for a float.
        return o ? get(*o) : T{};
    };
}

// Counterpart of Reader: once the object is gone, a write does nothing.
template <class T, class O, class Set>
std::function<void(const T&)> Writer(Handle<O> h, Set set) {
    return [h, set](const T& v) {
        if (O* o = h.Get()) set(*o, v);
    };
}

// T is named by the caller, which lets the Reader and Writer results and the end value convert to
// it. The concrete type is returned, not a handle, so that Rotate can still set ValueTween options
// before Start.
template <class T>
std::shared_ptr<ValueTween<T>> Value(TweenTarget target, std::function<T()> get,
                                     std::function<void(const T&)> set, T to, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
    tween->SetTarget(std::move(target));
    return tween;
}

// The manager takes over ownership here. After its shutdown, Add ends the tween quietly and the
// handle refers to a tween that never plays.
TweenHandle Start(std::shared_ptr<Tween> tween) {
    return TweenManager::Current().Add(std::move(tween));
}

// Because the handle names the game object, the accessors used with it take a GameObject& and look
// the transform up again on each call.
Handle<GameObject> OwnerOf(Transform& transform) {
    return Handle<GameObject>(&transform.gameObject());
}

// A float tween of one axis of a vector property of the transform.
template <class V, class Get, class Set>
TweenHandle Axis(Transform& transform, float V::*axis, Get get, Set set, float to, float duration) {
    auto h = OwnerOf(transform);
    return Start(Value<float>(TweenTarget::Of(&transform),
                              Reader<float>(h, [get, axis](GameObject& go) { return get(go).*axis; }),
                              Writer<float>(h,
                                            [get, set, axis](GameObject& go, const float& value) {
                                                // The whole vector is read again at every write and
                                                // only one component is replaced, so the others keep
                                                // whatever value they have now. With the position at
                                                // (2, 5, 0), an x tween writing 3 sets (3, 5, 0); if
                                                // something else has moved y to 6 by the next write,
                                                // that 6 is kept. This lets an x and a y tween run
                                                // side by side.
                                                V v = get(go);
                                                v.*axis = value;
                                                set(go, v);
                                            }),
                              to, duration));
}

Vector3 WorldPosition(GameObject& go) {
    return go.transform().Position();
}
void SetWorldPosition(GameObject& go, const Vector3& v) {
    go.transform().SetPosition(v);
}
Vector3 LocalPosition(GameObject& go) {
    return go.transform().LocalPosition();
}
void SetLocalPosition(GameObject& go, const Vector3& v) {
    go.transform().SetLocalPosition(v);
}
// Needs a game object that has a RectTransform, as the pointer is used unchecked. The shortcuts
// that use this pair start from a RectTransform&, whose game object is the one in the handle.
Vector2 AnchoredPosition(GameObject& go) {
    return go.rectTransform()->AnchoredPosition();
}
void SetAnchoredPosition(GameObject& go, const Vector2& v) {
    go.rectTransform()->SetAnchoredPosition(v);
}

// Common end of the shake shortcuts. The seed is drawn when the shake is created, not when it
// starts playing, so the order of creation decides which path each shake gets, and a shake killed
// before it plays has still used up a seed.
TweenHandle Shake(Transform& transform, std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                  float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto tween = std::make_shared<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato,
                                              randomness, fadeOut, TweenManager::Current().NextShakeSeed());
    tween->SetTarget(TweenTarget::Of(&transform));
    return Start(std::move(tween));
}

// Tweens the z angle as a plain float; `world` is captured so that reading and writing stay in the
// same space.
TweenHandle Rotate(Transform& transform, bool world, float toZ, float duration, RotateMode mode) {
    auto h = OwnerOf(transform);
    auto tween = Value<float>(
        TweenTarget::Of(&transform),
        Reader<float>(h,
                      [world](GameObject& go) {
                          return world ? go.transform().RotationZ() : go.transform().LocalRotationZ();
                      }),
        Writer<float>(h,
                      [world](GameObject& go, const float& z) {
                          world ? go.transform().SetRotationZ(z) : go.transform().SetLocalRotationZ(z);
                      }),
        toZ, duration);
    // From a start angle of 350 to 10, Fast turns forward by 20 degrees, while FastBeyond360 runs
    // back through 340. The option is set here because Start only sees the base Tween.
    tween->SetShortestAngle(mode == RotateMode::Fast);
    return Start(std::move(tween));
}

}  // namespace

// Writes all three components, so z also travels to `to.z`. Use DOMoveX or DOMoveY to leave the
// other components alone.
TweenHandle DOMove(Transform& transform, Vector3 to, float duration) {
    auto h = OwnerOf(transform);
    return Start(Value<Vector3>(TweenTarget::Of(&transform), Reader<Vector3>(h, WorldPosition),
                                Writer<Vector3>(h, SetWorldPosition), to, duration));
}

TweenHandle DOMoveX(Transform& transform, float to, float duration) {
    return Axis(transform, &Vector3::x, WorldPosition, SetWorldPosition, to, duration);
}

TweenHandle DOMoveY(Transform& transform, float to, float duration) {
    return Axis(transform, &Vector3::y, WorldPosition, SetWorldPosition, to, duration);
}

// Writes the same property as DOShakePosition. When both play as top-level tweens on one
// transform, the one added later writes last in the frame and its value stands.
TweenHandle DOLocalMove(Transform& transform, Vector3 to, float duration) {
    auto h = OwnerOf(transform);
    return Start(Value<Vector3>(TweenTarget::Of(&transform), Reader<Vector3>(h, LocalPosition),
                                Writer<Vector3>(h, SetLocalPosition), to, duration));
}

TweenHandle DOLocalMoveX(Transform& transform, float to, float duration) {
    return Axis(transform, &Vector3::x, LocalPosition, SetLocalPosition, to, duration);
}

TweenHandle DOLocalMoveY(Transform& transform, float to, float duration) {
    return Axis(transform, &Vector3::y, LocalPosition, SetLocalPosition, to, duration);
}

TweenHandle DOScale(Transform& transform, Vector3 to, float duration) {
    auto h = OwnerOf(transform);
    return Start(Value<Vector3>(
        TweenTarget::Of(&transform),
        Reader<Vector3>(h, [](GameObject& go) { return go.transform().LocalScale(); }),
        Writer<Vector3>(h, [](GameObject& go, const Vector3& v) { go.transform().SetLocalScale(v); }), to,
        duration));
}

// Scales z as well, unlike the single-strength DOShakeScale, which gives z a strength of 0.
TweenHandle DOScale(Transform& transform, float to, float duration) {
    return DOScale(transform, Vector3{to, to, to}, duration);
}

TweenHandle DORotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
    return Rotate(transform, true, to.z, duration, mode);
}

TweenHandle DOLocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
    return Rotate(transform, false, to.z, duration, mode);
}

// Shakes in local space, so the object still follows a parent that moves meanwhile.
TweenHandle DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    auto h = OwnerOf(transform);
    return Shake(transform, Reader<Vector3>(h, LocalPosition), Writer<Vector3>(h, SetLocalPosition), duration,
                 strength, vibrato, randomness, fadeOut);
}

// A strength of 2 becomes (2, 2, 0), which keeps the shake in the 2D plane.
TweenHandle DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return DOShakePosition(transform, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

TweenHandle DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    auto h = OwnerOf(transform);
    return Shake(
        transform, Reader<Vector3>(h, [](GameObject& go) { return go.transform().LocalScale(); }),
        Writer<Vector3>(h, [](GameObject& go, const Vector3& v) { go.transform().SetLocalScale(v); }),
        duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle DOShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return DOShakeScale(transform, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

// The shake works on a Vector3, so the angle travels in its z component. x and y are read as 0 and
// dropped by the writer, which leaves only the z part of the strength with a visible effect.
TweenHandle DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    auto h = OwnerOf(transform);
    return Shake(
        transform,
        Reader<Vector3>(h,
                        [](GameObject& go) {
                            return Vector3{0, 0, go.transform().LocalRotationZ()};
                        }),
        Writer<Vector3>(h, [](GameObject& go, const Vector3& v) { go.transform().SetLocalRotationZ(v.z); }),
        duration, strength, vibrato, randomness, fadeOut);
}

// A strength of 90 becomes (0, 0, 90), the opposite layout to the position and scale overloads.
TweenHandle DOShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    return DOShakeRotation(transform, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

// The target is the rect seen as a Transform, so DOKill on the transform stops this tween along
// with moves, scales and rotations.
TweenHandle DOAnchorPos(RectTransform& rect, Vector2 to, float duration) {
    auto h = OwnerOf(rect);
    return Start(Value<Vector2>(TweenTarget::Of(&rect), Reader<Vector2>(h, AnchoredPosition),
                                Writer<Vector2>(h, SetAnchoredPosition), to, duration));
}

TweenHandle DOAnchorPosX(RectTransform& rect, float to, float duration) {
    return Axis(rect, &Vector2::x, AnchoredPosition, SetAnchoredPosition, to, duration);
}

TweenHandle DOAnchorPosY(RectTransform& rect, float to, float duration) {
    return Axis(rect, &Vector2::y, AnchoredPosition, SetAnchoredPosition, to, duration);
}

// Relies on the object having a RectTransform, as the anchored position accessors do.
TweenHandle DOSizeDelta(RectTransform& rect, Vector2 to, float duration) {
    auto h = OwnerOf(rect);
    return Start(Value<Vector2>(
        TweenTarget::Of(&rect),
        Reader<Vector2>(h, [](GameObject& go) { return go.rectTransform()->SizeDelta(); }),
        Writer<Vector2>(h, [](GameObject& go, const Vector2& v) { go.rectTransform()->SetSizeDelta(v); }), to,
        duration));
}

// Animates all four channels, alpha included, so it competes with a DOFade on the same graphic:
// the tween updated later in the frame sets the alpha.
TweenHandle DOColor(Graphic& graphic, Color to, float duration) {
    Handle<Graphic> h(&graphic);
    return Start(Value<Color>(
        TweenTarget::Of(static_cast<Object*>(&graphic)), Reader<Color>(h, [](Graphic& g) { return g.color; }),
        Writer<Color>(h, [](Graphic& g, const Color& c) { g.color = c; }), to, duration));
}

// Only the alpha is written, so colour changes made elsewhere during the fade are kept.
TweenHandle DOFade(Graphic& graphic, float toAlpha, float duration) {
    Handle<Graphic> h(&graphic);
    return Start(Value<float>(TweenTarget::Of(static_cast<Object*>(&graphic)),
                              Reader<float>(h, [](Graphic& g) { return g.color.a; }),
                              Writer<float>(h, [](Graphic& g, const float& a) { g.color.a = a; }), toAlpha,
                              duration));
}

// The handle and the guard are the group component itself, so destroying that component is enough
// to end the fade.
TweenHandle DOFade(CanvasGroup& group, float toAlpha, float duration) {
    Handle<CanvasGroup> h(&group);
    return Start(Value<float>(TweenTarget::Of(static_cast<Object*>(&group)),
                              Reader<float>(h, [](CanvasGroup& g) { return g.alpha; }),
                              Writer<float>(h, [](CanvasGroup& g, const float& a) { g.alpha = a; }), toAlpha,
                              duration));
}

// A RectTransform passed here converts to its Transform base, the same address that
// TweenTarget::Of stored.
int DOKill(Transform& transform, bool complete) {
    return TweenManager::Current().KillTweensOf(&transform, complete);
}

// Compares the address of the Object base, which is also what the colour and fade shortcuts store
// as the target id.
int DOKill(Object& object, bool complete) {
    return TweenManager::Current().KillTweensOf(static_cast<const Object*>(&object), complete);
}

}  // namespace engine

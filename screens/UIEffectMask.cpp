/*
 * Fades one image between transparent and its shown alpha and switches its raycastTarget, so that
 * it blocks touches only while in use. FadeIn and FadeOut share the counter _fadeIns, which tells
 * a fade-out's end whether a newer fade-in has taken over. With no image both run the callback at
 * once, so a caller waiting for it still goes on.
 */
#include "screens/UIEffectMask.h"

#include <utility>

#include "engine/tween/Tweens.h"

void UIEffectMask::Awake() {
    _image = GetComponent<engine::Image>();
}

void UIEffectMask::OnEnable() {
    engine::Image* image = _image.Get();
    if (!image) return;
    // Read once only: a later enable would read the 0 written below, and every fade-in would end
    // invisible.
    if (!_shownAlphaTaken) {
        _shownAlpha = image->color.a;
        _shownAlphaTaken = true;
    }
    image->color.a = 0;
    image->raycastTarget = false;
}

void UIEffectMask::FadeIn(std::function<void()> callback) {
    ++_fadeIns;
    engine::Image* image = _image.Get();
    if (!image) {
        if (callback) callback();
        return;
    }
    image->raycastTarget = true;
    engine::DOFade(*image, _shownAlpha, FadeSeconds).OnComplete(std::move(callback));
}

void UIEffectMask::FadeOut(std::function<void()> callback) {
    engine::Image* image = _image.Get();
    if (!image) {
        if (callback) callback();
        return;
    }
    const engine::Handle<UIEffectMask> self(this);
    const unsigned fadeIns = _fadeIns;
    engine::DOFade(*image, 0, FadeSeconds).OnComplete([self, fadeIns, callback = std::move(callback)] {
        UIEffectMask* mask = self.Get();
        // Example: a fade-out starts at count 1 and a fade-in raises it to 2; at the end 1 differs
        // from 2, so touches stay caught, yet the callback still runs.
        if (mask && mask->_fadeIns == fadeIns) {
            if (engine::Image* image = mask->_image.Get()) image->raycastTarget = false;
        }
        if (callback) callback();
    });
}

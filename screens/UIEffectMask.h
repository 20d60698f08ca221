#pragma once
// The store's full-screen fade mask, behind the pictures that pop when something is granted. It rests
// transparent and lets touches through; from the start of a fade-in to the end of the matching fade-out it
// catches every touch on the store.
//
// Its shown alpha is the one the image had when the mask was first enabled, so hiding and showing the
// store does not lose it. When a fade-in starts while a fade-out is still running, the fade-out's end no
// longer lets touches through.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class UIEffectMask : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    void FadeIn(std::function<void()> callback = {});
    void FadeOut(std::function<void()> callback = {});

    float ShownAlpha() const { return _shownAlpha; }
    engine::Image* Image() const { return _image.Get(); }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::Image> _image;
    float _shownAlpha = 1;
    bool _shownAlphaTaken = false;
    unsigned _fadeIns = 0;
};

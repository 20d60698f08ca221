#pragma once
// The open and close animation a popup carries: its container pops in (0.1 to 1 in 0.25 s, OutBack) while
// the optional full-screen backdrop fades from clear to half-opaque black, and closing shrinks and fades
// them back in 0.125 s. One sequence at a time: a new show or hide kills the running one without running
// its callback. Nothing is deactivated or destroyed here; the popup manager destroys the popup when its
// hide completes. The sequence is tied to this component, so it ends quietly with the popup.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "foundation/IAnimatableUI.h"

class AnimatableUI : public engine::Behaviour, public IAnimatableUI {
public:
    // The part of the popup that scales, and the backdrop (may be empty); set by the popup's builder.
    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::Image> _image;

    engine::Transform* Container() const;
    engine::Image* Image() const { return _image.Get(); }

    void PlayShow(std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> onComplete) override;

    // True while a show or hide is running.
    bool IsAnimating() const { return _sequence.IsActive(); }

private:
    void Play(bool show, std::function<void()> onComplete);

    engine::Sequence _sequence;
};

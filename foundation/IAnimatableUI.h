#pragma once
// What the popup manager plays on a popup that carries open and close animations. Both callbacks may be
// empty; a replaced animation never runs its callback.
#include <functional>

class IAnimatableUI {
public:
    virtual ~IAnimatableUI() = default;

    virtual void PlayShow(std::function<void()> onComplete) = 0;
    virtual void PlayHide(std::function<void()> onComplete) = 0;
};

#pragma once
// The picture of one day of the login gift: a finish mark over the days already claimed and a highlight
// behind the day that can be claimed now. Setting a state stops the animation of the same part, so a
// refresh never leaves a half-played animation to undo it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class UIDailyGiftIcon : public engine::Behaviour {
public:
    static constexpr float AnimationSeconds = 0.5f;

    // Editor values.
    engine::Handle<engine::GameObject> _finishIcon;
    engine::Handle<engine::GameObject> _highlight;

    void SetHighlight();
    void UnsetHighlight();
    void SetFinished();
    void SetUnfinished();
    void PlayFinishAnimation();
    void PlayHideHighlightAnimation();

    bool IsHighlighted() const;
    bool IsFinished() const;

private:
    void HideHighlight();
};

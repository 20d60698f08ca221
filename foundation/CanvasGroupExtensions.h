#pragma once
// How every screen shows, hides and fades its canvas group.
//
// FadeVisible stops the group taking input at once, but leaves its hit blocking as it was until the fade
// ends, so a fade towards hidden keeps covering what lies below until it is gone. The fade tween has no
// target and nothing is killed first: two fades on one group both run to their ends and both complete,
// the later-finishing one having the last word. A group destroyed mid-fade ends the fade silently.
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
}

class CanvasGroupExtensions {
public:
    static constexpr float DefaultFadeDuration = 0.2f;

    // At once: alpha 1 or 0, interactable and blocks-raycasts as `visible`.
    static void SetVisible(engine::CanvasGroup& canvasGroup, bool visible);
    // Alpha from its current value to 1 or 0 (library default ease), then interactable and
    // blocks-raycasts := visible, then the callback (may be empty).
    static engine::TweenHandle FadeVisible(engine::CanvasGroup& canvasGroup, bool visible,
                                           float duration = DefaultFadeDuration,
                                           std::function<void()> callback = {});
};

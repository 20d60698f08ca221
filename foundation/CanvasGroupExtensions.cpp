/*
 * Switches a canvas group between shown and hidden, at once or through a tween on its alpha. Both
 * ways end in the same state: alpha 1 or 0, with interactable and blocksRaycasts equal to visible.
 */
#include "foundation/CanvasGroupExtensions.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

void CanvasGroupExtensions::SetVisible(engine::CanvasGroup& canvasGroup, bool visible) {
    canvasGroup.alpha = visible ? 1.f : 0.f;
    canvasGroup.interactable = visible;
    canvasGroup.blocksRaycasts = visible;
}

engine::TweenHandle CanvasGroupExtensions::FadeVisible(engine::CanvasGroup& canvasGroup, bool visible,
                                                       float duration, std::function<void()> callback) {
    canvasGroup.interactable = false;
    // The lambdas outlive this call, so they hold a handle and look the group up at each step; a
    // captured reference could dangle.
    engine::Handle<engine::CanvasGroup> group(&canvasGroup);
    // A plain getter/setter tween rather than DOFade: DOFade would make the group its target, and a
    // kill-by-target elsewhere must not cut a screen's fade short.
    return engine::Tweens::To(
               [group] {
                   const engine::CanvasGroup* g = group.Get();
                   return g ? g->alpha : 0.f;
               },
               [group](float alpha) {
                   if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
               },
               visible ? 1.f : 0.f, duration)
        .OnComplete([group, visible, callback = std::move(callback)] {
            engine::CanvasGroup* g = group.Get();
            // The callback is skipped too when the group is gone, so callers cannot rely on it for
            // cleanup.
            if (!g) return;
            g->interactable = visible;
            g->blocksRaycasts = visible;
            if (callback) callback();
        });
}

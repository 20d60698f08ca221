/*
 * A show event stores the callback, makes the panel visible and plays the timeline; its end leads
 * to OnShown, which fades the panel out, puts the container back and calls the callback. OnEnable
 * has to run before a show, since it records the container's resting position and the background's
 * alpha that the timeline and the reset use.
 */
#include "screens/UIGoalTip.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"

void UIGoalTip::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIGoalTip::OnEnable() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    if (engine::GameObject* container = _container.Get())
        _containerStartPosition = container->transform().LocalPosition();
    if (engine::Image* bg = _bg.Get()) _bgAlpha = bg->color.a;
    _gameManager = &GameManager::Instance();
    _gameManager->OnGoalTipShow.Add(this, &UIGoalTip::OnGoalTipShow);
}

void UIGoalTip::OnDisable() {
    if (GameManager* game = _gameManager.Get()) game->OnGoalTipShow.Remove(this, &UIGoalTip::OnGoalTipShow);
}

void UIGoalTip::OnGoalTipShow(std::function<void()> callback) {
    ShowTip(std::move(callback));
}

void UIGoalTip::ShowTip(std::function<void()> callback) {
    // Stored before the replay below, because OnShown reads the member and so answers the latest
    // caller.
    _callback = std::move(callback);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    if (_sequence.IsActive()) {
        _sequence.Restart(true);
        return;
    }

    const engine::Handle<UIGoalTip> self(this);
    _sequence = engine::Tweens::NewSequence();
    if (engine::GameObject* container = _container.Get()) {
        _sequence.Append(engine::DOLocalMove(container->transform(), {0, 0, 0}, SlideSeconds)
                             .SetEase(engine::Ease::OutBack, SlideOvershoot));
    }
    if (engine::Image* bg = _bg.Get()) _sequence.Join(engine::DOFade(*bg, _bgAlpha, BgFadeSeconds));
    // The hold changes nothing; it only makes the timeline last 1.5 s.
    _sequence.Insert(HoldAt, engine::Tweens::Float(0, 1, HoldSeconds, [](float) {}));
    // Without auto-kill the finished sequence stays active, which is what lets the next ShowTip
    // restart it.
    _sequence.SetAutoKill(false).OnComplete([self] {
        if (self) self->OnShown();
    });
}

void UIGoalTip::OnShown() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    const engine::Handle<UIGoalTip> self(this);
    auto done = [self] {
        UIGoalTip* tip = self.Get();
        if (!tip) return;
        if (engine::GameObject* container = tip->_container.Get()) {
            // Done after the fade, so the jump back to the start position is not seen, and the
            // next slide begins from there.
            container->transform().SetLocalPosition(tip->_containerStartPosition);
        }
        // The local copy keeps the function alive if calling it leads to another show that
        // overwrites the member.
        if (auto callback = tip->_callback) callback();
    };
    if (group) {
        CanvasGroupExtensions::FadeVisible(*group, false, FadeOutSeconds, done);
    } else {
        // With no group to fade, the answer is given at once, or the caller would wait for it in
        // vain.
        done();
    }
}

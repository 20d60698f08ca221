/*
 * Opens and closes the wheel's panel with two tween sequences, each built on first use and
 * replayed afterwards, and forwards the draw buttons to the wheel. Both sequences drive the same
 * backdrop colour and content scale, so each handler first halts the other one.
 */
#include "screens/UITurnplatePanel.h"

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "screens/HudServices.h"

void UITurnplatePanel::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UITurnplatePanel::OnEnable() {
    if (engine::Image* bg = _bg.Get()) {
        // Taken on the first enable only; a later one would find the backdrop in its hidden colour
        // or partway through a fade.
        if (!_shownColorTaken) _shownColor = bg->color;
        bg->color = _hiddenColor;
    }
    _shownColorTaken = true;
    _saveManager = &SaveManager::Instance();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
}

void UITurnplatePanel::OnOpenClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    // A close still under way would hide the panel when it ends.
    _closeSequence.Pause();
    engine::GameObject* content = _content.Get();
    // The start scale is set before the sequence is built or replayed, so the content grows from
    // there even if a close had shrunk it to 0.
    if (content) content->transform().SetLocalScale(ContentStartScale);
    if (_openSequence.IsActive()) {
        _openSequence.Restart(true);
        return;
    }
    _openSequence = engine::Tweens::NewSequence();
    if (engine::Image* bg = _bg.Get()) _openSequence.Append(engine::DOColor(*bg, _shownColor, OpenSeconds));
    if (content) {
        _openSequence.Join(engine::DOScale(content->transform(), 1.f, OpenSeconds)
                               .SetEase(engine::Ease::OutBack, ContentOvershoot));
    }
    // Keeps the finished sequence alive, which is what lets the next press find it active and
    // restart it.
    _openSequence.SetAutoKill(false);
}

void UITurnplatePanel::OnCloseClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    // Turns the buttons off at once, while the panel stays in view until the closing sequence
    // ends.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->interactable = false;
    // Jumps an unfinished opening to its end, so it no longer writes the colour and scale that the
    // closing is about to change.
    if (_openSequence.IsPlaying()) _openSequence.Complete();
    if (_closeSequence.IsActive()) {
        _closeSequence.Restart(true);
    } else {
        // The callback stays with the kept sequence, so it holds a handle and checks that the
        // group still exists.
        const engine::Handle<engine::CanvasGroup> hide(_canvasGroup);
        _closeSequence = engine::Tweens::NewSequence();
        if (engine::Image* bg = _bg.Get()) {
            _closeSequence.Append(engine::DOColor(*bg, _hiddenColor, CloseSeconds));
        }
        if (engine::GameObject* content = _content.Get()) {
            _closeSequence.Join(engine::DOScale(content->transform(), 0.f, CloseSeconds)
                                    .SetEase(engine::Ease::InBack, ContentOvershoot));
        }
        _closeSequence.SetAutoKill(false).OnComplete([hide] {
            if (hide) CanvasGroupExtensions::SetVisible(*hide, false);
        });
    }
    // Requested on every close, without waiting for the closing animation.
    HudServices::ShowInterstitial(HudServices::DefaultAdLabel, HudServices::DefaultAdLabel);
}

void UITurnplatePanel::OnFreeDrawClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    // The click sounds even when the wheel ignores the press; the checks for a running spin or a
    // waiting ad are the wheel's own.
    if (UITurnplate* wheel = _turnplate.Get()) wheel->FreeDraw();
}

void UITurnplatePanel::OnDrawUseCoinClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    if (UITurnplate* wheel = _turnplate.Get()) wheel->DrawUseCoin();
}

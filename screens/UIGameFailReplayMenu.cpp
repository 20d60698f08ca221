/*
 * Opens on OnGameFailReplayTip and plays two stored sequences, one in and one out. Show makes the
 * canvas group visible, while Close stops presses at once and hides the group only when its
 * sequence ends. The replay and exit buttons test IsOpen, act on the game and then call Close. The
 * backdrop alpha and container position read in OnEnable are the targets the sequences are built
 * with.
 */
#include "screens/UIGameFailReplayMenu.h"

#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"
#include "screens/HudServices.h"

void UIGameFailReplayMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIGameFailReplayMenu::OnEnable() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    if (engine::Image* bg = _bg.Get()) _bgAlpha = bg->color.a;
    if (engine::GameObject* container = _container.Get()) {
        _containerStartPosition = container->transform().LocalPosition();
    }
    _gameManager = &GameManager::Instance();
    _gameManager->OnGameFailReplayTip.Add(this, &UIGameFailReplayMenu::OnGameFailReplayTip);
}

void UIGameFailReplayMenu::OnDisable() {
    if (GameManager* game = _gameManager.Get()) {
        game->OnGameFailReplayTip.Remove(this, &UIGameFailReplayMenu::OnGameFailReplayTip);
    }
}

void UIGameFailReplayMenu::OnGameFailReplayTip() {
    Show();
}

bool UIGameFailReplayMenu::IsOpen() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return !group || group->interactable;
}

void UIGameFailReplayMenu::Show() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    // A kept sequence is played again from its start. Its targets remain those of the first build,
    // so a changed _bgAlpha would not reach it.
    if (_showSequence.IsActive()) {
        _showSequence.Restart(true);
        return;
    }
    _showSequence = engine::Tweens::NewSequence();
    if (engine::Image* bg = _bg.Get()) _showSequence.Append(engine::DOFade(*bg, _bgAlpha, SlideSeconds));
    if (engine::GameObject* container = _container.Get()) {
        // Joined, the slide runs beside the fade and the opening takes 0.8 seconds; appended, it
        // would wait for the fade and take 1.6.
        _showSequence.Join(engine::DOLocalMove(container->transform(), {0, 0, 0}, SlideSeconds));
    }
    // With auto-kill on, the sequence would be gone at its end and each Show would have to build a
    // new one.
    _showSequence.SetAutoKill(false);
}

void UIGameFailReplayMenu::Close() {
    // Stands before the early return below, so that a replayed closing stops presses as well.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->interactable = false;
    if (_closeSequence.IsActive()) {
        _closeSequence.Restart(true);
        return;
    }
    const engine::Handle<engine::CanvasGroup> hide(_canvasGroup);
    _closeSequence = engine::Tweens::NewSequence();
    if (engine::Image* bg = _bg.Get()) _closeSequence.Append(engine::DOFade(*bg, 0, SlideSeconds));
    if (engine::GameObject* container = _container.Get()) {
        _closeSequence.Join(
            engine::DOLocalMove(container->transform(), _containerStartPosition, SlideSeconds));
    }
    // The callback stays with the kept sequence, so it hides the group at the end of each replay
    // too.
    _closeSequence.SetAutoKill(false).OnComplete([hide] {
        if (hide) CanvasGroupExtensions::SetVisible(*hide, false);
    });
}

void UIGameFailReplayMenu::OnReplayClick() {
    if (!IsOpen()) return;
    HudServices::ShowInterstitial("Replay", "Replay");
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    if (GameManager* game = _gameManager.Get()) game->RestartCurrentLevel();
    Close();
}

void UIGameFailReplayMenu::OnExitLevelClick() {
    if (!IsOpen()) return;
    HudServices::ShowInterstitial("Exit", "Exit");
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    // Passes true, where the pause menu's home button passes false to keep the saved game.
    if (GameManager* game = _gameManager.Get()) game->ExitCurrentLevel(true);
    Close();
}

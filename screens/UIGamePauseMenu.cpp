/*
 * Slides and fades the pause menu in and out and turns its buttons into calls on the game and the
 * save. Continue, home and replay check IsOpen, start HidePauseMenu and then call the game
 * manager; the two sound switches only change the save. The canvas group's interactable flag
 * serves as the open state, and the backdrop alpha and container position from OnEnable are the
 * open shade and the closed place.
 */
#include "screens/UIGamePauseMenu.h"

#include "data/SaveManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"
#include "screens/HudServices.h"

void UIGamePauseMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIGamePauseMenu::OnEnable() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    if (engine::Image* bg = _pauseMenuBg.Get()) _bgAlpha = bg->color.a;
    if (engine::GameObject* container = _pauseMenuContainer.Get()) {
        // The place found here is the closed one: showing moves the container to zero, and hiding
        // brings it back.
        _containerStartPosition = container->transform().LocalPosition();
    }
}

bool UIGamePauseMenu::IsOpen() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return !group || group->interactable;
}

void UIGamePauseMenu::ShowPauseMenu() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    if (UIAudioSwitcher* music = _musicSwitcher.Get()) music->Refresh();
    if (UIAudioSwitcher* sound = _soundSwitcher.Get()) sound->Refresh();
    if (engine::GameObject* container = _pauseMenuContainer.Get()) {
        engine::DOLocalMove(container->transform(), {0, 0, 0}, SlideSeconds);
    }
    if (engine::Image* bg = _pauseMenuBg.Get()) engine::DOFade(*bg, _bgAlpha, ShowFadeSeconds);
}

void UIGamePauseMenu::HidePauseMenu() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    // Cleared before the tweens start, so IsOpen is false while the menu is still visible.
    if (group) group->interactable = false;
    if (engine::GameObject* container = _pauseMenuContainer.Get()) {
        engine::DOLocalMove(container->transform(), _containerStartPosition, SlideSeconds);
    }
    const engine::Handle<engine::CanvasGroup> hide(group);
    auto hidden = [hide] {
        if (hide) CanvasGroupExtensions::SetVisible(*hide, false);
    };
    if (engine::Image* bg = _pauseMenuBg.Get()) {
        // Hiding waits for the fade, the longer tween at 0.5 seconds against 0.3 for the slide;
        // tied to the slide, it would cut off the last 0.2 seconds of the fade.
        engine::DOFade(*bg, 0, HideFadeSeconds).OnComplete(hidden);
    } else {
        hidden();
    }
}

void UIGamePauseMenu::OnContinueClick() {
    if (!IsOpen()) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    HidePauseMenu();
    GameManager::Instance().GameResume();
    HudServices::ShowInterstitial("Continue", "Continue");
}

void UIGamePauseMenu::OnHomeClick() {
    if (!IsOpen()) return;
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    HidePauseMenu();
    // False leaves the saved game in place, so that it can be resumed from the main menu.
    GameManager::Instance().ExitCurrentLevel(false);
    HudServices::ShowInterstitial("Home", "Home");
}

void UIGamePauseMenu::OnReplayClick() {
    if (!IsOpen()) return;
    HudServices::ShowInterstitial("Replay", "Replay");
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    HidePauseMenu();
    GameManager::Instance().RestartCurrentLevel();
}

// Leaves the menu open, so it needs neither the IsOpen test nor an ad request.
void UIGamePauseMenu::OnMusicClick() {
    SaveManager::Instance().SwitchMusic();
}

void UIGamePauseMenu::OnSoundClick() {
    SaveManager::Instance().SwitchSound();
}

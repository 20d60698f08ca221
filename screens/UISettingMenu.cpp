/*
 * Shows and hides the settings panel by sliding its container and fading its backdrop, and passes
 * switch presses on to the save manager. Enabling records the resting place and backdrop alpha
 * that the later tweens use as targets.
 */
#include "screens/UISettingMenu.h"

#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"

void UISettingMenu::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

// Has to run before the panel is shown, because the container's place read here is where hiding
// sends it back: one resting at x = 800 slides to 0 and later returns to 800.
void UISettingMenu::OnEnable() {
    _saveManager = &SaveManager::Instance();
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, false);
    if (engine::GameObject* container = _settingMenuContainer.Get())
        _containerOrigin = container->transform().LocalPosition();
    if (engine::Image* bg = _settingMenuBg.Get()) _bgAlpha = bg->color.a;
}

void UISettingMenu::ShowSettingMenu() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, true);
    if (engine::GameObject* container = _settingMenuContainer.Get())
        engine::DOLocalMove(container->transform(), {0, 0, 0}, SlideSeconds);
    if (engine::Image* bg = _settingMenuBg.Get()) engine::DOFade(*bg, _bgAlpha, ShowFadeSeconds);
}

void UISettingMenu::OnCloseSettingMenuClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickClose);
    HideSettingMenu();
}

void UISettingMenu::HideSettingMenu() {
    if (engine::GameObject* container = _settingMenuContainer.Get())
        engine::DOLocalMove(container->transform(), _containerOrigin, SlideSeconds);
    // The callback runs when the fade ends, so it holds a handle to the group and does nothing if
    // the group is gone by then.
    const engine::Handle<engine::CanvasGroup> group = _canvasGroup;
    auto hidden = [group] {
        if (engine::CanvasGroup* g = group.Get()) CanvasGroupExtensions::SetVisible(*g, false);
    };
    // The fade takes 0.5 s against 0.3 s for the slide, so the group is hidden only after the
    // container has left. With no backdrop there is no fade to wait for.
    if (engine::Image* bg = _settingMenuBg.Get()) {
        engine::DOFade(*bg, 0, HideFadeSeconds).OnComplete(hidden);
    } else {
        hidden();
    }
}

void UISettingMenu::OnSoundSwitcherClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    if (SaveManager* save = _saveManager.Get()) save->SwitchSound();
}

void UISettingMenu::OnMusicSwitcherClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    if (SaveManager* save = _saveManager.Get()) save->SwitchMusic();
}

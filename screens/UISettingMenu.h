#pragma once
// The settings panel: slides in over the main menu on a darkening backdrop, with the sound and music
// switches. A switch press flips the saved setting; the switch pictures follow the save (UIAudioSwitcher).
// The panel stays visible, and keeps taking touches, until its backdrop has faded out.
#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class UISettingMenu : public engine::Behaviour {
public:
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float ShowFadeSeconds = 0.3f;
    static constexpr float HideFadeSeconds = 0.5f;

    // Editor values.
    engine::Handle<engine::Image> _settingMenuBg;
    engine::Handle<engine::GameObject> _settingMenuContainer;

    // The menus canvas calls it once it has activated the panel's object.
    void ShowSettingMenu();
    // Buttons.
    void OnCloseSettingMenuClick();
    void OnSoundSwitcherClick();
    void OnMusicSwitcherClick();

    void Awake() override;
    void OnEnable() override;

private:
    void HideSettingMenu();

    engine::Vector3 _containerOrigin;
    float _bgAlpha = 1;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<SaveManager> _saveManager;
};

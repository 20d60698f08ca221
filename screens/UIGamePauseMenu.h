#pragma once
// The pause menu: continue, home (the saved game stays and can be resumed), replay, and the music and sound
// switches, which have the settings panel's switch look and show the saved settings whenever the menu opens.
// Continue, home and replay each ask for an interstitial with their own scene and position texts.
// The menu stops taking presses as soon as it starts to hide, so a double tap acts once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "screens/UIAudioSwitcher.h"

class UIGamePauseMenu : public engine::Behaviour {
public:
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float ShowFadeSeconds = 0.3f;
    static constexpr float HideFadeSeconds = 0.5f;

    // Editor values.
    engine::Handle<engine::Image> _pauseMenuBg;
    engine::Handle<engine::GameObject> _pauseMenuContainer;
    engine::Handle<UIAudioSwitcher> _musicSwitcher;
    engine::Handle<UIAudioSwitcher> _soundSwitcher;

    void ShowPauseMenu();
    void HidePauseMenu();
    bool IsOpen() const;
    // Buttons.
    void OnContinueClick();
    void OnHomeClick();
    void OnReplayClick();
    void OnMusicClick();
    void OnSoundClick();

    void Awake() override;
    void OnEnable() override;

private:
    float _bgAlpha = 1;
    engine::Vector3 _containerStartPosition;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

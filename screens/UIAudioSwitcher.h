#pragma once
// One on/off switch of the sound effects, or of the music with `_isMusic` (the settings panel's and the pause
// menu's). Its pictures show the saved setting from the next save update on; enabling it alone does not
// repaint it, so a screen that shows it calls Refresh when it opens.
#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class UIAudioSwitcher : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::GameObject> _imageOn;
    engine::Handle<engine::GameObject> _imageOff;
    bool _isOn = false;
    bool _isMusic = false;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { SetState(on); }
    // The on picture exactly when on, the off picture exactly when off.
    void SetState(bool on);
    // Shows the saved setting now.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSaveUpdated() { Refresh(); }

    engine::Handle<engine::Button> _button;
    engine::Handle<SaveManager> _saveManager;
};

/*
 * Paints the switch from the save record, on save updates while enabled and whenever Refresh is
 * called.
 */
#include "screens/UIAudioSwitcher.h"

void UIAudioSwitcher::Awake() {
    _button = GetComponent<engine::Button>();
}

void UIAudioSwitcher::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UIAudioSwitcher::OnSaveUpdated);
}

void UIAudioSwitcher::OnDisable() {
    if (SaveManager* save = _saveManager.Get())
        save->OnSaveUpdated.Remove(this, &UIAudioSwitcher::OnSaveUpdated);
}

void UIAudioSwitcher::Refresh() {
    const SaveManager* save = _saveManager.Get();
    // The handle is empty until the first OnEnable, so an earlier Refresh reads the stored manager
    // instead; with neither, the pictures stay as they are.
    if (!save) save = SaveManager::Stored();
    if (!save) return;
    SetState(_isMusic ? save->Save().IsMusicOn : save->Save().IsSoundEffectOn);
}

void UIAudioSwitcher::SetState(bool on) {
    _isOn = on;
    if (engine::GameObject* image = _imageOn.Get()) image->SetActive(on);
    if (engine::GameObject* image = _imageOff.Get()) image->SetActive(!on);
}

#pragma once
// The face of the prize wheel's free-spin button: the free icon while a free spin is available, the video
// icon once it has been used (the next spin then needs a rewarded ad). It follows every save update, and
// it also looks once when enabled: the save is read before the screens exist, so waiting for the next
// update would show the free icon after a restart even when the free spin is already used.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class SaveManager;

class UIFreeButton : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::GameObject> _freeIcon;
    engine::Handle<engine::GameObject> _videoIcon;

    void SetFree(bool free);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSaveUpdated();

    engine::Handle<SaveManager> _saveManager;
};

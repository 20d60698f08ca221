#pragma once
// The coins counter of the HUD: shows the save record's CoinCount and follows every save-updated event (a
// counter switched on keeps its text until the next one). Its add button opens the store.
#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class UICoinCounter : public engine::Behaviour {
public:
    // Editor value.
    engine::Handle<engine::Text> _countText;

    void Refresh();
    // The add button.
    void OnAddCoinClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<SaveManager> _saveManager;
};

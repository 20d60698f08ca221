#pragma once
// The face of a booster button: the number of boosters left, or the price icon when none is left (the
// booster then costs coins). It follows the save record: each save-updated event reads the count again; a
// face that is switched on keeps what it showed until the next one. When the count runs out, the count icon
// is hidden with its text as it was.
#include "data/Save.h"
#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class UIBoosterCountButton : public engine::Behaviour {
public:
    // Editor values (the spelling of the count icon's field is the screen's own).
    engine::Handle<engine::GameObject> _priceIcon;
    engine::Handle<engine::GameObject> _remaingCountIcon;
    engine::Handle<engine::Text> _remainingCountText;

    void OnSaveUpdated();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The booster's count in the record.
    virtual int Count(const Save& save) const = 0;

    engine::Handle<SaveManager> _saveManager;
};

#pragma once
// The coins counter of the HUD: shows the save record's CoinCount and follows every save-updated event (a
// counter switched on keeps its text until the next one). Its add button opens the store.
//
// Coins are credited when they are claimed, before their burst flies; a burst heading for this counter holds
// its coins back from the text and counts them in as its coins land, so the counter counts up with the
// burst and always ends on what is stored. A burst that goes away mid-flight lets go of what it held.
#include <utility>
#include <vector>

#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class UICoinCounter : public engine::Behaviour {
public:
    // Editor value.
    engine::Handle<engine::Text> _countText;

    void Refresh();
    // The add button.
    void OnAddCoinClick();

    // `amount` stored coins that `burst` is still carrying here: left out of the text until counted in.
    void HoldBack(engine::Component& burst, int amount);
    // `amount` of the burst's coins have landed (all of what it holds when `amount` is larger).
    void CountIn(engine::Component& burst, int amount);
    void CountInAll(engine::Component& burst);
    // Coins stored but not shown yet.
    int HeldBack() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Bursts that went away without counting in.
    bool DropGoneBursts();

    engine::Handle<SaveManager> _saveManager;
    std::vector<std::pair<engine::Handle<engine::Component>, int>> _held;
};

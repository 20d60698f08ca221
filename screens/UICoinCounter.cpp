/*
 * Keeps the coin text at the stored count minus the amounts in `_held`, which has one entry per
 * burst. Save events, HoldBack and CountIn end in Refresh, as does an Update that finds a burst
 * gone. Refresh works the number out afresh rather than adjusting the one on screen.
 */
#include "screens/UICoinCounter.h"

#include <algorithm>
#include <string>

#include "foundation/AudioManager.h"
#include "gameplay/GameManager.h"

void UICoinCounter::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _saveManager->OnSaveUpdated.Add(this, &UICoinCounter::Refresh);
}

void UICoinCounter::OnDisable() {
    if (SaveManager* save = _saveManager.Get()) save->OnSaveUpdated.Remove(this, &UICoinCounter::Refresh);
}

void UICoinCounter::Update() {
    if (DropGoneBursts()) Refresh();
}

void UICoinCounter::Refresh() {
    SaveManager* save = _saveManager.Get();
    engine::Text* text = _countText.Get();
    if (!save || !text) return;
    DropGoneBursts();
    const int stored = save->Save().CoinCount().Value();
    // With 650 stored and 50 held back the text reads 600. Coins spent while a burst is flying can
    // leave less stored than held; the clamp then shows 0 instead of a negative number.
    text->text = std::to_string(std::max(0, stored - HeldBack()));
}

void UICoinCounter::OnAddCoinClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    GameManager::Instance().CallStoreMenu();
}

void UICoinCounter::HoldBack(engine::Component& burst, int amount) {
    if (amount <= 0) return;
    const engine::Handle<engine::Component> key(&burst);
    auto found =
        std::find_if(_held.begin(), _held.end(), [&](const auto& held) { return held.first == key; });
    // A burst that holds back twice gets its amounts added up in one entry, so CountIn has a
    // single entry to find.
    if (found == _held.end()) {
        _held.emplace_back(key, amount);
    } else {
        found->second += amount;
    }
    Refresh();
}

void UICoinCounter::CountIn(engine::Component& burst, int amount) {
    if (amount <= 0) return;
    const engine::Handle<engine::Component> key(&burst);
    auto found =
        std::find_if(_held.begin(), _held.end(), [&](const auto& held) { return held.first == key; });
    if (found == _held.end()) return;
    found->second -= amount;
    // Erased at zero or below, since a negative entry would push the text above the stored count.
    if (found->second <= 0) _held.erase(found);
    Refresh();
}

// Passes the total of all bursts, which is at least what this one holds. If it holds 30 and
// another 20, CountIn takes 50 from the 30 and erases that entry; the other 20 stay held.
void UICoinCounter::CountInAll(engine::Component& burst) {
    CountIn(burst, HeldBack());
}

int UICoinCounter::HeldBack() const {
    long long held = 0;
    for (const auto& [burst, amount] : _held) {
        // Bursts already gone are skipped, so the sum is right even before DropGoneBursts has
        // removed them.
        if (burst) held += amount;
    }
    return static_cast<int>(std::min<long long>(held, INT32_MAX));
}

bool UICoinCounter::DropGoneBursts() {
    const size_t before = _held.size();
    std::erase_if(_held, [](const auto& held) { return !held.first; });
    return _held.size() != before;
}

/*
 * Counts items in a map by name key and mirrors that map as one JSON object in the settings store.
 * Each change made through AddItem or RemoveItem raises the save event, and Save() then writes the
 * whole map. Awake registers before it fills in starting counts, and Start begins a wait that
 * Update ends once the save system is initialized. Only then is the load event raised and each
 * configured item told that its count may have changed.
 */
#include "data/InventoryManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "data/SavableRegistration.h"
#include "data/SaveSystem.h"
#include "engine/storage/Application.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "engine/util/Saturating.h"

namespace Tovric::InventorySystem {

void InventoryManager::AddItem(ItemSO& item, int amount) {
    int& count = itemCounts[item.NameKey()];
    count = engine::SaturatingAdd(count, amount);
    _saveEvent.Invoke(*this);
}

void InventoryManager::RemoveItem(ItemSO& item, int amount) {
    auto it = itemCounts.find(item.NameKey());
    if (it == itemCounts.end()) return;
    it->second = engine::SaturatingSubtract(it->second, amount);
    if (it->second <= 0) itemCounts.erase(it);
    _saveEvent.Invoke(*this);
}

int InventoryManager::CountOf(const ItemSO& item) const {
    auto it = itemCounts.find(item.NameKey());
    return it == itemCounts.end() ? 0 : it->second;
}

void InventoryManager::Save() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, count] : itemCounts) out[key] = count;
    auto& prefs = engine::Application::Prefs();
    // With the replace handler, a name key that is not valid UTF-8 is written with replacement
    // characters; the default handler would throw.
    prefs.SetString(SaveKey, out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    (void)prefs.Save();
}

void InventoryManager::Load() {
    const std::string text = engine::Application::Prefs().GetString(SaveKey);
    // With nothing stored, the counts already in the map stay.
    if (text.empty()) return;
    ReadCounts(text, itemCounts);
}

bool InventoryManager::ReadCounts(std::string_view text, std::map<std::string, int>& itemCounts) {
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("The stored inventory is not a JSON object; the counts stay as they are");
        return false;
    }
    int ignored = 0;
    for (const auto& [key, value] : doc->items()) {
        // A count past the end of the range reads as that end.
        const std::optional<int> count =
            engine::json::AsClamped(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (count) {
            itemCounts[key] = *count;
        } else if (ignored++ == 0) {
            engine::Log::Warning("The stored inventory count of {} is not a whole number; ignored", key);
        }
    }
    // The first bad member is logged by name above, so three bad ones give two lines: that name,
    // then the total of 3.
    if (ignored > 1)
        engine::Log::Warning("The stored inventory has {} counts that are not whole numbers; all ignored",
                             ignored);
    return true;
}

bool InventoryManager::IsSaveExists() const {
    return engine::Application::Prefs().HasKey(SaveKey);
}

void InventoryManager::ApplyDefaultCounts() {
    // Starting counts are for a first run only. RemoveItem erases an entry that reaches 0, so
    // without this check an item used up earlier would be handed out again at the next start.
    if (IsSaveExists() || !_itemConfigTable) return;
    for (const ItemsConfig& config : _itemConfigTable->ItemsConfigs) {
        // emplace leaves an existing entry alone, so when two rows share a name key the first one
        // counts.
        if (config.Item && config.DefaultCount > 0)
            itemCounts.emplace(config.Item->NameKey(), config.DefaultCount);
    }
}

void InventoryManager::Awake() {
    SavableRegistration::Register(*this);
    ApplyDefaultCounts();
}

void InventoryManager::Start() {
    _waitingForSaveSystem = true;
    // Checked at once, so a save system that is already up costs no extra frame.
    Update();
}

// The wait for the save system to start, checked once per frame.
void InventoryManager::Update() {
    if (!_waitingForSaveSystem || !SaveSystem::Instance().IsInitialized()) return;
    _waitingForSaveSystem = false;
    RefreshAfterLoad();
}

void InventoryManager::RefreshAfterLoad() {
    // Raised before the items are notified, so that their listeners ask for counts after the load.
    _loadEvent.Invoke(*this);
    if (!_itemConfigTable) return;
    for (const ItemsConfig& config : _itemConfigTable->ItemsConfigs) {
        if (config.Item) config.Item->NotifyChanged();
    }
}

}  // namespace Tovric::InventorySystem

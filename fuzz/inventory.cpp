// The inventory counts ("KEY_INVENTORY" in the settings store), loaded, saved and loaded again.
#include <map>
#include <string>

#include "data/InventoryManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "support/FuzzSupport.h"

using Tovric::InventorySystem::InventoryManager;

// Stores the input as the inventory's saved text, loads and saves it under one engine, then loads
// it again under a second and demands equal counts. The first load may end up with other counts
// than the text suggests; what it ended up with must survive its own save.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ornath::fuzz::FreshDataFolder();
    engine::Application::Prefs().SetString(InventoryManager::SaveKey, std::string(ornath::fuzz::AsText(data, size)));
    std::map<std::string, int> loaded;
    {
        // Leaving this block destroys the first engine, which is why the counts are copied to a
        // variable outside it.
        engine::Engine engine;
        InventoryManager& inventory = InventoryManager::Instance();
        inventory.Load();
        loaded = inventory.ItemCounts();
        inventory.Save();
    }
    {
        engine::Engine engine;
        InventoryManager& inventory = InventoryManager::Instance();
        inventory.Load();
        FUZZ_CHECK(inventory.ItemCounts() == loaded, "the counts changed through their own save");
    }
    return 0;
}

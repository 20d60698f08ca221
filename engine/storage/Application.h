#pragma once

#include <filesystem>

#include "engine/storage/SettingsStore.h"

namespace engine {

// The per-user application data folder and the settings store that lives in it. The app points it at
// the platform's preference folder (or --data-dir) at start-up; tests point it at a temporary folder.
class Application {
  public:
    static constexpr const char* kSettingsFileName = "settings.json";

    // Creates the folder. Pointing at another folder saves pending settings of the old store and drops
    // it; references obtained from Prefs() before the change are then invalid.
    static void SetDataPath(std::filesystem::path path);

    // Until SetDataPath is called: DefaultDataPath(), created on first use.
    static const std::filesystem::path& DataPath();

    // A folder named "ornath-blocks-data" under the system's temporary folder.
    static std::filesystem::path DefaultDataPath();

    // The store backed by "settings.json" in the current data folder, loaded on first use.
    static SettingsStore& Prefs();
};

}  // namespace engine

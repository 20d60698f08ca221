/*
 * Keeps one data folder path and the one settings store opened in it, both in a function-local
 * state built on first use. DataPath() falls back to the default folder when none was set, and
 * Prefs() builds its store from DataPath(), so the folder is settled before the store loads.
 */
#include "engine/storage/Application.h"

#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/util/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ApplicationState {
    ApplicationState() {
        // The store may log when it saves during static destruction; touching the log first makes its
        // state outlive this one.
        (void)Log::Level();
    }

    std::optional<fs::path> dataPath;
    // Declared after dataPath, so it is destroyed first; that destruction writes out unsaved
    // settings.
    std::unique_ptr<SettingsStore> prefs;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// An existing folder is no error, and a failure is only logged: callers go on with the path.
void CreateFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("Cannot create the data folder {}: {}", path.string(), ec.message());
}

}  // namespace

fs::path Application::DefaultDataPath() {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec || temp.empty()) temp = "/tmp";
    return temp / "ornath-blocks-data";
}

void Application::SetDataPath(fs::path path) {
    ApplicationState& state = State();
    CreateFolder(path);
    // Setting an equal path keeps the store, and so the references to it.
    if (state.dataPath && *state.dataPath == path) return;
    state.prefs.reset();  // saves pending changes into the old folder
    state.dataPath = std::move(path);
}

const fs::path& Application::DataPath() {
    ApplicationState& state = State();
    if (!state.dataPath) {
        state.dataPath = DefaultDataPath();
        CreateFolder(*state.dataPath);
    }
    return *state.dataPath;
}

SettingsStore& Application::Prefs() {
    ApplicationState& state = State();
    if (!state.prefs) state.prefs = std::make_unique<SettingsStore>(DataPath() / kSettingsFileName);
    return *state.prefs;
}

}  // namespace engine

#pragma once
// One run of the game: starts SDL, opens the window (or the offscreen target), wires the renderer, pointer
// and sound into a fresh engine, builds the chosen scene and runs the fixed-step loop until the window
// closes, the game asks to quit, the frame count is reached or the process is interrupted. Every way out
// delivers OnApplicationPause(true) first (once), so the game can save.
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/PointerScript.h"
#include "app/SceneAssembly.h"

namespace ornath::app {

class SessionStats;

class GameApp {
public:
    enum ExitCode { kOk = 0, kFailure = 1, kBadUsage = 2 };

    GameApp(AppOptions options, SceneAssembly assembly)
        : _options(std::move(options)), _assembly(std::move(assembly)) {}

    // Errors go to stderr as one line each; returns the process exit code. A data folder that another
    // game holds is a bad option (kBadUsage).
    int Run();

private:
    // The run itself, once the data folder is this game's.
    // `stats` (may be null) is owned by Run, so that it outlives the engine made here.
    int Play(std::vector<PointerScriptStep> script, const std::filesystem::path& dataDir, SessionStats* stats);

    AppOptions _options;
    SceneAssembly _assembly;
};

}  // namespace ornath::app

#pragma once
// Runs the game's executable as a player's launcher would and times it from the moment it was started.
#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace session {

struct AppProcessRun : engine::ChildRun {
    std::string err;  // the game's log, or why it could not be started
};

class AppProcess {
public:
    // The executable: ORNATH_APP when set, else the one built beside this benchmark.
    static std::filesystem::path Path();
    // `env` entries ("NAME=value") replace or add to this process's environment; stdout and stderr go to
    // `logFile`.
    static AppProcessRun Run(const std::vector<std::string>& args, const std::vector<std::string>& env,
                             const std::filesystem::path& logFile);
};

}  // namespace session

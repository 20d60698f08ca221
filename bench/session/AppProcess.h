#pragma once
// Runs the game's executable as a player's launcher would and times it from the moment it was started.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace session {

struct AppProcessRun {
    int exitCode = -1;  // -1: did not start or did not exit normally
    std::chrono::steady_clock::time_point launched;
    double wallSeconds = 0;
    long maxResidentKb = 0;  // as the kernel counted it for the child
    std::string err;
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

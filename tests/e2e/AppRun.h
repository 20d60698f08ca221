#pragma once
// Runs the game's executable (the path ctest gives in ORNATH_APP) and collects what it said.
#include <filesystem>
#include <string>
#include <vector>

namespace ornath::e2e {

struct AppRun {
    int exitCode = -1;  // -1: did not start or did not exit normally
    std::string out;
    std::string err;
};

// The executable, or empty when ORNATH_APP is not set (the test then skips).
std::filesystem::path AppPath();
// `env` entries ("NAME=value") are added to this process's environment for the child.
AppRun RunApp(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace ornath::e2e

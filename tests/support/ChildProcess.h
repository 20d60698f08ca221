#pragma once
// Starts a program as a separate process, waits for it and says how it ended. Shared by the whole-game tests
// that run the executable and by the session benchmark, which also times it from the moment it started.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ChildRun {
    int exitCode = -1;  // -1: did not start or did not exit normally
    std::chrono::steady_clock::time_point launched;
    double wallSeconds = 0;
    long maxResidentKb = 0;  // as the kernel counted it for the child
    std::string startError;  // why it could not be started; empty when it was
};

// Runs `program` with `args`. `env` entries ("NAME=value") replace or add to this process's environment. The
// child reads nothing (stdin is /dev/null); its stdout goes to `outFile` and its stderr to `errFile`, which may
// be the same file.
ChildRun RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& env, const std::filesystem::path& outFile,
                  const std::filesystem::path& errFile);

// The whole of a file, or empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine

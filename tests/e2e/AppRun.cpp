/*
 * Runs the executable as a child process with its output going to two files in a temporary folder,
 * then reads them back.
 */
#include "AppRun.h"

#include <cstdlib>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace ornath::e2e {

std::filesystem::path AppPath() {
    const char* path = std::getenv("ORNATH_APP");
    return path ? std::filesystem::path(path) : std::filesystem::path();
}

AppRun RunApp(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    AppRun run;
    engine::TempDir dir;
    const std::filesystem::path outFile = dir.path() / "out", errFile = dir.path() / "err";
    const engine::ChildRun child = engine::RunChild(AppPath(), args, env, outFile, errFile);
    // A child that did not start leaves exitCode at -1, and its start error takes the place of the
    // error output.
    if (!child.startError.empty()) {
        run.err = child.startError;
        return run;
    }
    run.exitCode = child.exitCode;
    run.out = engine::ReadWholeFile(outFile);
    run.err = engine::ReadWholeFile(errFile);
    return run;
}

}  // namespace ornath::e2e

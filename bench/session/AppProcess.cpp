/*
 * Chooses the game executable, runs it as a child process and hands back the run with its log text
 * or start error.
 */
#include "AppProcess.h"

#include <cstdlib>

#ifndef ORNATH_SESSION_APP
#define ORNATH_SESSION_APP "ornath-blocks"
#endif

namespace session {

std::filesystem::path AppProcess::Path() {
    const char* path = std::getenv("ORNATH_APP");
    // An empty ORNATH_APP counts as unset.
    return path && *path ? std::filesystem::path(path) : std::filesystem::path(ORNATH_SESSION_APP);
}

AppProcessRun AppProcess::Run(const std::vector<std::string>& args, const std::vector<std::string>& env,
                              const std::filesystem::path& logFile) {
    AppProcessRun run{engine::RunChild(Path(), args, env, logFile, logFile), {}};
    // The log is read only if the child started; otherwise the start error takes its place.
    run.err = run.startError.empty() ? engine::ReadWholeFile(logFile) : run.startError;
    return run;
}

}  // namespace session

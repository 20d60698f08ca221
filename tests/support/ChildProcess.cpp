/*
 * Builds the child's argument and environment arrays, redirects its three standard streams, spawns
 * it and blocks until it ends. One ChildRun gathers the outcome: a failed spawn returns early with
 * startError set, while a finished child fills in wall time, peak memory and exit code.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace engine {

ChildRun RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& env, const std::filesystem::path& outFile,
                  const std::filesystem::path& errFile) {
    ChildRun run;
    const std::string app = program.string();
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    for (const std::string& add : env) {
        // The name keeps its "=", so "TZ=UTC" drops an inherited "TZ=..." but leaves "TZDIR=..."
        // alone. When `env` repeats a name, the later entry wins.
        const std::string name = add.substr(0, add.find('=') + 1);
        std::erase_if(envStrings, [&](const std::string& s) { return s.starts_with(name); });
        envStrings.push_back(add);
    }
    // These pointers borrow the strings' buffers, so envStrings and argStrings must be complete
    // before the pointers are taken and stay untouched until the spawn. Both arrays end in a null
    // pointer.
    std::vector<char*> envp, argv;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{app};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    for (std::string& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errFile == outFile) {
        // Sharing descriptor 1 gives both streams one file offset; two separate opens would
        // overwrite each other's output.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = 0;
    run.launched = std::chrono::steady_clock::now();
    // posix_spawn returns the error number itself, so strerror gets that and not errno.
    const int spawned = posix_spawn(&pid, app.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.startError = "cannot start " + app + ": " + std::strerror(spawned);
        return run;
    }
    int status = 0;
    rusage usage{};
    const pid_t waited = wait4(pid, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.launched).count();
    // A child ended by a signal has no exit status and keeps -1.
    if (waited == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.maxResidentKb = usage.ru_maxrss;
    return run;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine

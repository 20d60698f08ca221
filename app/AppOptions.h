#pragma once
// The executable's command line. Parsing never exits or prints: it returns the options or one line saying
// what was wrong, and main decides (a bad option is exit code 2).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace ornath::app {

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint32_t> seed;
    bool headless = false;
    std::optional<long> frames;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    // Starts straight into this level (1 or more) or the endless game; without either the main menu opens.
    std::optional<int> level;
    bool endless = false;
    // Shows the small demonstration scene instead of the game.
    bool demo = false;
    // Where a headless run's calendar starts (it then moves with the frames); none: the real time.
    std::optional<std::chrono::system_clock::time_point> startTime;
    // Where the run's frame times, start-up times and peak memory go at its end.
    std::optional<std::filesystem::path> stats;
    bool help = false;

    // Options or the error line (without the program name). Reads only the words, never the file system.
    static std::variant<AppOptions, std::string> Parse(int argc, const char* const* argv);
    // Checks what the paths name, before anything starts: --data-dir must be a folder (or not exist yet)
    // and --script an existing file. The error line, or none.
    std::optional<std::string> CheckPaths() const;
    static std::string Usage();
};

}  // namespace ornath::app

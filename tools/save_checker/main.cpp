// save_checker: reads the save of a data folder through the game's own SaveManager, as a start does, and
// prints what it holds as one JSON line. Exits 1 when there is no save or it was unreadable (the manager
// moved it aside), 2 on a usage error, 0 otherwise. scripts/kill-trials.sh runs it after each kill.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/Save.h"
#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "engine/util/Log.h"

namespace fs = std::filesystem;

namespace {

// Gathers the names of the set-aside copies in the folder. main compares the sets from before and
// after the load, so copies left by earlier runs do not count as new damage.
std::set<std::string> DamagedCopies(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    // The error_code forms end the loop instead of throwing when the folder cannot be read; the
    // names found so far are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a starts-with test.
        if (name.rfind(std::string(SaveManager::SaveFileName) + ".damaged-", 0) == 0) names.insert(name);
    }
    return names;
}

// Lists are reduced to figures to keep the line short: gifts claimed, claimed, unclaimed give
// gift_days 2.
nlohmann::json Summary(const Save& save) {
    int giftDays = 0;
    for (const bool claimed : save.DailyLoginGifts) giftDays += claimed ? 1 : 0;
    return {{"coins", save.CoinCount().Value()},
            {"refresh", save.RefreshCount().Value()},
            {"rotate", save.RotateCount().Value()},
            {"credits", save.Credits().Value()},
            {"score", save.Score},
            {"best", save.HighestScore},
            {"passed", save.LastPassedLevelId},
            {"play", save.LastPlayLevelId},
            {"level_saved", save.LevelData != nullptr},
            {"sudoku_new", save.IsSudokuNewGame},
            {"sudoku_blocks", save.RemainingBlocksInSudokuMode.size()},
            {"gift_days", giftDays},
            {"gift_time", save.LastGetDailyGiftTime},
            {"free_draw_time", save.LastFreeDrawTime},
            {"free_coins_time", save.LastGotDailyFreeCoinsTime}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: {} <data folder>\n", argc > 0 ? argv[0] : "save_checker");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        fmt::print(stderr, "save_checker: {} is not a folder\n", folder.string());
        return 2;
    }
    const fs::path file = folder / SaveManager::SaveFileName;
    // Tested before the manager starts, so a folder without a save is told apart from one with a
    // damaged save.
    if (!fs::is_regular_file(file, error)) {
        fmt::print("{}\n", nlohmann::json{{"ok", false}, {"problem", "no save"}}.dump());
        return 1;
    }
    // Has to be taken before the manager loads; otherwise a copy made by this load would be in
    // both sets and go unnoticed.
    const std::set<std::string> before = DamagedCopies(folder);
    engine::Log::SetLevel(engine::LogLevel::Warning);
    // Set before the engine and the manager are first used, so that they work in the folder from
    // the command line.
    engine::Application::SetDataPath(folder);
    int status = 0;
    {
        // The engine lives in this inner block and is torn down before main returns, which is why
        // status is declared outside.
        engine::Engine engine;
        SaveManager& manager = SaveManager::Instance();
        // The figures are filled in for a damaged save too, from whatever the manager holds then,
        // so "ok" has to be read along with them.
        nlohmann::json line = Summary(manager.Save());
        std::string problem;
        if (DamagedCopies(folder) != before) {
            problem = "the save was unreadable and was moved aside";
        } else if (manager.AreWritesBlocked()) {
            problem = "the save was unreadable and could not be moved aside";
        }
        line["ok"] = problem.empty();
        if (!problem.empty()) line["problem"] = problem;
        fmt::print("{}\n", line.dump());
        status = problem.empty() ? 0 : 1;
    }
    return status;
}

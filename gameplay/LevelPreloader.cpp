/*
 * Loads the levels on a worker thread: the constructor starts Read, Take empties the future, and
 * the destructor waits only if the result was never taken.
 */
#include "gameplay/LevelPreloader.h"

#include <utility>

#include "gameplay/DataManager.h"

LevelPreloader::LevelPreloader(std::filesystem::path resourceRoot, std::string levelPath)
    : _root(std::move(resourceRoot)), _levelPath(std::move(levelPath)) {
    // Root and path are copied into the task, so the worker doesn't touch the members. The async
    // policy matters: the default one may put the work off until get().
    _result = std::async(std::launch::async, [root = _root, path = _levelPath] { return Read(root, path); });
}

LevelPreloader::~LevelPreloader() {
    if (_result.valid()) _result.wait();
}

std::optional<LevelPreloader::Levels> LevelPreloader::Take(const std::filesystem::path& resourceRoot,
                                                           std::string_view levelPath) {
    // get() leaves the future invalid, so a second call ends here.
    if (!_result.valid()) return std::nullopt;
    Levels levels;
    try {
        levels = _result.get();
    } catch (...) {
        return std::nullopt;  // the data manager reads the files itself
    }
    // Checked after get(), so a mismatch uses up the result too.
    if (resourceRoot != _root || levelPath != _levelPath) return std::nullopt;
    return levels;
}

LevelPreloader::Levels LevelPreloader::Read(const std::filesystem::path& resourceRoot,
                                            const std::string& levelPath) {
    Levels levels;
    levels.fileCount = DataManager::CountLevelFilesIn(resourceRoot, levelPath);
    levels.loaded.reserve(static_cast<size_t>(levels.fileCount));
    for (int id = 1; id <= levels.fileCount; ++id) {
        std::optional<Ornath::Data::Level> level = DataManager::LoadLevelIn(resourceRoot, levelPath, id);
        // If file 3 of 4 fails, `loaded` holds two levels while fileCount stays 4.
        if (!level) break;
        DataManager::ConvertMinusYToPlusYAxis(*level);
        levels.loaded.push_back(std::move(*level));
    }
    return levels;
}

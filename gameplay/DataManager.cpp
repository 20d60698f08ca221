/*
 * Turns numbered level resources into checked Level objects. A read goes through path, text, JSON,
 * FromJson and Sanitize in that order and yields nothing at the first step that fails. The TryGet
 * calls go through this read again and do not use the start-up list, so changing their results
 * leaves that list alone. The start-up load hangs on the game manager's start event and finishes
 * by raising the loaded event.
 */
#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

using Ornath::Data::Level;

namespace {

std::string ResourcePath(const std::string& levelPath, int levelId) {
    return fmt::format("{}/Level_{}", levelPath, levelId);
}

}  // namespace

bool DataManager::LoadLevel(int levelId, std::optional<Level>& level) const {
    level = LoadLevelIn(engine::Resources::Root(), levelPath, levelId);
    return level.has_value();
}

std::optional<Level> DataManager::LoadLevelIn(const std::filesystem::path& resourceRoot,
                                              const std::string& levelPath, int levelId) {
    const std::string path = ResourcePath(levelPath, levelId);
    const std::optional<std::string> text = engine::Resources::LoadTextIn(resourceRoot, path);
    if (!text) return std::nullopt;
    return ReadLevel(*text, path);
}

std::optional<Level> DataManager::ReadLevel(std::string_view text, std::string_view source) {
    const engine::Result<nlohmann::json> doc = engine::json::ParseDocument(text);
    if (!doc) {
        engine::Log::Warning("{}: {}; the level is not used", source, doc.error());
        return std::nullopt;
    }
    std::optional<Level> read = Level::FromJson(doc.value());
    if (!read) {
        engine::Log::Warning("{}: not a level object; the level is not used", source);
        return std::nullopt;
    }
    if (!read->Sanitize(source)) return std::nullopt;
    return read;
}

bool DataManager::TryGetLevelData(int levelId, std::optional<Level>& level) const {
    if (!LoadLevel(levelId, level)) return false;
    ConvertMinusYToPlusYAxis(*level);
    return true;
}

bool DataManager::TryGetLevelGoalsData(int levelId, std::vector<Ornath::Data::Goal>& goals) const {
    std::optional<Level> level;
    if (!LoadLevel(levelId, level)) {
        // Emptied on failure too, so goals of an earlier level cannot linger in the caller's
        // vector.
        goals.clear();
        return false;
    }
    goals = level->Goals;
    return true;
}

bool DataManager::TryGetLevelBlocksData(int levelId,
                                        std::vector<Ornath::Data::SerializedChessBoardGrid>& cells,
                                        int& width) const {
    cells.clear();
    width = 0;
    std::optional<Level> level;
    if (!LoadLevel(levelId, level)) return false;
    width = level->Width;
    cells.reserve(level->AllBlock.size());
    for (const auto& b : level->AllBlock) {
        Ornath::Data::SerializedChessBoardGrid cell;
        cell.Position = {b.X, b.Y};
        cell.BlockType = b.Type;
        cell.CoverType = b.CoverType;
        cell.CoverLayer = b.CoverLayers;
        cells.push_back(cell);
    }
    return true;
}

void DataManager::ConvertMinusYToPlusYAxis(Level& level) {
    // Width stands in for the row count, so the board is taken as square: with Width 8, row 0
    // becomes 7 and row 7 becomes 0. A second pass would undo the first.
    for (auto& b : level.AllBlock) b.Y = level.Width - 1 - b.Y;
}

int DataManager::CountLevelFilesAt(const std::string& levelPath) {
    return CountLevelFilesIn(engine::Resources::Root(), levelPath);
}

int DataManager::CountLevelFilesIn(const std::filesystem::path& resourceRoot, const std::string& levelPath) {
    int id = 1;
    // Counting stops at the first gap: with levels 1, 2 and 4 present, id 3 resolves to nothing
    // and the result is 2. The limit is tested first so that ++id cannot overflow.
    while (id < std::numeric_limits<int>::max() &&
           !engine::Resources::ResolveIn(resourceRoot, ResourcePath(levelPath, id)).empty())
        ++id;
    return id - 1;
}

void DataManager::LoadAllLevels() {
    _levels.clear();
    std::optional<LevelPreloader::Levels> preloaded;
    // The exchange empties the member, so one preloader serves one load; a later call reads the
    // files itself unless a new one was set.
    if (const std::shared_ptr<LevelPreloader> preloader = std::exchange(_preloader, nullptr))
        preloaded = preloader->Take(engine::Resources::Root(), levelPath);
    const int count = preloaded ? preloaded->fileCount : CountLevelFiles();
    for (int id = 1; id <= count; ++id) {
        std::optional<Level> level;
        if (preloaded) {
            // Id n sits at index n - 1. If fewer levels were read than counted, level stays empty
            // and the loop ends below.
            if (static_cast<size_t>(id) <= preloaded->loaded.size())
                level = std::move(preloaded->loaded[static_cast<size_t>(id) - 1]);
        } else if (LoadLevel(id, level)) {
            ConvertMinusYToPlusYAxis(*level);
        }
        // Stopping here instead of skipping keeps ids and indexes in step: _levels[i] holds level
        // i + 1, as LevelIdToIndex expects.
        if (!level) {
            engine::Log::Warning("Level {} did not load; the level list ends at level {}", id, id - 1);
            break;
        }
        _levels.push_back(std::move(*level));
        // With four files the third call reports 0.75 and false. A load cut short never reports
        // true, so the loaded event is the reliable end signal.
        OnLevelDataLoading.Invoke(static_cast<float>(id) / static_cast<float>(count), id == count);
    }
    OnLevelDataLoaded.Invoke();
}

void DataManager::OnEnable() { GameManager::Instance().OnGameStart.Add(this, &DataManager::LoadAllLevels); }

void DataManager::OnDisable() {
    if (GameManager* game = GameManager::Stored()) game->OnGameStart.Remove(this, &DataManager::LoadAllLevels);
}

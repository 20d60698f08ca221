#include "gameplay/DataManager.h"
#include "gameplay/GameManager.h"

#include <limits>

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

std::string DataManager::LevelResourcePath(int levelId) const {
    return ResourcePath(levelPath, levelId);
}

bool DataManager::LoadLevel(int levelId, std::optional<Level>& level) const {
    level.reset();
    const std::string path = LevelResourcePath(levelId);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return false;
    level = ReadLevel(*text, path);
    return level.has_value();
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
    for (auto& b : level.AllBlock) b.Y = level.Width - 1 - b.Y;
}

int DataManager::CountLevelFilesAt(const std::string& levelPath) {
    int id = 1;
    while (id < std::numeric_limits<int>::max() && engine::Resources::Exists(ResourcePath(levelPath, id)))
        ++id;
    return id - 1;
}

void DataManager::LoadAllLevels() {
    _levels.clear();
    const int count = CountLevelFiles();
    for (int id = 1; id <= count; ++id) {
        std::optional<Level> level;
        if (!LoadLevel(id, level)) {
            engine::Log::Warning("Level {} did not load; the level list ends at level {}", id, id - 1);
            break;
        }
        ConvertMinusYToPlusYAxis(*level);
        _levels.push_back(std::move(*level));
        OnLevelDataLoading.Invoke(static_cast<float>(id) / static_cast<float>(count), id == count);
    }
    OnLevelDataLoaded.Invoke();
}

void DataManager::OnEnable() { GameManager::Instance().OnGameStart.Add(this, &DataManager::LoadAllLevels); }

void DataManager::OnDisable() {
    if (GameManager* game = GameManager::Stored()) game->OnGameStart.Remove(this, &DataManager::LoadAllLevels);
}

#pragma once
// Level data: loads every level once at start-up (for the level list and the loading progress) and hands
// out fresh, independent copies on request. Levels are text resources "Data/FilterLevels/Level_<id>".
// The executable reads them on a worker thread while it starts (LevelPreloader); the start-up load then
// only takes what was read, in the same frame and with the same events as a load of its own.
//
// What a level file says is checked before it is used: a file that is not JSON, not an object, or whose
// width the board cannot show does not load (false); blocks off the board or on a taken cell are dropped
// with a log line.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "foundation/Singleton.h"
#include "gameplay/Goal.h"
#include "gameplay/Level.h"
#include "gameplay/LevelFilterConfigSO.h"
#include "gameplay/LevelPreloader.h"
#include "gameplay/SerializedChessBoardGrid.h"

class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* DefaultLevelPath = "Data/FilterLevels";
    std::string levelPath = DefaultLevelPath;

    engine::Event<float, bool> OnLevelDataLoading;  // progress, done
    engine::Event<> OnLevelDataLoaded;

    void SetLevelFilterConfig(const Ornath::Data::LevelFilterConfigSO* config) {
        _levelFilterConfig = config;
    }

    // The start-up load takes its levels from here when the preloader read the same folder (once).
    void SetPreloader(std::shared_ptr<LevelPreloader> preloader) { _preloader = std::move(preloader); }

    // The resource of the id, read and checked; rows as in the file.
    bool LoadLevel(int levelId, std::optional<Ornath::Data::Level>& level) const;
    // The same under a resource root given by the caller (safe on any thread).
    static std::optional<Ornath::Data::Level> LoadLevelIn(const std::filesystem::path& resourceRoot,
                                                          const std::string& levelPath, int levelId);
    // A level file's text read and checked as LoadLevel does (log lines name `source`); none when the
    // level cannot be used.
    static std::optional<Ornath::Data::Level> ReadLevel(std::string_view text, std::string_view source);
    // A fresh copy on every call, rows turned to board orientation.
    bool TryGetLevelData(int levelId, std::optional<Ornath::Data::Level>& level) const;
    bool TryGetLevelGoalsData(int levelId, std::vector<Ornath::Data::Goal>& goals) const;
    // File rows (no flip); false, no cells and width 0 when the level is missing.
    bool TryGetLevelBlocksData(int levelId, std::vector<Ornath::Data::SerializedChessBoardGrid>& cells,
                               int& width) const;

    static constexpr int LevelIdToIndex(int id) { return id - 1; }
    static constexpr int LevelIndexToId(int index) { return index + 1; }
    int LoadedLevelCount() const { return static_cast<int>(_levels.size()); }
    const std::vector<Ornath::Data::Level>& Levels() const { return _levels; }

    // Y := Width - 1 - Y for every block: file rows (0 at the top) to board rows (0 at the bottom) and back.
    static void ConvertMinusYToPlusYAxis(Ornath::Data::Level& level);
    static void ConvertMinusYToPlusYAxis(Ornath::Data::Level* level) {
        if (level) ConvertMinusYToPlusYAxis(*level);
    }

    // The number of consecutive level resources from 1.
    int CountLevelFiles() const { return CountLevelFilesAt(levelPath); }
    static int CountLevelFilesAt(const std::string& levelPath);
    static int CountLevelFilesIn(const std::filesystem::path& resourceRoot, const std::string& levelPath);
    // The start-up load; the loaded event is raised whatever happened.
    void LoadAllLevels();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ornath::Data::Level> _levels;
    std::shared_ptr<LevelPreloader> _preloader;
    const Ornath::Data::LevelFilterConfigSO* _levelFilterConfig =
        nullptr;  // a config asset; outlives the scene
};

// Level files (Data/FilterLevels/Level_<n>), read as the game reads them (from the resource folder, by the
// level data manager) and as the level checker reads them.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/DataManager.h"
#include "gameplay/Level.h"
#include "support/FuzzSupport.h"
#include "tools/level_checker/LevelChecker.h"

namespace fs = std::filesystem;
using Ornath::Data::Level;

namespace {

const fs::path& LevelRoot() {
    static const fs::path root = ornath::fuzz::ScratchDir() / "resources";
    return root;
}

// What Sanitize promises the board.
void CheckBoard(const Level& level) {
    FUZZ_CHECK(BoardGrid::IsSupportedWidth(level.Width), "a level the board cannot show");
    const int w = level.Width;
    std::vector<bool> taken(static_cast<size_t>(w * w), false);
    for (const auto& b : level.AllBlock) {
        FUZZ_CHECK(b.X >= 0 && b.Y >= 0 && b.X < w && b.Y < w, "a block off the board");
        FUZZ_CHECK(!taken[static_cast<size_t>(b.X + w * b.Y)], "two blocks on one cell");
        taken[static_cast<size_t>(b.X + w * b.Y)] = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    engine::Resources::SetRoot(LevelRoot());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine engine;
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const fs::path file = LevelRoot() / "Data" / "FilterLevels" / "Level_1.json";
    ornath::fuzz::WriteFile(file, text);

    std::optional<Level> level;
    const bool loaded = DataManager::Instance().LoadLevel(1, level);
    FUZZ_CHECK(loaded == level.has_value(), "a load result that disagrees with its level");
    if (loaded) {
        CheckBoard(*level);
        // The save keeps a running level in this very form: it must read back as the same level.
        const auto document = engine::json::Parse(level->ToJson().dump());
        FUZZ_CHECK(document.has_value(), "a level written as text that is not JSON");
        const auto again = Level::FromJson(*document);
        FUZZ_CHECK(again && *again == *level, "a level that does not survive its own JSON");
        std::optional<Level> flipped;
        FUZZ_CHECK(DataManager::Instance().TryGetLevelData(1, flipped), "a level that loads only once");
        DataManager::ConvertMinusYToPlusYAxis(*flipped);
        FUZZ_CHECK(*flipped == *level, "turning the rows over twice changed the level");
    }
    // A level the checker passes is one the game plays.
    const auto problems = Ornath::Tools::LevelChecker::CheckFile(file);
    if (problems.empty()) FUZZ_CHECK(loaded, "the checker passed a level the game refuses");
    return 0;
}

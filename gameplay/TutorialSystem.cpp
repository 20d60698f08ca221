/*
 * Keeps track of the step each mode's tutorial has reached, and builds both tutorials from JSON.
 * TutorialOf and IndexOf pair a mode with its step list and its index; AdvanceStep moves that
 * index, and TryGetCurrentStep and IsComplete compare it with the size of the list. Loading runs
 * from Load through Parse, ReadTutorial and ReadStep down to ReadGrid and ReadCell. The first
 * error on that path comes back up as text and the half-built system is dropped.
 */
#include "gameplay/TutorialSystem.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Json.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/LevelJson.h"

using Ornath::Data::LevelJson;
using Ornath::Data::SerializedChessBoardGrid;

// Gives null for a value without a case here, so callers test the pointer before using it.
const TutorialSO* TutorialSystem::TutorialOf(::GameMode mode) const {
    switch (mode) {
        case ::GameMode::Sudoku:
            return &_sudokuTutorial;
        case ::GameMode::Level:
            return &_levelTutorial;
    }
    return nullptr;
}

const int* TutorialSystem::IndexOf(::GameMode mode) const {
    switch (mode) {
        case ::GameMode::Sudoku:
            return &_currentSudokuStepIndex;
        case ::GameMode::Level:
            return &_currentLevelStepIndex;
    }
    return nullptr;
}

// The step handed out points into this object's own Steps vector, so it is good only while the
// system lives and that vector is left unchanged.
bool TutorialSystem::TryGetCurrentStep(::GameMode mode, const StepSO*& step) const {
    step = nullptr;
    const TutorialSO* tutorial = TutorialOf(mode);
    const int* index = IndexOf(mode);
    // The starting index comes from the asset, so both ends are tested before it becomes a
    // subscript. With four steps, 0 to 3 give a step and 4 gives none.
    if (!tutorial || !index || *index < 0 || *index >= static_cast<int>(tutorial->Steps.size())) return false;
    step = &tutorial->Steps[static_cast<size_t>(*index)];
    return true;
}

// Moves the index and nothing else: neither step event is raised here, so a caller that wants
// listeners told must raise them itself. The index has no upper stop; past the last step it still
// reads as complete.
void TutorialSystem::AdvanceStep(::GameMode mode) {
    switch (mode) {
        case ::GameMode::Sudoku:
            ++_currentSudokuStepIndex;
            break;
        case ::GameMode::Level:
            ++_currentLevelStepIndex;
            break;
    }
}

bool TutorialSystem::IsComplete(::GameMode mode) const {
    const TutorialSO* tutorial = TutorialOf(mode);
    const int* index = IndexOf(mode);
    // A tutorial without steps is complete from the start, since 0 >= 0.
    return tutorial && index && *index >= static_cast<int>(tutorial->Steps.size());
}

// ---- The asset -------------------------------------------------------------------------------------------

namespace {

using ParseResult = engine::Result<std::shared_ptr<TutorialSystem>>;

// Takes exactly two numbers: [3, 4] becomes x 3, y 4, while [3] and [3, 4, 0] are refused. `out`
// is written only after both have been read.
bool ReadCell(const nlohmann::json& pair, Vector2Int& out) {
    if (!pair.is_array() || pair.size() != 2) return false;
    const std::optional<int> x = engine::json::As<int>(pair[0]);
    const std::optional<int> y = engine::json::As<int>(pair[1]);
    if (!x || !y) return false;
    out = {*x, *y};
    return true;
}

bool ReadGrid(const nlohmann::json& entry, SerializedChessBoardGrid& grid) {
    const nlohmann::json* position = engine::json::Member(entry, "Position");
    if (!position || !ReadCell(*position, grid.Position)) return false;
    if (!engine::json::ReadEnum(entry, "BlockType", grid.BlockType, Ornath::Data::kBlockTypeNames))
        return false;
    // Position and block type decide whether the cell is accepted; the results of these two cover
    // reads are not, so a cell without a cover still counts.
    engine::json::ReadEnum(entry, "CoverType", grid.CoverType, Ornath::Data::kCoverTypeNames);
    engine::json::Read(entry, "CoverLayer", grid.CoverLayer);
    return true;
}

// The step at `where`, or the reason it cannot be used.
std::optional<std::string> ReadStep(const nlohmann::json& entry, const std::string& where, StepSO& step) {
    if (!entry.is_object()) return where + " is not an object";
    // The step starts out 9 wide. The outcome of this read is not tested; instead, whatever width
    // the step now has must pass IsSupportedWidth before a BoardGrid is made from it.
    engine::json::Read(entry, "ChessBoardWidth", step.ChessBoardWidth);
    const int width = step.ChessBoardWidth;
    if (!BoardGrid::IsSupportedWidth(width)) return fmt::format("{} has a board {} wide", where, width);

    BoardGrid bounds(width);
    if (const nlohmann::json* grids = engine::json::Member(entry, "PreSpawnedGrids")) {
        if (!grids->is_array()) return where + ": \"PreSpawnedGrids\" is not a list";
        std::set<int> taken;
        for (const nlohmann::json& g : *grids) {
            SerializedChessBoardGrid grid;
            if (!ReadGrid(g, grid))
                return fmt::format("{} has an unreadable cell {}", where, engine::json::Brief(g));
            // This test comes before the index is computed, so GridPositionToGridIndex is asked
            // only about cells on the board.
            if (!bounds.IsInside(grid.Position))
                return fmt::format("{} has a cell off the board at ({}, {})", where, grid.Position.x,
                                   grid.Position.y);
            // The set's insert reports false in `second` when the index is already there, which is
            // how a repeated cell shows up.
            if (!taken.insert(bounds.GridPositionToGridIndex(grid.Position)).second)
                return fmt::format("{} has two cells at ({}, {})", where, grid.Position.x, grid.Position.y);
            step.PreSpawnedGrids.push_back(grid);
        }
    }
    if (const nlohmann::json* pieces = engine::json::Member(entry, "PreSpawnedPuzzles")) {
        if (!pieces->is_array()) return where + ": \"PreSpawnedPuzzles\" is not a list";
        // An entry that does not read as a string is stored as an empty optional instead of being
        // skipped, so later pieces keep their slots: ["Bar3", null, null] gives three entries.
        for (const nlohmann::json& p : *pieces)
            step.PreSpawnedPuzzles.push_back(engine::json::As<std::string>(p));
    }
    // The target is required, unlike the two lists above. It is read first and only then tested
    // against the board.
    const nlohmann::json* target = engine::json::Member(entry, "SpecificPutDownPosition");
    if (!target || !ReadCell(*target, step.SpecificPutDownPosition) ||
        !bounds.IsInside(step.SpecificPutDownPosition))
        return where + " has no target cell on its board";
    return std::nullopt;
}

// An empty optional means success, as in ReadStep. A missing key or a missing Steps member is a
// success too, and leaves the tutorial without steps.
std::optional<std::string> ReadTutorial(const nlohmann::json& doc, const char* key, TutorialSO& tutorial) {
    const nlohmann::json* member = engine::json::Member(doc, key);
    if (!member) return std::nullopt;  // a mode without a tutorial
    if (!member->is_object()) return fmt::format("\"{}\" is not an object", key);
    if (const nlohmann::json* mode = engine::json::Member(*member, "GameMode")) {
        // A mode that cannot be read is passed over, and the one set by TutorialSystem's member
        // initialiser stays. TutorialOf does not look at this field; it picks by member.
        if (const auto m = LevelJson::Element<::GameMode>(*mode, kGameModeNames)) tutorial.GameMode = *m;
    }
    const nlohmann::json* steps = engine::json::Member(*member, "Steps");
    if (!steps) return std::nullopt;
    if (!steps->is_array()) return fmt::format("\"{}\".Steps is not a list", key);
    for (size_t i = 0; i < steps->size(); ++i) {
        StepSO step;
        if (auto error = ReadStep((*steps)[i], fmt::format("{} step {}", key, i), step)) return error;
        tutorial.Steps.push_back(std::move(step));
    }
    return std::nullopt;
}

}  // namespace

ParseResult TutorialSystem::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) return ParseResult::Error(fmt::format("no tutorial at {}", resourcePath));
    ParseResult parsed = Parse(*text);
    if (!parsed) return ParseResult::Error(fmt::format("{}: {}", resourcePath, parsed.error()));
    return parsed;
}

ParseResult TutorialSystem::Parse(std::string_view text) {
    const std::optional<nlohmann::json> doc = engine::json::Parse(text);
    if (!doc || !doc->is_object()) return ParseResult::Error("not a JSON object");
    // Deleting the copy operations also leaves the class without a move, so the system is built in
    // place and handed on by pointer.
    auto system = std::make_shared<TutorialSystem>();
    for (auto [key, tutorial] : {std::pair{"_levelTutorial", &system->_levelTutorial},
                                 std::pair{"_sudokuTutorial", &system->_sudokuTutorial}}) {
        if (auto error = ReadTutorial(*doc, key, *tutorial)) return ParseResult::Error(*error);
    }
    // The indexes are not compared with the step counts: one at or past the end makes that mode
    // complete from the start.
    engine::json::Read(*doc, "_currentLevelStepIndex", system->_currentLevelStepIndex);
    engine::json::Read(*doc, "_currentSudokuStepIndex", system->_currentSudokuStepIndex);
    return ParseResult::Ok(std::move(system));
}

/*
 * Turns a level start into a board and a tray. OnLevelStart chooses between the current tutorial
 * step, the saved game and, for a new endless game, a fresh tray on the board as it stands. Blocks
 * and pieces are created under this object, gathered as handles in cell or slot order and
 * announced through OnBlocksLoaded and OnPuzzleSpawned, the board before the tray. Awake has to
 * run first, as it fills in the libraries, rules and tutorial that the rest reads.
 */
#include "gameplay/SpawnManager.h"

#include <algorithm>

#include "data/SaveManager.h"
#include "engine/util/Log.h"
#include "gameplay/Block.h"
#include "gameplay/BoardGrid.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/Puzzle.h"
#include "gameplay/SpawnRulesSO.h"

using Ornath::Data::BlockData;
using Ornath::Data::SerializedChessBoardGrid;

namespace {

// A failed load gives an empty library, not a null pointer, so Awake can number it without a check
// and the spawning code simply finds no pieces.
std::shared_ptr<PuzzleConfigSO> LoadLibrary(::GameMode mode) {
    engine::Result<PuzzleConfigSO> loaded = PuzzleConfigSO::Load(mode);
    if (loaded) return std::make_shared<PuzzleConfigSO>(std::move(loaded.value()));
    engine::Log::Error("No piece library: {}; no pieces can be dealt", loaded.error());
    return std::make_shared<PuzzleConfigSO>();
}

// The list must not be empty, as there would be no valid index to draw; callers check first. Three
// items give index 0, 1 or 2. The result refers into the list, so the list has to outlive it.
template <class T>
const T& PickUniformly(const std::vector<T>& items) {
    return items[static_cast<size_t>(GameRandom::Current().Range(0, static_cast<int>(items.size())))];
}

}  // namespace

void SpawnManager::Awake() {
    if (!_levelPuzzleConfig) _levelPuzzleConfig = LoadLibrary(::GameMode::Level);
    if (!_sudokuPuzzleConfig) _sudokuPuzzleConfig = LoadLibrary(::GameMode::Sudoku);
    // Also covers libraries that were set in the editor, whose ids may still be -1. Saved trays
    // find their pieces by these ids.
    _levelPuzzleConfig->AssignIds();
    _sudokuPuzzleConfig->AssignIds();

    // The three arrays are loaded as one set. If even one was set in the editor none is loaded,
    // and one left empty then deals three Random slots.
    if (_spawnModeEarly.empty() && _spawnModeNormal.empty() && _spawnModePlaceable.empty()) {
        if (engine::Result<SpawnRulesSO> rules = SpawnRulesSO::Load()) {
            _spawnModeEarly = std::move(rules.value()._spawnModeEarly);
            _spawnModeNormal = std::move(rules.value()._spawnModeNormal);
            _spawnModePlaceable = std::move(rules.value()._spawnModePlaceable);
        } else {
            engine::Log::Warning("No spawn rules ({}); every slot deals any piece", rules.error());
        }
    }
    if (!_goalProbability) {
        if (engine::Result<FloatValueSO> chance = FloatValueSO::Load(GoalProbabilityPath)) {
            _goalProbability = std::make_shared<FloatValueSO>(chance.value());
        } else {
            engine::Log::Warning("No goal-block chance ({}); from level 100 on no goal blocks are planted",
                                 chance.error());
        }
    }
    if (!_tutorialSystem) {
        if (engine::Result<std::shared_ptr<TutorialSystem>> tutorial = TutorialSystem::Load()) {
            _tutorialSystem = std::move(tutorial.value());
        } else {
            engine::Log::Error("No tutorial: {}", tutorial.error());
            // An empty tutorial keeps the pointer usable for those who get it through
            // GetTutorialSystem.
            _tutorialSystem = std::make_shared<TutorialSystem>();
        }
    }
}

void SpawnManager::OnEnable() {
    _gameManager = &GameManager::Instance();
    _gameManager->OnLevelStart.Add(this, &SpawnManager::OnLevelStart);
}

void SpawnManager::OnDisable() {
    // The handle may have lost its game manager by now, in which case there is nothing to
    // unsubscribe from.
    if (GameManager* game = _gameManager.Get()) game->OnLevelStart.Remove(this, &SpawnManager::OnLevelStart);
    _gameManager.Reset();
}

// ---- Game start ------------------------------------------------------------------------------------------

void SpawnManager::OnLevelStart(int /*levelId*/, ::GameMode mode, bool isNew) {
    SaveManager& save = SaveManager::Instance();
    // Done before the tutorial check, so a new game starts its count at 0 even when a tutorial
    // step takes over.
    if (isNew) save.Save().SpawnCount = 0;
    if (!save.IsTutorialFinished(mode)) {
        // The step brings its own board and tray, so a success must skip the restore below, which
        // would announce a second set.
        if (TrySpawnTutorialStep(mode, true)) return;
        // An unfinished tutorial without a step to play would leave an empty board and an empty tray for
        // good; the game is played instead.
        engine::Log::Warning("The tutorial has no step left to play; it is marked finished");
        save.FinishTutorial(mode);
    }
    switch (mode) {
        case ::GameMode::Level:
            // New and resumed levels take the same path: the board comes from the save, and a tray
            // is dealt if none is saved.
            RestoreFromSave(::GameMode::Level);
            break;
        case ::GameMode::Sudoku:
            // A new endless game keeps the board as it is (empty, or what the tutorial left on it); the board
            // sets itself back to nine columns when the game before was a level of another width.
            if (isNew) {
                SpawnPuzzles(::GameMode::Sudoku, _spawnModeEarly);
            } else {
                RestoreFromSave(::GameMode::Sudoku);
            }
            break;
    }
}

bool SpawnManager::TrySpawnTutorialStep(::GameMode mode, bool announce) {
    const StepSO* step = nullptr;
    if (!_tutorialSystem || !_tutorialSystem->TryGetCurrentStep(mode, step)) return false;
    // Raised before the step's blocks and pieces exist, so a listener can't expect to find them
    // yet.
    if (announce) _tutorialSystem->RaiseStepStarted(mode);
    SpawnTutorialBoard(step->PreSpawnedGrids, step->ChessBoardWidth);
    SpawnTutorialPuzzles(mode, step->PreSpawnedPuzzles);
    return true;
}

void SpawnManager::SpawnNextTutorialStep(::GameMode mode) {
    // The result is dropped: with no step left nothing is spawned, and the tutorial is not marked
    // finished here.
    TrySpawnTutorialStep(mode, false);
}

void SpawnManager::RestoreFromSave(::GameMode mode) {
    SaveManager& save = SaveManager::Instance();
    int width = 0;
    const std::optional<std::vector<BlockData>> saved = save.LoadChessBoard(width, mode);
    // Checked before the width is used to size the cell list. On failure neither event is raised,
    // so no tray is dealt either.
    if (!saved || !BoardGrid::IsSupportedWidth(width)) {
        engine::Log::Error("No saved board {} wide can be restored; nothing is dealt", width);
        return;
    }
    const BoardGrid bounds(width);
    // Every cell starts as a null handle, and those the save doesn't mention stay that way. A
    // board 9 wide has 81 entries.
    std::vector<engine::Handle<Block>> cells(static_cast<size_t>(width * width));
    for (const BlockData& data : *saved) {
        const Vector2Int at{data.X, data.Y};
        if (!bounds.IsInside(at)) continue;  // the save keeps its boards inside; a stray entry is left off
        engine::Handle<Block>& cell =
            cells[static_cast<size_t>(ChessBoard::GridPositionToGridIndex(at, width))];
        // The first entry for a cell wins. Testing before CreateBlock avoids making a block that
        // no cell would hold.
        if (cell) continue;
        Block& block = CreateBlock();
        block.InitByBlockData(data);
        cell = &block;
    }
    // Has to come before the tray: SpawnPuzzles may test forms against the grid of the ChessBoard,
    // which must hold the restored blocks by then.
    OnBlocksLoaded.Invoke(cells, width);

    const std::vector<std::optional<PuzzleData>>* tray = save.LoadRemainingPuzzleOnTable(mode);
    // Only a missing list or one without slots leads to a new deal. A list of three null slots is
    // not empty and is restored as three empty slots.
    if (!tray || tray->empty()) {
        SpawnPuzzles(mode, _spawnModeNormal);
        return;
    }
    // A copy: the tray rewrites the saved list as soon as it takes the pieces.
    const std::vector<std::optional<PuzzleData>> slotsData = *tray;
    const PuzzleConfigSO* library = ConfigOf(mode);
    std::vector<engine::Handle<Puzzle>> slots;
    slots.reserve(slotsData.size());
    for (const std::optional<PuzzleData>& data : slotsData) {
        const PuzzleTemplate* piece = data && library ? library->Find(data->Id) : nullptr;
        if (!piece) {
            // An empty slot or an id the library lacks still takes its place, so the pieces after
            // it keep their slot numbers.
            slots.emplace_back();
            continue;
        }
        Puzzle& restored = CreatePuzzle(*piece);
        restored.InitFromPuzzleData(*data);
        const auto& blocks = restored.Blocks();
        // Stops at the shorter list, since the save may hold fewer or more cubes than the piece
        // has blocks. With four blocks and three saved cubes, the fourth block is not given any
        // block data.
        for (size_t i = 0; i < blocks.size() && i < data->BlocksData.size(); ++i) {
            if (Block* block = blocks[i].Get()) block->InitByBlockData(data->BlocksData[i]);
        }
        slots.emplace_back(&restored);
    }
    OnPuzzleSpawned.Invoke(slots);
}

void SpawnManager::SpawnTutorialBoard(std::span<const SerializedChessBoardGrid> cells, int width) {
    // The width sizes the entry list below, so it is checked first; a refused board raises no
    // event.
    if (!BoardGrid::IsSupportedWidth(width)) {
        engine::Log::Error("A tutorial board {} wide cannot be shown", width);
        return;
    }
    const BoardGrid bounds(width);
    std::vector<engine::Handle<Block>> entries(static_cast<size_t>(width * width));
    for (const SerializedChessBoardGrid& grid : cells) {
        if (!bounds.IsInside(grid.Position)) continue;
        engine::Handle<Block>& cell =
            entries[static_cast<size_t>(bounds.GridPositionToGridIndex(grid.Position))];
        // As in a restored board, the first entry for a cell wins and later ones create nothing.
        if (cell) continue;
        Block& block = CreateBlock();
        block.SetBlockType(grid.BlockType);
        block.SetCoverType(grid.CoverType, grid.CoverLayer);
        cell = &block;
    }
    OnBlocksLoaded.Invoke(entries, width);
}

void SpawnManager::SpawnTutorialPuzzles(::GameMode mode,
                                        std::span<const std::optional<std::string>> templates) {
    const PuzzleConfigSO* library = ConfigOf(mode);
    std::vector<engine::Handle<Puzzle>> slots;
    slots.reserve(templates.size());
    for (const std::optional<std::string>& name : templates) {
        // A slot without a name stays empty silently, while a name that finds no piece also logs a
        // warning. The tray gets as many slots as the step lists, not SlotCount.
        const PuzzleTemplate* piece = name && library ? library->FindByName(*name) : nullptr;
        if (name && !piece)
            engine::Log::Warning("The tutorial names a piece \"{}\" that the library lacks", *name);
        slots.emplace_back(piece ? &CreatePuzzle(*piece) : nullptr);
    }
    OnPuzzleSpawned.Invoke(slots);
}

// ---- A new tray ------------------------------------------------------------------------------------------

void SpawnManager::SpawnPuzzles(::GameMode mode, std::span<const SpawnMode> rules) {
    static constexpr SpawnMode kAnyPiece[SlotCount] = {SpawnMode::Random, SpawnMode::Random,
                                                       SpawnMode::Random};
    // The span now points at the static array, which outlives the call.
    if (rules.empty()) rules = kAnyPiece;
    if (rules.size() != SlotCount) {
        engine::Log::Error("参数不为3个");
        return;
    }
    const auto uses = [&rules](SpawnMode m) {
        return std::find(rules.begin(), rules.end(), m) != rules.end();
    };
    // Both lists reflect the board before any new piece exists.
    const std::vector<PuzzleFormPair> placeable =
        uses(SpawnMode::Placeable) ? GetAllPlaceableFormsPuzzles(mode) : std::vector<PuzzleFormPair>{};
    // Built only when a rule asks for it, because it tries the forms of the whole library against
    // the board.
    const std::vector<PuzzleFormPair> rotatable = uses(SpawnMode::PlaceableButNeedRotate)
                                                      ? GetAllPlaceableButNeedRotate(mode)
                                                      : std::vector<PuzzleFormPair>{};
    const std::vector<PuzzleTemplate>& library = GetPuzzleLibraryByGameMode(mode);

    std::vector<engine::Handle<Puzzle>> slots(SlotCount);
    for (size_t i = 0; i < SlotCount; ++i) {
        switch (rules[i]) {
            case SpawnMode::Random:
                // The board is not consulted here, so a Random piece may fit nowhere.
                if (!library.empty()) {
                    Puzzle& piece = CreatePuzzle(PickUniformly(library));
                    ApplyRandomForm(piece);
                    slots[i] = &piece;
                }
                break;
            case SpawnMode::Placeable:
                // The draw is over pairs of piece and form, not over pieces: a piece with four
                // fitting forms is four times as likely as one with a single fitting form. When
                // nothing fits, the slot stays null.
                if (!placeable.empty()) slots[i] = &CreatePuzzleInForm(PickUniformly(placeable));
                break;
            case SpawnMode::PlaceableButNeedRotate: {
                // Falls back to the placeable pairs when no piece with several forms fits. That
                // list is filled only if some slot has the Placeable rule; with both lists empty
                // the slot stays null.
                const std::vector<PuzzleFormPair>* from = !rotatable.empty()   ? &rotatable
                                                          : !placeable.empty() ? &placeable
                                                                               : nullptr;
                if (from) {
                    Puzzle& piece = CreatePuzzleInForm(PickUniformly(*from));
                    // Replaces the form that was drawn. The draw made sure that some form of the
                    // piece fits; the one shown at the start is random and may or may not be that
                    // one.
                    ApplyRandomForm(piece);
                    slots[i] = &piece;
                }
                break;
            }
            default:
                engine::Log::Error("Spawn rule {} is not known; the slot stays empty",
                                   static_cast<int>(rules[i]));
                break;
        }
    }
    // Done before the event, so the tray receives the pieces with the goal block already in place.
    if (mode == ::GameMode::Level) InjectGoalBlock(slots);
    OnPuzzleSpawned.Invoke(slots);
}

void SpawnManager::ApplyRandomForm(Puzzle& piece) {
    const int forms = static_cast<int>(piece.PuzzleForms().size());
    // A piece without forms has no index to draw and is left as it is.
    if (forms == 0) return;
    const int form = GameRandom::Current().Range(0, forms);
    // Origin and current form get the same index, so the piece starts out unturned.
    piece.SetOriginForm(form);
    piece.Rotate(form);
}

float SpawnManager::GoalBlockChance(int levelId) const {
    // Upper bounds are exclusive: level 9 gives 0.9, level 10 gives 0.6, level 99 gives 0.5, and
    // level 100 is the first to use the loaded value, held between 0 and 1.
    if (levelId < 10) return 0.9f;
    if (levelId < 30) return 0.6f;
    if (levelId < 100) return 0.5f;
    return _goalProbability ? std::clamp(_goalProbability->Value(), 0.f, 1.f) : 0.f;
}

// Changes at most one block per tray, and gives up without a second draw as soon as one step finds
// nothing.
void SpawnManager::InjectGoalBlock(std::span<const engine::Handle<Puzzle>> pieces) {
    if (pieces.empty()) return;
    const float chance = GoalBlockChance(SaveManager::Instance().Save().LastPlayLevelId);
    engine::Random& random = GameRandom::Current();
    if (random.Value() > chance) return;
    // Empty slots take part in the draw, and hitting one plants nothing. With a chance of 0.9 and
    // one of three slots empty, a block is reached in about 0.6 of the trays.
    Puzzle* piece = pieces[static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())))].Get();
    if (!piece || piece->Blocks().empty()) return;
    Block* block = PickUniformly(piece->Blocks()).Get();
    const Ornath::Data::Goal* goal = GoalSystem::Instance().GetRandomGoalUnfinishedToPuzzle();
    // Without an unfinished goal to hand out, the block keeps the type it has.
    if (!block || !goal) return;
    block->SetBlockType(GoalSystem::GoalTypeToBlockType(goal->Type));
}

// ---- Candidates ------------------------------------------------------------------------------------------

const PuzzleConfigSO* SpawnManager::ConfigOf(::GameMode mode) const {
    switch (mode) {
        case ::GameMode::Level:
            return _levelPuzzleConfig.get();
        case ::GameMode::Sudoku:
            return _sudokuPuzzleConfig.get();
    }
    engine::Log::Error("The game mode is invalid.");
    return nullptr;
}

const std::vector<PuzzleTemplate>& SpawnManager::GetPuzzleLibraryByGameMode(::GameMode mode) const {
    // Static, so that the reference returned for an invalid mode stays valid after the call.
    static const std::vector<PuzzleTemplate> kNone;
    const PuzzleConfigSO* config = ConfigOf(mode);
    return config ? config->PuzzleLibrary() : kNone;
}

std::vector<PuzzleFormPair> SpawnManager::GetPuzzleFormPairsWithCondition(
    ::GameMode mode, const FormCondition& condition) const {
    std::vector<PuzzleFormPair> pairs;
    for (const PuzzleTemplate& piece : GetPuzzleLibraryByGameMode(mode)) {
        // No list and an empty list both add nothing. Forms 0 and 2 give two pairs, both pointing
        // at the same template inside the library, so the pairs hold only as long as that library
        // is neither replaced nor changed.
        if (const std::optional<std::vector<int>> forms = condition(piece)) {
            for (const int form : *forms) pairs.push_back({&piece, form});
        }
    }
    return pairs;
}

namespace {

// The forms of a template that fit somewhere on the board now; none when no form fits.
std::optional<std::vector<int>> FittingForms(const BoardGrid& grid, const PuzzleTemplate& piece) {
    std::vector<int> forms;
    const auto& all = piece.Shape.Forms;
    for (size_t i = 0; i < all.size(); ++i) {
        if (grid.FitsAnywhere(all[i].BlocksOffset())) forms.push_back(static_cast<int>(i));
    }
    // Keeps the convention of FormCondition, where no value means that the template is no
    // candidate.
    if (forms.empty()) return std::nullopt;
    return forms;
}

}  // namespace

std::vector<PuzzleFormPair> SpawnManager::GetAllPlaceableFormsPuzzles(::GameMode mode) const {
    // The live grid of the board, so the answer holds only until the next block is placed or
    // cleared.
    const BoardGrid& grid = ChessBoard::Instance().Grid();
    return GetPuzzleFormPairsWithCondition(
        mode, [&grid](const PuzzleTemplate& piece) { return FittingForms(grid, piece); });
}

std::vector<PuzzleFormPair> SpawnManager::GetAllPlaceableButNeedRotate(::GameMode mode) const {
    const BoardGrid& grid = ChessBoard::Instance().Grid();
    return GetPuzzleFormPairsWithCondition(mode, [&grid](const PuzzleTemplate& piece) {
        // A piece with one form can't be turned and is left out. The others pass the same test as
        // in GetAllPlaceableFormsPuzzles, so these pairs are a subset of that list.
        if (piece.Shape.Forms.size() < 2) return std::optional<std::vector<int>>();
        return FittingForms(grid, piece);
    });
}

// ---- Objects ---------------------------------------------------------------------------------------------

Puzzle& SpawnManager::CreatePuzzle(const PuzzleTemplate& piece) {
    // The template's id goes into the piece, so AssignIds must have run before. An unset block
    // template makes the builder fall back to bare blocks.
    return PuzzleBuilder::Build(scene(), &gameObject(), piece.Shape, piece.Id, _blockTemplate);
}

Puzzle& SpawnManager::CreatePuzzleInForm(const PuzzleFormPair& candidate) {
    Puzzle& piece = CreatePuzzle(*candidate.Template);
    // Makes the fitting form the origin as well as the current one, so the piece is dealt in the
    // form that was tested.
    piece.SetOriginForm(candidate.FormIndex);
    piece.Rotate(candidate.FormIndex);
    return piece;
}

Block& SpawnManager::CreateBlock() {
    // Uses the same maker as the pieces, so board blocks and tray blocks are built alike.
    return _blockTemplate ? _blockTemplate(scene(), gameObject())
                          : PuzzleBuilder::MakeBareBlock(scene(), gameObject());
}

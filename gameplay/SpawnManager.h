#pragma once
// Makes what the player plays with: the three pieces of the tray, chosen by one rule per slot, and, when a
// game is resumed or a tutorial step begins, the blocks of the board. In the level mode it plants goal blocks
// into new pieces. It only creates objects and announces them; the board and the tray place them.
//
// Editor values left unset when the spawner wakes are taken from assets/config: the piece libraries
// (PuzzleLibrary_<Mode>), the rule arrays (SpawnRules), the goal-block chance from level 100 on
// (GoalProbability) and the tutorial (TutorialSystem). Without a block template, bare blocks are made.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "foundation/Singleton.h"
#include "gameplay/FloatValueSO.h"
#include "gameplay/GameMode.h"
#include "gameplay/PuzzleBuilder.h"
#include "gameplay/PuzzleConfigSO.h"
#include "gameplay/SerializedChessBoardGrid.h"
#include "gameplay/SpawnMode.h"
#include "gameplay/TutorialSystem.h"

class Block;
class ChessBoard;
class GameManager;
class GoalSystem;
class Puzzle;

// A spawning candidate: a piece template and one of its forms.
struct PuzzleFormPair {
    const PuzzleTemplate* Template = nullptr;
    int FormIndex = 0;
};

class SpawnManager : public Singleton<SpawnManager> {
public:
    static constexpr const char* GoalProbabilityPath = "config/GoalProbability";
    static constexpr int SlotCount = 3;

    // Editor values.
    std::shared_ptr<PuzzleConfigSO> _levelPuzzleConfig;
    std::shared_ptr<PuzzleConfigSO> _sudokuPuzzleConfig;
    PuzzleBuilder::BlockMaker _blockTemplate;
    std::shared_ptr<const FloatValueSO> _goalProbability;
    std::vector<SpawnMode> _spawnModeEarly;
    std::vector<SpawnMode> _spawnModeNormal;
    std::vector<SpawnMode> _spawnModePlaceable;
    std::shared_ptr<TutorialSystem> _tutorialSystem;

    const std::vector<SpawnMode>& SpawnModeEarly() const { return _spawnModeEarly; }
    const std::vector<SpawnMode>& SpawnModeNormal() const { return _spawnModeNormal; }
    const std::vector<SpawnMode>& SpawnModePlaceable() const { return _spawnModePlaceable; }
    // The tutorial the board and the touch input share with the spawner.
    const std::shared_ptr<TutorialSystem>& GetTutorialSystem() const { return _tutorialSystem; }

    // The new tray, one entry per slot in slot order, null for an empty slot.
    engine::Event<const std::vector<engine::Handle<Puzzle>>&> OnPuzzleSpawned;
    // A whole board of width x width entries in cell-index order, null for an empty cell.
    engine::Event<const std::vector<engine::Handle<Block>>&, int> OnBlocksLoaded;

    // Empty rules mean three Random rules; any length other than three is refused and changes nothing.
    void SpawnPuzzles(::GameMode mode, std::span<const SpawnMode> rules);
    void SpawnNextTutorialStep(::GameMode mode);
    const std::vector<PuzzleTemplate>& GetPuzzleLibraryByGameMode(::GameMode mode) const;
    // For every template in library order, one pair per form that `condition` lists for it.
    using FormCondition = std::function<std::optional<std::vector<int>>(const PuzzleTemplate&)>;
    std::vector<PuzzleFormPair> GetPuzzleFormPairsWithCondition(::GameMode mode,
                                                                const FormCondition& condition) const;
    std::vector<PuzzleFormPair> GetAllPlaceableFormsPuzzles(::GameMode mode) const;
    std::vector<PuzzleFormPair> GetAllPlaceableButNeedRotate(::GameMode mode) const;

    // Handler of the game manager's level start; the board calls it too when the tutorial ends.
    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);
    void RestoreFromSave(::GameMode mode);
    void SpawnTutorialBoard(std::span<const Ornath::Data::SerializedChessBoardGrid> cells, int width);
    // Templates are named as in the mode's piece library; a missing or unknown one leaves its slot empty.
    void SpawnTutorialPuzzles(::GameMode mode, std::span<const std::optional<std::string>> templates);
    void ApplyRandomForm(Puzzle& piece);
    void InjectGoalBlock(std::span<const engine::Handle<Puzzle>> pieces);
    // The goal-block chance of a new tray by the level played.
    float GoalBlockChance(int levelId) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Puzzle& CreatePuzzle(const PuzzleTemplate& piece);
    Block& CreateBlock();
    const PuzzleConfigSO* ConfigOf(::GameMode mode) const;
    // Builds the current step's board and tray; false when the tutorial has no step left.
    bool TrySpawnTutorialStep(::GameMode mode, bool announce);
    Puzzle& CreatePuzzleInForm(const PuzzleFormPair& candidate);

    engine::Handle<GameManager> _gameManager;
};

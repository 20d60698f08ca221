#pragma once
// The tutorials of both modes, the current step of each and the step events. One instance is shared by
// the spawner (which builds a step's board and tray), the board and the touch input (which enforce and
// advance it) and the hand overlay. The step indexes live for the run: they start at the asset's values
// and the game never resets them. The level mode counts as always finished, so only the endless tutorial
// is played.
//
// Format (assets/config/TutorialSystem.json):
//   {"_currentLevelStepIndex": 0, "_currentSudokuStepIndex": 0,
//    "_levelTutorial": {"GameMode": "Level", "Steps": []},
//    "_sudokuTutorial": {"GameMode": "Sudoku", "Steps": [
//      {"ChessBoardWidth": 9,
//       "PreSpawnedGrids": [{"Position": [0, 4], "BlockType": "Normal", "CoverType": "None",
//                            "CoverLayer": 0}],
//       "PreSpawnedPuzzles": ["Bar3", null, null],
//       "SpecificPutDownPosition": [3, 4]}]}}
// Rows count from the bottom; pieces are named as in the mode's piece library. A step whose width the
// board cannot show, whose cells lie off the board or share a cell, or whose target lies off the board
// makes the whole asset unusable: a tutorial with a step missing would teach the wrong moves.
#include <memory>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/util/Result.h"
#include "gameplay/GameMode.h"
#include "gameplay/TutorialSO.h"

class TutorialSystem {
public:
    static constexpr const char* ResourcePath = "config/TutorialSystem";

    TutorialSystem() = default;
    TutorialSystem(const TutorialSystem&) = delete;
    TutorialSystem& operator=(const TutorialSystem&) = delete;

    TutorialSO _levelTutorial{::GameMode::Level, {}};
    TutorialSO _sudokuTutorial{::GameMode::Sudoku, {}};
    int _currentLevelStepIndex = 0;
    int _currentSudokuStepIndex = 0;

    engine::Event<::GameMode> StepStarted;
    engine::Event<::GameMode> StepCompleted;

    // The current step of the mode, or false (and no step) once every step is done.
    bool TryGetCurrentStep(::GameMode mode, const StepSO*& step) const;
    void AdvanceStep(::GameMode mode);
    bool IsComplete(::GameMode mode) const;
    void RaiseStepStarted(::GameMode mode) { StepStarted.Invoke(mode); }
    void RaiseStepCompleted(::GameMode mode) { StepCompleted.Invoke(mode); }

    static engine::Result<std::shared_ptr<TutorialSystem>> Load(std::string_view resourcePath = ResourcePath);
    static engine::Result<std::shared_ptr<TutorialSystem>> Parse(std::string_view text);

private:
    const TutorialSO* TutorialOf(::GameMode mode) const;
    const int* IndexOf(::GameMode mode) const;
};

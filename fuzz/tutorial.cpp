// The tutorial asset (config/TutorialSystem): the steps of both modes and the indexes they start at.
#include "gameplay/BoardGrid.h"
#include "gameplay/TutorialSystem.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = TutorialSystem::Parse(ornath::fuzz::AsText(data, size));
    if (!parsed) return 0;
    TutorialSystem& tutorial = *parsed.value();
    for (const GameMode mode : {GameMode::Sudoku, GameMode::Level}) {
        // Played to the end as the board does: every step it hands out lies on a board it can show.
        for (int guard = 0; guard < 64; ++guard) {
            const StepSO* step = nullptr;
            if (!tutorial.TryGetCurrentStep(mode, step)) break;
            FUZZ_CHECK(step != nullptr, "a current step that is null");
            const int width = step->ChessBoardWidth;
            FUZZ_CHECK(BoardGrid::IsSupportedWidth(width), "a step board the game cannot show");
            for (const auto& grid : step->PreSpawnedGrids) {
                FUZZ_CHECK(grid.Position.x >= 0 && grid.Position.y >= 0 && grid.Position.x < width &&
                               grid.Position.y < width,
                           "a step cell off its board");
            }
            const auto target = step->SpecificPutDownPosition;
            FUZZ_CHECK(target.x >= 0 && target.y >= 0 && target.x < width && target.y < width,
                       "a step target off its board");
            tutorial.AdvanceStep(mode);
        }
        (void)tutorial.IsComplete(mode);
    }
    return 0;
}

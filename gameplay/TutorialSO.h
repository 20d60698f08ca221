#pragma once
// The tutorial of one game mode: its steps in play order.
#include <vector>

#include "gameplay/GameMode.h"
#include "gameplay/StepSO.h"

struct TutorialSO {
    ::GameMode GameMode = ::GameMode::Sudoku;
    std::vector<StepSO> Steps;
};

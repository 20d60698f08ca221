#pragma once
// Shared by the save, the board, the spawner, the tutorial and the screens.
#include <array>
#include <string_view>
#include <utility>

enum class GameMode { Sudoku = 0, Level = 1 };

inline constexpr std::array<std::pair<GameMode, std::string_view>, 2> kGameModeNames{{
    {GameMode::Sudoku, "Sudoku"},
    {GameMode::Level, "Level"},
}};

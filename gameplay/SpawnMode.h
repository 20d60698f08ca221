#pragma once
// The rule of one tray slot: any piece, a piece that fits the board now, or a rotatable piece that fits in
// one of its forms but is dealt in a random form (so it may need turning first).
#include <array>
#include <string_view>
#include <utility>

enum class SpawnMode { Random = 0, Placeable = 1, PlaceableButNeedRotate = 2 };

inline constexpr std::array<std::pair<SpawnMode, std::string_view>, 3> kSpawnModeNames{{
    {SpawnMode::Random, "Random"},
    {SpawnMode::Placeable, "Placeable"},
    {SpawnMode::PlaceableButNeedRotate, "PlaceableButNeedRotate"},
}};

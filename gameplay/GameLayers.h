#pragma once
// The object layers the game's hit tests look at. The engine keeps a plain number per object; the names are
// the game's own table.
#include <string_view>

namespace GameLayers {

inline constexpr int Default = 0;
inline constexpr int Puzzle = 8;  // every object of a piece; the touch input picks pieces on this layer only

// -1 for a name the table does not hold.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "Puzzle") return Puzzle;
    return -1;
}

}  // namespace GameLayers

#pragma once
// A mode's piece library as configuration data (assets/config/PuzzleLibrary_<Mode>.json). A piece's id is
// its index here and saved trays store that id, so entries are only ever appended, never reordered.
//
// Format: {"pieces": [{"name": "L", "forms": [[[0,0],[0,1],[0,2],[1,0]], ...]}, ...]}: each form lists
// one [x, y] cell offset per block, in block order, and holds the origin block at [0, 0]. A form's centre
// is the middle of its bounding box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "gameplay/GameMode.h"
#include "gameplay/PuzzleShape.h"

class PuzzleLibrary {
public:
    PuzzleLibrary() = default;
    explicit PuzzleLibrary(std::vector<PuzzleShape> shapes) : _shapes(std::move(shapes)) {}

    // "config/PuzzleLibrary_Sudoku" or "config/PuzzleLibrary_Level".
    static std::string ResourcePathFor(GameMode mode);
    static engine::Result<PuzzleLibrary> Load(GameMode mode);
    static engine::Result<PuzzleLibrary> LoadResource(std::string_view resourcePath);
    // The whole library is refused when any entry is malformed, since skipping one would shift the ids
    // of every later piece.
    static engine::Result<PuzzleLibrary> Parse(std::string_view text);

    int Size() const { return static_cast<int>(_shapes.size()); }
    const std::vector<PuzzleShape>& Shapes() const { return _shapes; }
    const PuzzleShape* Find(int id) const {
        return id >= 0 && id < Size() ? &_shapes[static_cast<size_t>(id)] : nullptr;
    }

private:
    std::vector<PuzzleShape> _shapes;
};

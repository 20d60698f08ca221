#pragma once
// A mode's piece library as the spawner holds it: the piece templates in library order, each with its id
// (its index, which saved trays store). Loaded from the same resource as the save's check of saved trays,
// so both agree on every id.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "gameplay/GameMode.h"
#include "gameplay/PuzzleShape.h"

struct PuzzleTemplate {
    PuzzleShape Shape;
    int Id = -1;
};

// A template with a weight; carried with the library, not used by spawning.
struct PuzzleItem {
    int TemplateId = -1;
    float Weight = 0;
};

class PuzzleConfigSO {
public:
    PuzzleConfigSO() = default;
    explicit PuzzleConfigSO(std::vector<PuzzleShape> shapes);

    static engine::Result<PuzzleConfigSO> Load(GameMode mode);

    const std::vector<PuzzleTemplate>& PuzzleLibrary() const { return _puzzleLibrary; }
    int Size() const { return static_cast<int>(_puzzleLibrary.size()); }
    const PuzzleTemplate* Find(int id) const;
    const PuzzleTemplate* FindByName(std::string_view name) const;
    // Each template's id becomes its index in the library.
    void AssignIds();

    std::vector<PuzzleItem> _puzzleItems;

private:
    std::vector<PuzzleTemplate> _puzzleLibrary;
};

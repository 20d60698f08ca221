/*
 * Wraps the shapes of a piece library in templates that can be found by id or by name. Load
 * numbers the templates before returning them, while the constructor leaves each id at -1 until
 * AssignIds runs.
 */
#include "gameplay/PuzzleConfigSO.h"

#include "gameplay/PuzzleLibrary.h"

PuzzleConfigSO::PuzzleConfigSO(std::vector<PuzzleShape> shapes) {
    _puzzleLibrary.reserve(shapes.size());
    for (PuzzleShape& shape : shapes) _puzzleLibrary.push_back({std::move(shape), -1});
}

engine::Result<PuzzleConfigSO> PuzzleConfigSO::Load(GameMode mode) {
    engine::Result<::PuzzleLibrary> library = ::PuzzleLibrary::Load(mode);
    if (!library) return engine::Result<PuzzleConfigSO>::Error(library.error());
    PuzzleConfigSO config(library.value().Shapes());
    config.AssignIds();
    return engine::Result<PuzzleConfigSO>::Ok(std::move(config));
}

const PuzzleTemplate* PuzzleConfigSO::Find(int id) const {
    return id >= 0 && id < Size() ? &_puzzleLibrary[static_cast<size_t>(id)] : nullptr;
}

const PuzzleTemplate* PuzzleConfigSO::FindByName(std::string_view name) const {
    // Names need not be unique: the first match in library order wins, so a later piece of the
    // same name is reached by id only.
    for (const PuzzleTemplate& t : _puzzleLibrary) {
        if (t.Shape.Name == name) return &t;
    }
    return nullptr;
}

void PuzzleConfigSO::AssignIds() {
    for (size_t i = 0; i < _puzzleLibrary.size(); ++i) _puzzleLibrary[i].Id = static_cast<int>(i);
}

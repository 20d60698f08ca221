#pragma once
// A button that turns one piece to its next form.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "gameplay/Puzzle.h"

class Rotater : public engine::Behaviour {
public:
    void SetPuzzle(Puzzle* puzzle) { _puzzle = puzzle; }
    void OnRotateClick() {
        if (Puzzle* p = _puzzle.Get()) p->Rotate();
    }

private:
    engine::Handle<Puzzle> _puzzle;
};

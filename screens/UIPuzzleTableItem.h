#pragma once
// One slot of the piece tray: the piece parked in it (a handle, so a destroyed piece simply reads as none)
// and its rotate hint, a spinning icon shown while the rotate mode is on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "gameplay/Puzzle.h"

class UIPuzzleTableItem : public engine::Behaviour {
public:
    static constexpr float RotateIconTurnSeconds = 4;

    // Editor value.
    engine::Handle<engine::GameObject> _rotateIcon;

    ::Puzzle* Puzzle() const { return _puzzle.Get(); }
    void Puzzle(::Puzzle* piece) { _puzzle = piece; }
    const engine::Handle<::Puzzle>& PuzzleHandle() const { return _puzzle; }

    // Switches the icon on and spins it a full turn every 4 s, forever.
    void ShowRotateIcon();
    // Stops the spin, sets the icon back to 1 degree and switches it off.
    void HideRotateIcon();

    void Start() override;

private:
    engine::Handle<::Puzzle> _puzzle;
};

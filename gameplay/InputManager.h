#pragma once
// Turns the pointer into the player's moves: a press picks a tray piece, a drag carries it 200 units above
// the finger while the board shows the drop shadow and the clear preview at each new cell, and the release
// drops it on the board or sends it back to its slot. It also runs the rotate booster's mode, in which a tap
// on a tray piece turns it and placing a turned piece pays for the turn.
//
// Mouse and touch are one primary pointer, read only through the "TouchMove" action, so the press, the
// moves and the release all see the same position whatever device drives it.
//
// Two switches decide whether the "Gameplay" actions run, and both must be on:
// - the game's switch (EnableGameplayInput / DisableGameplayInput, driven by the game manager's events:
//   level start, pause, menus, the store, the end of a level);
// - the board's hold (HoldGameplayInput / ReleaseGameplayInput), taken while a magnet lightning is waited
//   for. Releasing the hold never turns on input that the game switched off.
//
// A lifted piece always ends placed or back in its slot: a drop the board refuses, and any switch-off in
// the middle of a drag (either switch, or the manager being disabled), return it and clear the preview.
// No piece is lifted while the board is still settling the previous placement.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/input/InputAction.h"
#include "foundation/Singleton.h"
#include "gameplay/GameInput.h"
#include "gameplay/GameMode.h"
#include "gameplay/Vector2Int.h"

class Puzzle;
class TutorialSystem;

enum class TouchMode { Tap = 0, Drag = 1 };

class InputManager : public Singleton<InputManager> {
public:
    static constexpr float DragOffsetY = 200;
    static constexpr float DragThreshold = 15;
    static constexpr int RotateCoinPrice = 50;

    // Editor values. The move root has the board's origin and scale; the container follows the finger.
    struct Roots {
        engine::Handle<engine::GameObject> _moveRoot;
        engine::Handle<engine::GameObject> _moveContainer;
    };
    void SetRoots(const Roots& roots) { _roots = roots; }
    const Roots& GetRoots() const { return _roots; }
    // Without one the manager uses the tutorial the spawner shares.
    void SetTutorialSystem(std::shared_ptr<TutorialSystem> tutorial) {
        _tutorialSystem = std::move(tutorial);
    }

    // The game's switch.
    void EnableGameplayInput();
    void DisableGameplayInput();
    // The board's hold; holds nest, and input runs again only when every hold is released and the game's
    // switch is on.
    void HoldGameplayInput();
    void ReleaseGameplayInput();
    bool IsGameplayInputOn() const { return _gameplayInputOn; }
    int InputHolds() const { return _inputHolds; }
    // Whether the "Gameplay" actions run now.
    bool IsGameplayMapEnabled() const;

    // The rotate booster button.
    void OnRotateClick();
    bool IsRotateMode() const { return _isRotateMode; }
    engine::Event<> OnRotateModeEnter;
    engine::Event<> OnRotateModeExit;

    Puzzle* SelectedPuzzle() const { return _selectedPuzzle.Get(); }
    bool IsDragging() const { return _isLifted && _selectedPuzzle; }
    ::TouchMode TouchMode() const { return _touchMode; }
    Vector2Int LastGridPosition() const { return _lastGridPosition; }
    GameInput& Input() { return *_gameInput; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnTouchPressed(const engine::InputAction::CallbackContext& context);
    void OnTouchMoved(const engine::InputAction::CallbackContext& context);
    void OnTouchReleased(const engine::InputAction::CallbackContext& context);

    void ApplyMapState();
    // Ends a touch in progress without a drop: a lifted piece goes back to its slot, previews hide.
    void CancelTouch();
    void Lift(Puzzle& piece, engine::Vector2 localPoint);
    void ReturnPiece(Puzzle& piece);
    void DropOrReturn(Puzzle& piece, engine::Vector2 screenPoint);
    void PayForRotation();
    void ExitRotateModeSilently() { _isRotateMode = false; }

    engine::Vector2 PointerPosition() const;
    engine::Vector2 ScreenToLocal(engine::Vector2 screenPoint) const;
    engine::Vector2 QueryPoint(const Puzzle& piece, engine::Vector2 localPoint) const;
    void PutContainerAt(engine::Vector2 localPoint);
    Puzzle* RaycastPuzzle(engine::Vector2 screenPoint) const;
    TutorialSystem* Tutorial() const;
    GameMode CurrentMode() const;
    // While the mode's tutorial runs: its step started (the hint hand shows) or completed (it hides).
    void ShowTutorialHand(bool show);

    Roots _roots;
    std::shared_ptr<TutorialSystem> _tutorialSystem;
    std::unique_ptr<GameInput> _gameInput;

    engine::Handle<Puzzle> _selectedPuzzle;
    bool _isLifted = false;
    ::TouchMode _touchMode = ::TouchMode::Tap;
    bool _isRotateMode = false;
    engine::Vector2 _pressPosition;
    Vector2Int _lastGridPosition{-1, -1};
    int _puzzleLayer;
    std::vector<int> _indexes;  // reused by every drag step

    bool _gameplayInputOn = false;
    int _inputHolds = 0;
};

/*
 * Turns touches into lifting, placing and rotating pieces. A press selects the piece under the
 * finger and lifts it; in rotate mode the lift waits until the finger has moved far enough. Moves
 * shift a shared container and refresh the board previews, and the release places the piece, sends
 * it home or, after a tap in rotate mode, turns it. The selected piece, the lifted flag, the touch
 * mode and the last cell describe one touch and are cleared together when it is cancelled. The
 * input map is on only while the game's switch is on and no hold is open.
 */
#include "gameplay/InputManager.h"

#include "data/SaveManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameLayers.h"
#include "gameplay/GameManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/SpawnManager.h"
#include "gameplay/TutorialSystem.h"

using CallbackContext = engine::InputAction::CallbackContext;

void InputManager::Awake() {
    _puzzleLayer = GameLayers::Puzzle;
    // Has to exist before OnEnable, which subscribes to its actions without a null check.
    _gameInput = std::make_unique<GameInput>();
}

void InputManager::OnEnable() {
    GameManager& game = GameManager::Instance();
    game.OnEnableGameplayInput.Add(this, &InputManager::EnableGameplayInput);
    game.OnDisableGameplayInput.Add(this, &InputManager::DisableGameplayInput);
    _gameInput->Touch().performed.Add(this, &InputManager::OnTouchPressed);
    _gameInput->TouchMove().performed.Add(this, &InputManager::OnTouchMoved);
    _gameInput->Touch().canceled.Add(this, &InputManager::OnTouchReleased);
}

void InputManager::Start() {
    const int layer = GameLayers::NameToLayer("Puzzle");
    // A negative result means the name was not found, and the constant from Awake stays in use.
    if (layer >= 0) _puzzleLayer = layer;
}

void InputManager::OnDisable() {
    // Unsubscribed, the release would never arrive: end the touch here.
    CancelTouch();
    // Stored can give null; there is then no manager to unsubscribe from.
    if (GameManager* game = GameManager::Stored()) {
        game->OnEnableGameplayInput.Remove(this, &InputManager::EnableGameplayInput);
        game->OnDisableGameplayInput.Remove(this, &InputManager::DisableGameplayInput);
    }
    _gameInput->Touch().performed.Remove(this, &InputManager::OnTouchPressed);
    _gameInput->TouchMove().performed.Remove(this, &InputManager::OnTouchMoved);
    _gameInput->Touch().canceled.Remove(this, &InputManager::OnTouchReleased);
}

// ---- Switches ----------------------------------------------------------------------------------------

void InputManager::EnableGameplayInput() {
    _gameplayInputOn = true;
    ApplyMapState();
}

void InputManager::DisableGameplayInput() {
    _gameplayInputOn = false;
    ApplyMapState();
}

// Holds are counted, so two holds need two releases. They are separate from the game's own switch:
// enabling input during a hold takes effect at the last release.
void InputManager::HoldGameplayInput() {
    ++_inputHolds;
    ApplyMapState();
}

void InputManager::ReleaseGameplayInput() {
    // Going past zero would leave a count that no longer equals 0, and the map would stay off.
    if (_inputHolds == 0) {
        engine::Log::Warning("Input hold released more often than taken; ignored");
        return;
    }
    --_inputHolds;
    ApplyMapState();
}

bool InputManager::IsGameplayMapEnabled() const {
    return _gameInput && _gameInput->enabled();
}

void InputManager::ApplyMapState() {
    if (!_gameInput) return;
    const bool wanted = _gameplayInputOn && _inputHolds == 0;
    // Without a change nothing happens, so a second hold neither cancels a touch nor disables the
    // map again.
    if (wanted == _gameInput->enabled()) return;
    if (wanted) {
        _gameInput->Enable();
    } else {
        // Switching the map off cancels the press, which would run the release and drop the piece; the
        // touch is ended here first so the piece goes back instead.
        CancelTouch();
        _gameInput->Disable();
    }
}

// Ends a touch without placing or rotating anything. The selection is empty afterwards, so a
// release that still arrives finds no piece to drop.
void InputManager::CancelTouch() {
    Puzzle* piece = _selectedPuzzle.Get();
    // The press hid the tutorial's hand; it shows again as on a release.
    if (piece) ShowTutorialHand(true);
    if (piece && _isLifted) ReturnPiece(*piece);
    // The lifted flag is tested as well because the piece may have been destroyed in mid-drag, and
    // its previews still have to go.
    if (piece || _isLifted) {
        if (ChessBoard* board = ChessBoard::Stored()) {
            board->HideReadyToCleanupEffect();
            board->HideReadyToPlaceShadow();
        }
    }
    _selectedPuzzle.Reset();
    _isLifted = false;
    _lastGridPosition = {-1, -1};
    _touchMode = ::TouchMode::Tap;
}

// ---- Touches -----------------------------------------------------------------------------------------

void InputManager::OnTouchPressed(const CallbackContext& /*context*/) {
    const engine::Vector2 screen = PointerPosition();
    _pressPosition = screen;
    // One placement at a time: the previous one still settling would otherwise share its preview sets.
    if (ChessBoard::Instance().IsSettling()) return;
    Puzzle* piece = RaycastPuzzle(screen);
    if (!piece) return;
    _selectedPuzzle = piece;
    _isLifted = false;
    ShowTutorialHand(false);
    // In rotate mode the press just selects. OnTouchMoved does the lifting once the touch has
    // become a drag.
    if (!piece->IsValid() || _isRotateMode) return;
    Lift(*piece, ScreenToLocal(screen));
    AudioManager::Instance().PlaySound(SoundId::PickupPuzzle);
}

// Puts the piece under the move container, so later moves need only shift the container. The
// offset given to the pickup animation is the one QueryPoint adds, so the two must stay equal for
// the board to be asked about the place where the piece is seen.
void InputManager::Lift(Puzzle& piece, engine::Vector2 localPoint) {
    if (engine::GameObject* container = _roots._moveContainer.Get()) piece.GetFromAnchorToRoot(*container);
    PutContainerAt(localPoint);
    piece.PlayPickupAnimation({0, DragOffsetY});
    _isLifted = true;
}

void InputManager::OnTouchMoved(const CallbackContext& context) {
    Puzzle* piece = _selectedPuzzle.Get();
    if (!piece || !piece->IsValid()) return;
    const engine::Vector2 screen = context.ReadValue<engine::Vector2>();
    const engine::Vector2 p = ScreenToLocal(screen);
    if (_isRotateMode && _touchMode == ::TouchMode::Tap) {
        // A distance of exactly DragThreshold is still a tap. Once the mode is Drag, moving back
        // to the start does not undo it, so the release drops the piece instead of rotating it.
        if (engine::Vector2::Distance(_pressPosition, screen) <= DragThreshold) return;
        _touchMode = ::TouchMode::Drag;
        Lift(*piece, p);
    }
    if (!_isLifted) return;
    PutContainerAt(p);

    ChessBoard& board = ChessBoard::Instance();
    const engine::Vector2 q = QueryPoint(*piece, p);
    Vector2Int cell;
    if (board.LocalToGridPosition(q, cell)) {
        // The previews depend on the cell, so they are worked out again only when it changes.
        if (cell == _lastGridPosition) return;
        board.HideReadyToCleanupEffect();
        _lastGridPosition = cell;
        // The indexes passed through this check feed both the cleanup preview and the shadow, so
        // it has to run before them.
        if (board.CheckPuzzleCanPlaceOnBoard(*piece, q, _indexes)) {
            board.CheckReadyToCleanup(_indexes, piece->Blocks());
            board.HideReadyToPlaceShadow();
            board.ShowReadyToPlaceShadow(_indexes);
        } else {
            board.HideReadyToPlaceShadow();
        }
    } else {
        // Forgetting the cell makes the previews appear again when the finger comes back to the
        // same one.
        _lastGridPosition = {-1, -1};
        board.HideReadyToCleanupEffect();
        board.HideReadyToPlaceShadow();
    }
}

void InputManager::OnTouchReleased(const CallbackContext& /*context*/) {
    if (Puzzle* piece = _selectedPuzzle.Get()) {
        const engine::Vector2 screen = PointerPosition();
        if (_isRotateMode && _touchMode == ::TouchMode::Tap) {
            // Sliding off the piece before letting go cancels the rotation.
            if (RaycastPuzzle(screen) == piece) piece->Rotate();
        } else if (_isLifted) {
            DropOrReturn(*piece, screen);
        }
        _selectedPuzzle.Reset();
        _lastGridPosition = {-1, -1};
        ChessBoard::Instance().HideReadyToPlaceShadow();
    }
    // Cleared outside the branch, so the flags are also reset when the piece was destroyed during
    // the touch or none was selected.
    _isLifted = false;
    _touchMode = ::TouchMode::Tap;
}

// Tries to place the piece at the release point. An invalid piece, a spot that does not fit and a
// refusal by the board all end in the return at the bottom.
void InputManager::DropOrReturn(Puzzle& piece, engine::Vector2 screenPoint) {
    ChessBoard& board = ChessBoard::Instance();
    if (piece.IsValid()) {
        ShowTutorialHand(true);
        const engine::Vector2 p = ScreenToLocal(screenPoint);
        piece.transform().SetLocalScale(1.f);
        const engine::Vector2 q = QueryPoint(piece, p);
        if (board.CheckPuzzleCanPlaceOnBoard(piece, q)) {
            // Read before placement, so that the payment does not depend on the piece once the
            // board has taken it.
            const bool wasRotated = piece.IsRotated();
            piece.ResetBlocksScale();
            engine::GameObject* holder = piece.gameObject().parent();
            // Takes the piece out of the drag container, so that the container's next move no
            // longer carries it along.
            if (engine::GameObject* moveRoot = _roots._moveRoot.Get())
                piece.gameObject().SetParent(moveRoot, true);
            if (board.PlacePuzzleOnBoard(piece, q)) {
                // Rotate mode ends and the rotation is paid for only after a successful placement;
                // a rotated piece that goes home costs nothing here.
                if (_isRotateMode) ExitRotateModeSilently();
                if (wasRotated) PayForRotation();
                return;
            }
            // Refused after all: back where it was, then home like any other miss.
            if (holder) piece.gameObject().SetParent(holder, true);
        }
    }
    ReturnPiece(piece);
    board.HideReadyToCleanupEffect();
}

void InputManager::ReturnPiece(Puzzle& piece) {
    piece.ReturnToAnchor();
    piece.PlayPutDownAnimation();
}

// Spends one stored rotation if there is one, otherwise coins. The charge is per placed piece, not
// per turn: with 3 stored, a piece turned twice and then placed leaves 2.
void InputManager::PayForRotation() {
    SaveManager& save = SaveManager::Instance();
    if (save.Save().RotateCount().Value() >= 1) {
        save.UseReward(RewardType::Rotate, 1);
    } else {
        save.UseCoin(RotateCoinPrice);
    }
}

// ---- Rotate mode -------------------------------------------------------------------------------------

void InputManager::OnRotateClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    SaveManager& save = SaveManager::Instance();
    // Only checks that a rotation could be paid for, by a stored one or by coins. Nothing is spent
    // until a rotated piece is placed.
    if (save.Save().RotateCount().Value() <= 0 && !save.CheckEnoughCoinToUse(RotateCoinPrice)) {
        GameManager::Instance().CallStoreMenu();
        return;
    }
    _isRotateMode = !_isRotateMode;
    if (_isRotateMode) {
        OnRotateModeEnter.Invoke();
    } else {
        OnRotateModeExit.Invoke();
    }
}

// ---- Helpers -----------------------------------------------------------------------------------------

engine::Vector2 InputManager::PointerPosition() const {
    // Press and release take their position from the move action too, as their own contexts are
    // not read.
    return _gameInput->TouchMove().ReadValue<engine::Vector2>();
}

engine::Vector2 InputManager::ScreenToLocal(engine::Vector2 screenPoint) const {
    if (const engine::GameObject* root = _roots._moveRoot.Get()) {
        return root->transform().InverseTransformPoint(screenPoint);
    }
    // Without a root, local and screen points are the same; PutContainerAt makes the same
    // assumption on the way back.
    return screenPoint;
}

// Turns the finger point into the point the board is asked about. If DragOffsetY were 80, a finger
// at (100, 50) and a move centre of (10, 0) would give (90, 130). Preview and drop both use it, so
// the shadow matches the cells tried on release.
engine::Vector2 InputManager::QueryPoint(const Puzzle& piece, engine::Vector2 localPoint) const {
    return localPoint + engine::Vector2{0, DragOffsetY} - piece.MoveCenter();
}

void InputManager::PutContainerAt(engine::Vector2 localPoint) {
    engine::GameObject* container = _roots._moveContainer.Get();
    if (!container) return;
    const engine::GameObject* root = _roots._moveRoot.Get();
    const engine::Vector2 world = root ? root->transform().TransformPoint(localPoint) : localPoint;
    // Keeps the container's depth; only x and y follow the finger.
    const engine::Vector3 now = container->transform().Position();
    container->transform().SetPosition({world.x, world.y, now.z});
}

Puzzle* InputManager::RaycastPuzzle(engine::Vector2 screenPoint) const {
    // Pieces are found on their own layer, but a canvas drawn above theirs (an advertisement, a popup, the
    // no-network view) covers them: the finger lands on that overlay, not on the piece beneath.
    const std::vector<engine::RaycastResult> hits = engine::UIRaycaster::RaycastAll(scene(), screenPoint);
    for (const engine::RaycastResult& hit : hits) {
        const engine::GameObject* go = hit.gameObject.Get();
        if (!go || go->layer != _puzzleLayer) continue;
        // The hit may be a child of the piece, so the search goes up through the parents.
        Puzzle* piece = go->GetComponentInParent<Puzzle>();
        if (!piece) continue;
        for (const engine::RaycastResult& above : hits) {
            // Only hits listed ahead of this one are compared. One of them with an equal canvas
            // order does not cover the piece; a higher order ends the whole search.
            if (&above == &hit) break;
            if (above.canvasOrder > hit.canvasOrder) return nullptr;
        }
        return piece;
    }
    return nullptr;
}

// A directly assigned tutorial wins over the spawner's; the result may be null.
TutorialSystem* InputManager::Tutorial() const {
    if (_tutorialSystem) return _tutorialSystem.get();
    return SpawnManager::Instance().GetTutorialSystem().get();
}

GameMode InputManager::CurrentMode() const {
    return GameManager::Instance().GameMode();
}

// Works the hand through the tutorial's step events: showing raises step started, hiding raises
// step completed. Once the tutorial for the current mode is finished, neither is raised.
void InputManager::ShowTutorialHand(bool show) {
    const GameMode mode = CurrentMode();
    if (SaveManager::Instance().IsTutorialFinished(mode)) return;
    TutorialSystem* tutorial = Tutorial();
    if (!tutorial) return;
    if (show) {
        tutorial->RaiseStepStarted(mode);
    } else {
        tutorial->RaiseStepCompleted(mode);
    }
}

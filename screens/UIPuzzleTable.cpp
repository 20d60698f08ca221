/*
 * Runs the piece tray from events: a spawned batch is parked, tested against the board, saved and
 * slid in, and a placed piece is removed, after which the rest are tested and saved again.
 * _puzzles lists the live pieces without gaps for the fit test, while the slots keep each piece's
 * position for the save. Placing the last piece asks the spawner for a new batch, which comes back
 * through OnPuzzleSpawned. The refresh booster takes the same path after clearing the tray.
 */
#include "screens/UIPuzzleTable.h"

#include "data/SaveManager.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/WaitToDoSomething.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameRandom.h"
#include "gameplay/InputManager.h"
#include "gameplay/SpawnManager.h"
#include "services/PlayManStore.h"

void UIPuzzleTable::Awake() {
    // Out of view to the right by its own width until the first batch slides it in.
    if (engine::GameObject* panel = _puzzlePanel.Get()) {
        // A panel 800 wide starts at x = 800. This has to happen before OnEnable, which records
        // the position as the start of the slide.
        const engine::RectTransform* rect = panel->rectTransform();
        const float width = rect ? rect->Size().x : 0;
        panel->transform().SetLocalPosition({width, 0, 0});
    }
}

void UIPuzzleTable::OnEnable() {
    // Records wherever the panel stands at this moment; ResetPanelPosition and ClearTable return
    // it there.
    if (engine::GameObject* panel = _puzzlePanel.Get())
        _panelStartPosition = panel->transform().LocalPosition();
    SpawnManager::Instance().OnPuzzleSpawned.Add(this, &UIPuzzleTable::OnPuzzleSpawned);
    ChessBoard::Instance().OnPuzzlePlaced.Add(this, &UIPuzzleTable::OnPuzzlePlaced);
    InputManager& input = InputManager::Instance();
    input.OnRotateModeEnter.Add(this, &UIPuzzleTable::OnRotateModeEnter);
    input.OnRotateModeExit.Add(this, &UIPuzzleTable::OnRotateModeExit);
    GameManager::Instance().OnLevelExit.Add(this, &UIPuzzleTable::OnLevelExit);
}

void UIPuzzleTable::OnDisable() {
    // Each manager is looked up through Stored and tested for null, so one that is already gone
    // during shutdown is skipped.
    if (SpawnManager* spawner = SpawnManager::Stored())
        spawner->OnPuzzleSpawned.Remove(this, &UIPuzzleTable::OnPuzzleSpawned);
    if (ChessBoard* board = ChessBoard::Stored())
        board->OnPuzzlePlaced.Remove(this, &UIPuzzleTable::OnPuzzlePlaced);
    if (InputManager* input = InputManager::Stored()) {
        input->OnRotateModeEnter.Remove(this, &UIPuzzleTable::OnRotateModeEnter);
        input->OnRotateModeExit.Remove(this, &UIPuzzleTable::OnRotateModeExit);
    }
    if (GameManager* game = GameManager::Stored())
        game->OnLevelExit.Remove(this, &UIPuzzleTable::OnLevelExit);
}

GameMode UIPuzzleTable::CurrentMode() const {
    return GameManager::Instance().GameMode();
}

void UIPuzzleTable::DestroyPiece(const engine::Handle<Puzzle>& piece) {
    if (Puzzle* p = piece.Get()) scene().Destroy(&p->gameObject());
}

// ---- Filling -----------------------------------------------------------------------------------------

void UIPuzzleTable::OnPuzzleSpawned(const std::vector<engine::Handle<Puzzle>>& pieces) {
    // Leftovers of the previous batch go first, so the tray never mixes two batches.
    for (const auto& piece : _puzzles) DestroyPiece(piece);
    _puzzles.clear();

    const size_t slots = _tableItems.size();
    if (pieces.size() > slots) {
        engine::Log::Warning("A batch of {} pieces for {} tray slots; the extra pieces are dropped",
                             pieces.size(), slots);
    }
    // Keeps an entry even for an empty place, unlike _puzzles: a batch of piece, none, piece gives
    // three entries here and two there, so the save keeps the slot order.
    std::vector<engine::Handle<Puzzle>> parked;
    parked.reserve(slots);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Puzzle* piece = pieces[i].Get();
        UIPuzzleTableItem* slot = i < slots ? _tableItems[i].Get() : nullptr;
        if (!slot) {
            // No slot to park in (past the list, or a slot that is gone): the piece could never come back
            // from a drag, so it does not stay.
            if (piece) scene().Destroy(&piece->gameObject());
            if (i < slots) parked.emplace_back();
            continue;
        }
        // A null piece is stored too, which empties the slot of its former occupant.
        slot->Puzzle(piece);
        parked.emplace_back(piece);
        if (!piece) continue;
        _puzzles.emplace_back(piece);
        piece->gameObject().SetParent(&slot->gameObject(), false);
        piece->transform().SetLocalScale(SlotScale);
        const engine::Vector2 center = piece->MoveCenter();
        // Brings the piece's centre onto the slot's origin. The offset is scaled because the piece
        // is: a centre at (40, 20) at half size needs a shift of (-20, -10).
        piece->transform().SetLocalPosition({-SlotScale * center.x, -SlotScale * center.y, 0});
        piece->SourceAnchor(&slot->gameObject());
    }

    CheckPlaceablePuzzles();
    SaveManager::Instance().SaveRemainingPuzzleOnTable(parked, CurrentMode());
    // Stops a slide still under way and moves the panel back to its start, so every batch enters
    // from the same place.
    ResetPanelPosition();
    SlideInPanel();
}

void UIPuzzleTable::ResetPanelPosition() {
    engine::GameObject* panel = _puzzlePanel.Get();
    if (!panel) return;
    engine::DOKill(panel->transform());
    panel->transform().SetLocalPosition(_panelStartPosition);
}

void UIPuzzleTable::SlideInPanel() {
    engine::GameObject* panel = _puzzlePanel.Get();
    if (!panel) return;
    engine::DOKill(panel->transform());
    engine::DOLocalMove(panel->transform(), {1, 1, 1}, SlideInSeconds);
    const engine::Handle<UIPuzzleTable> self(this);
    // The 0.6 s wait outlasts the 0.5 s slide, so the reward check comes after the panel has
    // arrived. The handle covers a tray destroyed during the wait.
    Orvo::UI::WaitToDoSomething::Instance().WaitForTimeToDo(PushRewardCheckDelay, [self] {
        if (UIPuzzleTable* table = self.Get()) table->CheckPushRewardTrigger();
    });
}

// ---- Placement ---------------------------------------------------------------------------------------

void UIPuzzleTable::OnPuzzlePlaced(Puzzle& piece) {
    const engine::Handle<Puzzle> placed(&piece);
    // Dead handles go along with the placed piece; one left behind would make the tray look
    // occupied and hold back the refill.
    std::erase_if(_puzzles, [&](const engine::Handle<Puzzle>& p) { return p == placed || !p; });
    for (const auto& item : _tableItems) {
        UIPuzzleTableItem* slot = item.Get();
        if (slot && slot->PuzzleHandle() == placed) {
            // The slot is emptied before SlotPieces reads it below, so the placed piece is not
            // saved as still on the tray.
            slot->Puzzle(nullptr);
            break;
        }
    }
    scene().Destroy(&piece.gameObject());

    if (_puzzles.empty()) {
        ::Save& save = SaveManager::Instance().Save();
        SpawnManager& spawner = SpawnManager::Instance();
        // The count is raised after the choice, so values 0 to 5 give six early refills. It lives
        // in the save, not in the tray, and a level exit here does not reset it.
        const auto& rules =
            save.SpawnCount < EarlyRefills ? spawner.SpawnModeEarly() : spawner.SpawnModeNormal();
        spawner.SpawnPuzzles(CurrentMode(), rules);
        ++save.SpawnCount;
        AudioManager::Instance().PlaySound(SoundId::TableRefresh);
    } else {
        for (const auto& p : _puzzles) {
            // Pieces left turned are sent back to their original form ahead of the fit test below,
            // which would otherwise judge them as turned.
            if (Puzzle* remaining = p.Get(); remaining && remaining->IsRotated())
                remaining->RotateToOriginForm();
        }
    }

    // Read before the fit test, which may end the game; the save at the end writes this list.
    const std::vector<engine::Handle<Puzzle>> slots = SlotPieces();
    CheckPlaceablePuzzles();
    // Called directly, so placing a piece also clears the rotate hints.
    OnRotateModeExit();
    SaveManager::Instance().SaveRemainingPuzzleOnTable(slots, CurrentMode());
}

std::vector<engine::Handle<Puzzle>> UIPuzzleTable::SlotPieces() const {
    std::vector<engine::Handle<Puzzle>> out;
    out.reserve(_tableItems.size());
    for (const auto& item : _tableItems) {
        const UIPuzzleTableItem* slot = item.Get();
        // An empty or missing slot still adds an empty handle: with the middle of three pieces
        // played, the result is piece, none, piece.
        out.push_back(slot ? slot->PuzzleHandle() : engine::Handle<Puzzle>());
    }
    return out;
}

void UIPuzzleTable::CheckPlaceablePuzzles() {
    GameManager& game = GameManager::Instance();
    // Once the game is over the test must not run again, or it could report a second game over.
    if (game.GameState() == GameState::GameOver) return;
    std::erase_if(_puzzles, [](const engine::Handle<Puzzle>& p) { return !p; });
    // An empty tray is waiting for a refill; going on would count zero placeable pieces and end
    // the game.
    if (_puzzles.empty()) return;
    ChessBoard& board = ChessBoard::Instance();
    int placeable = 0;
    for (const auto& handle : _puzzles) {
        // Needs no null check, because the dead handles were erased above.
        Puzzle& piece = *handle.Get();
        if (board.CheckAnyValidGridToPlace(piece)) {
            piece.SetNormalState();
            ++placeable;
        } else {
            piece.SetNoPlaceState();
        }
    }
    // With three pieces on the tray, none fitting ends the game and exactly one fitting arms the
    // random reward. A single remaining piece that fits arms nothing, hence the size test.
    if (placeable == 0) {
        game.GameOver(false, GameOverType::Normal);
    } else if (placeable == 1 && _puzzles.size() >= 2) {
        board.MatchRandomReward(true);
    }
}

// ---- Push reward ---------------------------------------------------------------------------------------

UIPuzzleTable::PushRewardRule UIPuzzleTable::PushRewardRuleFor(int level) {
    // The first matching line wins, so each bound only has to name the top of its band: level 25
    // passes the first two and gets a chance of 0.3 after 8 fills.
    if (level <= 9) return {0.3f, 15};
    if (level <= 19) return {0.3f, 10};
    if (level <= 29) return {0.3f, 8};
    if (level <= 49) return {0.4f, 8};
    if (level <= 59) return {0.5f, 8};
    if (level <= 89) return {0.5f, 10};
    return {0.3f, 10};
}

void UIPuzzleTable::CheckPushRewardTrigger() {
    // Leaves before the counter as well, so fills are not counted while ads are removed.
    if (PlayManStore::Instance().IsAdRemoved()) return;
    // Drawn on every check, even when too few fills have passed, so each check uses up one value
    // of the game's random source.
    const float r = GameRandom::Current().Value();
    const PushRewardRule rule = PushRewardRuleFor(SaveManager::Instance().Save().LastPlayLevelId);
    // The counter is raised after this test and starts at 0, so a minimum of 15 is first met on
    // the 16th check of a level.
    if (r <= rule.chance && pushNewBlockTime >= rule.minimumFills)
        ChessBoard::Instance().MatchRandomReward(true);
    ++pushNewBlockTime;
}

// ---- Refresh booster -------------------------------------------------------------------------------------

void UIPuzzleTable::OnRefreshPuzzlesClick() {
    AudioManager::Instance().PlaySound(SoundId::ButtonClickOpen);
    SaveManager& save = SaveManager::Instance();
    // An owned booster is spent before coins. With neither a booster nor 60 coins the store opens
    // and the tray stays as it is.
    if (save.Save().RefreshCount().Value() > 0) {
        save.UseReward(RewardType::Refresh, 1);
    } else if (save.CheckEnoughCoinToUse(RefreshCoinPrice)) {
        save.UseCoin(RefreshCoinPrice);
    } else {
        GameManager::Instance().CallStoreMenu();
        return;
    }
    RefreshPuzzles();
}

void UIPuzzleTable::RefreshPuzzles() {
    // The old pieces are destroyed before the spawner is asked for a batch under its placeable
    // rules.
    ClearTable();
    SpawnManager::Instance().SpawnPuzzles(CurrentMode(), SpawnManager::Instance().SpawnModePlaceable());
}

void UIPuzzleTable::ClearTable() {
    // The slots are not touched: their handles read as empty once the pieces are destroyed.
    for (const auto& piece : _puzzles) DestroyPiece(piece);
    _puzzles.clear();
    if (engine::GameObject* panel = _puzzlePanel.Get())
        panel->transform().SetLocalPosition(_panelStartPosition);
}

// ---- Rotate mode and level exit ------------------------------------------------------------------------

void UIPuzzleTable::OnRotateModeEnter() {
    for (const auto& item : _tableItems) {
        UIPuzzleTableItem* slot = item.Get();
        if (!slot) continue;
        // Only slots holding a piece that can be rotated get the hint.
        if (const Puzzle* piece = slot->Puzzle(); piece && piece->IsRotatable()) slot->ShowRotateIcon();
    }
}

void UIPuzzleTable::OnRotateModeExit() {
    for (const auto& item : _tableItems) {
        UIPuzzleTableItem* slot = item.Get();
        if (!slot) continue;
        slot->HideRotateIcon();
        if (Puzzle* piece = slot->Puzzle()) piece->RotateToOriginForm();
    }
}

void UIPuzzleTable::OnLevelExit(bool /*isWin*/) {
    ClearTable();
    // The minimum number of fills applies per level, so the count starts over here.
    pushNewBlockTime = 0;
}

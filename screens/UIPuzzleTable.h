#pragma once
// The tray under the board: it parks each batch of spawned pieces in its slots at half size, slides in from
// the right, marks every piece as placeable or not, ends the game when no piece fits anywhere, refills once
// its last piece is placed, keeps the saved tray up to date, answers the refresh booster, shows the rotate
// hints while the rotate mode is on, and arms two of the board's random-reward triggers.
//
// Slots and pieces are held by handle: a piece destroyed elsewhere simply reads as an empty slot. A batch
// longer than the slot list cannot be parked; its extra pieces are destroyed (and not saved) rather than
// left floating with no slot to return to.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "gameplay/GameMode.h"
#include "gameplay/Puzzle.h"
#include "screens/UIPuzzleTableItem.h"

class UIPuzzleTable : public engine::Behaviour {
public:
    static constexpr float SlotScale = 0.5f;
    static constexpr float SlideInSeconds = 0.5f;
    static constexpr float PushRewardCheckDelay = 0.6f;
    static constexpr int EarlyRefills = 6;
    static constexpr int RefreshCoinPrice = 60;

    // Editor values: the panel that slides in and the slots, left to right.
    engine::Handle<engine::GameObject> _puzzlePanel;
    std::vector<engine::Handle<UIPuzzleTableItem>> _tableItems;

    // Tray fills that reached the push reward check since the level began.
    int pushNewBlockTime = 0;

    // The pieces on the tray in slot order, without gaps.
    const std::vector<engine::Handle<Puzzle>>& RemainingPuzzles() const { return _puzzles; }

    // Handlers.
    void OnPuzzleSpawned(const std::vector<engine::Handle<Puzzle>>& pieces);
    void OnPuzzlePlaced(Puzzle& piece);
    void OnRotateModeEnter();
    void OnRotateModeExit();
    void OnLevelExit(bool isWin);
    // The refresh booster button.
    void OnRefreshPuzzlesClick();

    // The chance and the minimum number of fills of the push reward by the level played last.
    struct PushRewardRule {
        float chance;
        int minimumFills;
    };
    static PushRewardRule PushRewardRuleFor(int lastPlayLevelId);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckPlaceablePuzzles();
    void ResetPanelPosition();
    void SlideInPanel();
    void CheckPushRewardTrigger();
    void RefreshPuzzles();
    void ClearTable();
    void DestroyPiece(const engine::Handle<Puzzle>& piece);
    std::vector<engine::Handle<Puzzle>> SlotPieces() const;
    GameMode CurrentMode() const;

    std::vector<engine::Handle<Puzzle>> _puzzles;
    engine::Vector3 _panelStartPosition;
};

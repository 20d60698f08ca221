#pragma once
// The new-record badge of the endless mode: the first time a game beats the best score, the badge grows at
// its spawn point, then flies to the best-score display while it shrinks and fades, and the cup shows up
// there. It flies once per game: later records of the same game do nothing once it has landed (a record
// beaten again while it still flies starts the flight over), and leaving the game resets it. Hidden and deaf
// in level mode.
//
// A flight started over leaves the earlier one running, so the reset stops every flight still in the air,
// not just the latest: an earlier flight landing after the reset would otherwise mark the next game's badge
// as flown and show the cup over the main menu.
#include <vector>

#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/GameMode.h"

class GameManager;

class UINewRecordEffect : public engine::Behaviour {
public:
    static constexpr float RestScale = 0.2f;
    static constexpr float GrowScale = 1.5f;
    static constexpr float GrowSeconds = 1.f;
    static constexpr float FlySeconds = 1.f;

    // Editor values.
    engine::Handle<engine::GameObject> _spawnRoot;
    engine::Handle<engine::GameObject> _targetRoot;
    engine::Handle<engine::Image> _newRecordImage;
    engine::Handle<engine::Image> _rewardCupImage;

    bool HasPlayed() const { return _hasPlayed; }

    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);
    void PlayNewRecordAnimation();
    void OnLevelExit(bool isWin);
    void ResetNewRecordAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeScoreEvents();
    void UnsubscribeScoreEvents();

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<SaveManager> _saveManager;
    engine::Sequence _recordSequence;
    std::vector<engine::Sequence> _earlierFlights;
    bool _hasPlayed = false;
};

#pragma once
// The level's goals above the board, one icon per goal. It shows up (empty) when a level starts, fills
// when the goal tip closes, flies a copy of every collected goal block into its icon (the icon counts down
// when the copy lands), shakes when a timer bomb goes off and drops its icons when the level is left. In the
// endless mode it stays hidden.
//
// During a flight the banner itself moves under the effect anchor, so the flying copy and the banner draw
// above the board; the first flight to land puts it back under its own parent. Flights overlap freely, each
// with its own copy and its own snapshot of the goal. A flight whose icon went away with the level (the level
// was left while it flew) just lands and vanishes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/GameMode.h"
#include "gameplay/Goal.h"
#include "screens/CameraViewport.h"
#include "screens/UIGoalIcon.h"

class GameManager;
class GoalSystem;

class UIGoalBanner : public engine::Behaviour {
public:
    using Goal = Ornath::Data::Goal;

    static constexpr float FlightGrowScale = 3.f;
    static constexpr float FlightGrowSeconds = 0.5f;
    static constexpr float FlightShrinkSeconds = 0.1f;
    static constexpr float FlightMoveSeconds = 1.f;
    static constexpr float FlightOvershoot = 3.f;

    // Editor values.
    engine::PrefabRegistry::Builder _goalIconTemplate;
    engine::Handle<engine::GameObject> _iconsContainer;
    engine::Handle<engine::GameObject> _goalEffectAnchor;
    engine::Handle<engine::GameObject> _originParent;

    const std::vector<engine::Handle<UIGoalIcon>>& Icons() const { return _icons; }

    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);
    void OnLevelExit(bool isWin);
    void ShowGoals();
    void OnTimerBombFail();
    void OnGoalUpdated(const Goal* goal, engine::GameObject* source);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeGoalUpdates();
    void UnsubscribeGoalUpdates();
    void ClearIcons();
    void ApplyGoals();
    void Fly(UIGoalIcon& icon, const Goal& snapshot, engine::GameObject& source);
    void SetVisible(bool visible);

    std::vector<engine::Handle<UIGoalIcon>> _icons;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<CameraViewport> _camera;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<GoalSystem> _goalSystem;
};

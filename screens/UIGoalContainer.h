#pragma once
// A plain list of the level's goals: filled as soon as the goals are loaded and updated in place on every
// collection, without flights, sounds or bursts. Hidden in the endless mode. It may stand beside the goal
// banner or replace it.
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/GameMode.h"
#include "gameplay/Goal.h"
#include "screens/UIGoalIcon.h"

class GameManager;
class GoalSystem;

class UIGoalContainer : public engine::Behaviour {
public:
    using Goal = Ornath::Data::Goal;

    // Editor values.
    engine::PrefabRegistry::Builder _goalIconTemplate;
    engine::Handle<engine::GameObject> _iconsContainer;

    const std::vector<engine::Handle<UIGoalIcon>>& Icons() const { return _icons; }

    void OnGoalLoaded(std::span<const Goal> goals);
    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);
    void OnGoalUpdated(const Goal* goal, engine::GameObject* source);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeGoalUpdates();
    void UnsubscribeGoalUpdates();
    void SetVisible(bool visible);

    std::vector<engine::Handle<UIGoalIcon>> _icons;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<GameManager> _gameManager;
    engine::Handle<GoalSystem> _goalSystem;
};

/*
 * Loading the goals rebuilds the icons, one per goal in the order of the span, and each later goal
 * update is written to the icon that FindIcon matches by kind and colour. The start of a level
 * then decides whether the list stays on show or is hidden and emptied. Both paths may subscribe
 * to goal updates, so the subscription checks for itself first.
 */
#include "screens/UIGoalContainer.h"

#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"
#include "gameplay/GoalSystem.h"

void UIGoalContainer::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIGoalContainer::Start() {
    SetVisible(false);
}

void UIGoalContainer::OnEnable() {
    _gameManager = &GameManager::Instance();
    _goalSystem = &GoalSystem::Instance();
    _goalSystem->OnGoalLoaded.Add(this, &UIGoalContainer::OnGoalLoaded);
    _gameManager->OnLevelStart.Add(this, &UIGoalContainer::OnLevelStart);
}

void UIGoalContainer::OnDisable() {
    if (GoalSystem* goals = _goalSystem.Get())
        goals->OnGoalLoaded.Remove(this, &UIGoalContainer::OnGoalLoaded);
    if (GameManager* game = _gameManager.Get())
        game->OnLevelStart.Remove(this, &UIGoalContainer::OnLevelStart);
}

void UIGoalContainer::SetVisible(bool visible) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, visible);
}

void UIGoalContainer::OnGoalLoaded(std::span<const Goal> goals) {
    SetVisible(true);
    SubscribeGoalUpdates();
    // Emptied first because FillIcons keeps what is already in the list and adds only the missing
    // number.
    UIGoalIcon::ClearIcons(_icons);
    UIGoalIcon::FillIcons(_icons, _goalIconTemplate, _iconsContainer.Get(), goals.size());
    for (size_t i = 0; i < goals.size() && i < _icons.size(); ++i) {
        if (UIGoalIcon* icon = _icons[i].Get()) icon->SetGoal(goals[i], false, false);
    }
}

// In level mode the icons are left alone, since OnGoalLoaded may already have filled them for this
// level. Any other mode hides the list, drops the icons and stops listening.
void UIGoalContainer::OnLevelStart(int /*levelId*/, ::GameMode mode, bool /*isNew*/) {
    if (mode == ::GameMode::Level) {
        SetVisible(true);
        SubscribeGoalUpdates();
        return;
    }
    SetVisible(false);
    UIGoalIcon::ClearIcons(_icons);
    UnsubscribeGoalUpdates();
}

void UIGoalContainer::OnGoalUpdated(const Goal* goal, engine::GameObject* /*source*/) {
    if (!goal) return;
    // No clone is needed: SetGoal works out the remaining count at once, and its delayed pop holds
    // that number, not the goal.
    if (UIGoalIcon* icon = UIGoalIcon::FindIcon(_icons, *goal)) icon->SetGoal(*goal, false, false);
}

void UIGoalContainer::SubscribeGoalUpdates() {
    GoalSystem* goals = _goalSystem.Get();
    if (goals && !goals->OnGoalUpdated.Contains(this, &UIGoalContainer::OnGoalUpdated)) {
        goals->OnGoalUpdated.Add(this, &UIGoalContainer::OnGoalUpdated);
    }
}

void UIGoalContainer::UnsubscribeGoalUpdates() {
    if (GoalSystem* goals = _goalSystem.Get())
        goals->OnGoalUpdated.Remove(this, &UIGoalContainer::OnGoalUpdated);
}

/*
 * Game manager events show, fill and empty the banner, while goal updates from the goal system
 * send block copies to its icons. ShowGoals builds the icons in the order of the current goals,
 * and ApplyGoals relies on that order to pair them by index; later updates look an icon up by kind
 * and colour instead. Awake and OnEnable collect the handles the handlers work through, and a step
 * whose handle is empty is skipped.
 */
#include "screens/UIGoalBanner.h"

#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/CanvasGroupExtensions.h"
#include "foundation/UIObjectCopier.h"
#include "gameplay/GameManager.h"
#include "gameplay/GoalSystem.h"
#include "screens/ScreenShake.h"

void UIGoalBanner::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _camera = CameraViewport::Main();
}

void UIGoalBanner::Start() {
    SetVisible(false);
}

void UIGoalBanner::OnEnable() {
    _gameManager = &GameManager::Instance();
    _goalSystem = &GoalSystem::Instance();
    _gameManager->OnLevelStart.Add(this, &UIGoalBanner::OnLevelStart);
    _gameManager->OnLevelExit.Add(this, &UIGoalBanner::OnLevelExit);
    _gameManager->OnGoalTipHide.Add(this, &UIGoalBanner::ShowGoals);
    _gameManager->OnTimerBombFail.Add(this, &UIGoalBanner::OnTimerBombFail);
}

void UIGoalBanner::OnDisable() {
    GameManager* game = _gameManager.Get();
    if (!game) return;
    game->OnLevelStart.Remove(this, &UIGoalBanner::OnLevelStart);
    game->OnLevelExit.Remove(this, &UIGoalBanner::OnLevelExit);
    game->OnGoalTipHide.Remove(this, &UIGoalBanner::ShowGoals);
    game->OnTimerBombFail.Remove(this, &UIGoalBanner::OnTimerBombFail);
}

void UIGoalBanner::SetVisible(bool visible) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, visible);
}

void UIGoalBanner::OnLevelStart(int /*levelId*/, ::GameMode mode, bool /*isNew*/) {
    if (mode == ::GameMode::Level) {
        SetVisible(true);
        SubscribeGoalUpdates();
        return;
    }
    SetVisible(false);
    ClearIcons();
    UnsubscribeGoalUpdates();
}

void UIGoalBanner::OnLevelExit(bool /*isWin*/) {
    ClearIcons();
}

void UIGoalBanner::ShowGoals() {
    SetVisible(true);
    SubscribeGoalUpdates();
    // FillIcons only tops the list up, so old icons have to go first: with three left over and two
    // goals now, a stale third icon would stay.
    ClearIcons();
    GoalSystem* goals = _goalSystem.Get();
    if (!goals) return;
    UIGoalIcon::FillIcons(_icons, _goalIconTemplate, _iconsContainer.Get(), goals->CurrentGoals().size());
    ApplyGoals();
}

void UIGoalBanner::ApplyGoals() {
    GoalSystem* goals = _goalSystem.Get();
    if (!goals) return;
    const auto current = goals->CurrentGoals();
    for (size_t i = 0; i < current.size() && i < _icons.size(); ++i) {
        if (UIGoalIcon* icon = _icons[i].Get()) icon->SetGoal(current[i], true, true);
    }
}

void UIGoalBanner::ClearIcons() {
    UIGoalIcon::ClearIcons(_icons);
}

void UIGoalBanner::SubscribeGoalUpdates() {
    GoalSystem* goals = _goalSystem.Get();
    // Both OnLevelStart and ShowGoals come here for the same level; the check keeps one
    // registration, so one collection starts one flight.
    if (goals && !goals->OnGoalUpdated.Contains(this, &UIGoalBanner::OnGoalUpdated)) {
        goals->OnGoalUpdated.Add(this, &UIGoalBanner::OnGoalUpdated);
    }
}

void UIGoalBanner::UnsubscribeGoalUpdates() {
    if (GoalSystem* goals = _goalSystem.Get())
        goals->OnGoalUpdated.Remove(this, &UIGoalBanner::OnGoalUpdated);
}

void UIGoalBanner::OnGoalUpdated(const Goal* goal, engine::GameObject* source) {
    if (!goal) return;
    // The flight lands about 1.6 s later, when the goal may have counted on; the clone keeps the
    // count of this collection for the landing.
    const Goal snapshot = goal->Clone();
    UIGoalIcon* icon = UIGoalIcon::FindIcon(_icons, snapshot);
    // With no icon built yet the update can be dropped, because ShowGoals reads the current counts
    // when it fills the banner.
    if (!icon) return;
    if (!source) {
        icon->SetGoal(snapshot, true, true);
        return;
    }
    Fly(*icon, snapshot, *source);
}

void UIGoalBanner::Fly(UIGoalIcon& icon, const Goal& snapshot, engine::GameObject& source) {
    // The copy is a picture only: the block's behaviours stay with the block, which is leaving the board.
    engine::GameObject& copy = UIObjectCopier::Copy(source, source);
    engine::GameObject* anchor = _goalEffectAnchor.Get();
    if (anchor) {
        gameObject().SetParent(anchor, true);
        copy.SetParent(anchor, true);
    }

    // The callback gets handles instead of references, because the banner, the icon or the copy
    // may be destroyed during the flight.
    const engine::Handle<UIGoalBanner> self(this);
    const engine::Handle<UIGoalIcon> target(&icon);
    const engine::Handle<engine::GameObject> flying(&copy);
    engine::Transform& t = copy.transform();
    // Scales to 3 in 0.5 s, back to 1 in 0.1 s, then moves for 1 s. The icon's position is read
    // once, here, so the flight does not follow an icon that moves later.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(t, FlightGrowScale, FlightGrowSeconds))
        .Append(engine::DOScale(t, 1.f, FlightShrinkSeconds))
        .Append(engine::DOMove(t, icon.transform().Position(), FlightMoveSeconds)
                    .SetEase(engine::Ease::InBack, FlightOvershoot))
        .OnComplete([self, target, flying, snapshot] {
            UIGoalBanner* banner = self.Get();
            engine::GameObject* origin = banner ? banner->_originParent.Get() : nullptr;
            if (origin) banner->gameObject().SetParent(origin, true);
            // Each handle is tested on its own, so the copy is still destroyed when the icon or
            // the banner is gone.
            if (UIGoalIcon* landed = target.Get()) landed->SetGoal(snapshot, true, true);
            if (engine::GameObject* copy = flying.Get()) copy->scene().Destroy(copy);
        });
}

void UIGoalBanner::OnTimerBombFail() {
    AudioManager::Instance().PlaySound(SoundId::Bomb);
    // Looks again when Awake found no camera or the one it found has gone.
    if (!_camera) _camera = CameraViewport::Main();
    ScreenShake::Play(transform(), _camera.Get());
}

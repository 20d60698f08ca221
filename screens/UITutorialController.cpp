/*
 * Turns the tutorial system's step events into showing and hiding an animated hand. Enabling picks
 * the system and subscribes both handlers; disabling removes them from that same system. The
 * handlers ignore every mode but Sudoku.
 */
#include "screens/UITutorialController.h"

#include "engine/core/GameObject.h"
#include "gameplay/SpawnManager.h"

void UITutorialController::OnEnable() {
    _isPlayingHash = TutorialHandAnimator::StringToHash(TutorialHandAnimator::IsPlayingParameter);
    if (!_tutorialSystem) {
        if (SpawnManager* spawner = SpawnManager::Stored()) _tutorialSystem = spawner->GetTutorialSystem();
    }
    // Kept apart from the public _tutorialSystem, which may be reassigned while enabled; OnDisable
    // must unsubscribe from the object that was subscribed to.
    _subscribed = _tutorialSystem;
    if (!_subscribed) return;
    _subscribed->StepStarted.Add(this, &UITutorialController::OnStepStarted);
    _subscribed->StepCompleted.Add(this, &UITutorialController::OnStepCompleted);
}

void UITutorialController::OnDisable() {
    if (!_subscribed) return;
    _subscribed->StepStarted.Remove(this, &UITutorialController::OnStepStarted);
    _subscribed->StepCompleted.Remove(this, &UITutorialController::OnStepCompleted);
    // Lets go of the shared system, so a second OnDisable finds nothing to remove.
    _subscribed.reset();
}

void UITutorialController::OnStepStarted(::GameMode mode) {
    if (mode != ::GameMode::Sudoku) return;
    TutorialHandAnimator* hand = _sudokuTutorialAnimator.Get();
    if (!hand) return;
    hand->gameObject().SetActive(true);
    hand->SetBool(_isPlayingHash, true);
}

void UITutorialController::OnStepCompleted(::GameMode mode) {
    if (mode != ::GameMode::Sudoku) return;
    TutorialHandAnimator* hand = _sudokuTutorialAnimator.Get();
    if (!hand) return;
    // The reverse of the start: the flag is cleared while the hand is still active, then the
    // object goes off.
    hand->SetBool(_isPlayingHash, false);
    hand->gameObject().SetActive(false);
}

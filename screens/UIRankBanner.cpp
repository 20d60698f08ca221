/*
 * Shows the score and best score, and reacts to big gains. The game manager's level-start event
 * drives it: the mode decides both whether the canvas group is visible and whether the save
 * manager's two events are listened to. Both events end in ShowScores, one reading the numbers
 * from the save and the other receiving them as arguments.
 */
#include "screens/UIRankBanner.h"

#include <string>

#include "foundation/CanvasGroupExtensions.h"
#include "gameplay/GameManager.h"
#include "screens/ScreenShake.h"

void UIRankBanner::Awake() {
    _camera = CameraViewport::Main();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // A default configuration stands in when the editor set none, because OnScoreUpdated uses the
    // pointer without a null check.
    if (!_scoreConfig) _scoreConfig = std::make_shared<ScoreConfigSO>();
}

void UIRankBanner::OnEnable() {
    _saveManager = &SaveManager::Instance();
    _gameManager = &GameManager::Instance();
    _gameManager->OnLevelStart.Add(this, &UIRankBanner::OnLevelStart);
}

void UIRankBanner::OnDisable() {
    // Goes through the handle kept by OnEnable, so nothing is touched if the game manager has
    // already gone.
    if (GameManager* game = _gameManager.Get()) game->OnLevelStart.Remove(this, &UIRankBanner::OnLevelStart);
}

void UIRankBanner::OnLevelStart(int /*levelId*/, ::GameMode mode, bool /*isNew*/) {
    const bool endless = mode == ::GameMode::Sudoku;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) CanvasGroupExtensions::SetVisible(*group, endless);
    if (endless) {
        SubscribeScoreEvents();
        // The start writes nothing when it resumes a saved game, so no save-updated event would bring the
        // saved score and best: show them now rather than what an earlier game left.
        OnSaveUpdated();
    } else {
        UnsubscribeScoreEvents();
    }
}

void UIRankBanner::SubscribeScoreEvents() {
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    // Level start can come many times while subscribed; without this check each endless start
    // would add another call per event.
    if (!save->OnSaveUpdated.Contains(this, &UIRankBanner::OnSaveUpdated)) {
        save->OnSaveUpdated.Add(this, &UIRankBanner::OnSaveUpdated);
    }
    if (!save->OnScoreUpdated.Contains(this, &UIRankBanner::OnScoreUpdated)) {
        save->OnScoreUpdated.Add(this, &UIRankBanner::OnScoreUpdated);
    }
}

void UIRankBanner::UnsubscribeScoreEvents() {
    SaveManager* save = _saveManager.Get();
    if (!save) return;
    save->OnSaveUpdated.Remove(this, &UIRankBanner::OnSaveUpdated);
    save->OnScoreUpdated.Remove(this, &UIRankBanner::OnScoreUpdated);
}

void UIRankBanner::ShowScores(int score, int highestScore) {
    if (engine::Text* text = _scoreText.Get()) text->text = std::to_string(score);
    if (engine::Text* text = _highestScoreText.Get()) text->text = std::to_string(highestScore);
}

void UIRankBanner::OnSaveUpdated() {
    if (SaveManager* save = _saveManager.Get()) ShowScores(save->Save().Score, save->Save().HighestScore);
}

void UIRankBanner::OnScoreUpdated(int score, int highestScore, int gained) {
    // The threshold itself counts: a gain equal to WowScore shakes, one point less only updates
    // the texts.
    if (gained >= _scoreConfig->WowScore()) {
        // Looks the camera up again if the one found in Awake is missing, for instance because
        // none existed then.
        if (!_camera) _camera = CameraViewport::Main();
        ScreenShake::Play(transform(), _camera.Get());
    }
    ShowScores(score, highestScore);
}

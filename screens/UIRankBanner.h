#pragma once
// The score and best score of the endless mode. The texts show the saved score and best when an endless
// game starts, then follow the save record's save-updated events and the score events of every placement; a gain of the "+30" tier or more also shakes the banner and jiggles
// the view. Hidden and deaf in level mode; it holds at most one subscription per event however often endless
// games start.
#include <memory>

#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/GameMode.h"
#include "screens/CameraViewport.h"
#include "screens/ScoreConfigSO.h"

class GameManager;

class UIRankBanner : public engine::Behaviour {
public:
    // Editor values.
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Text> _highestScoreText;
    std::shared_ptr<const ScoreConfigSO> _scoreConfig;

    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);
    void OnSaveUpdated();
    void OnScoreUpdated(int score, int highestScore, int gained);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeScoreEvents();
    void UnsubscribeScoreEvents();
    void ShowScores(int score, int highestScore);

    engine::Handle<CameraViewport> _camera;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<SaveManager> _saveManager;
    engine::Handle<GameManager> _gameManager;
};

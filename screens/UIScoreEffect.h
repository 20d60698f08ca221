#pragma once
// The praise after a scoring placement in the endless mode: a tier label ("+10", "+30", "+60" or "+100",
// not the points gained) rises from a random spot of this object's rectangle and fades, and the three upper
// tiers also pop their picture and play their sound. Gains below the lowest tier show nothing.
//
// The label is placed in the local space of this object's own rectangle, so it is a child of this object.
//
// A praise does not stop the one before it: both run on the same label and pictures, and the earlier one
// may switch the label off while the later one still shows it.
#include <memory>

#include "data/SaveManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/GameMode.h"
#include "screens/ScoreConfigSO.h"

class GameManager;

class UIScoreEffect : public engine::Behaviour {
public:
    static constexpr float Rise = 100.f;
    static constexpr float RiseSeconds = 1.f;
    static constexpr float TextFadeSeconds = 2.f;
    static constexpr float PicturePopSeconds = 0.5f;
    static constexpr float PictureFadeAt = 1.5f;
    static constexpr float PictureFadeSeconds = 1.f;

    // Editor values.
    engine::Handle<engine::Image> _wowSprite;
    engine::Handle<engine::Image> _coolSprite;
    engine::Handle<engine::Image> _amazingSprite;
    engine::Handle<engine::Text> _scoreText;
    std::shared_ptr<const ScoreConfigSO> _scoreConfig;

    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);
    void OnScoreUpdated(int score, int highestScore, int gained);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeScoreEvents();
    void UnsubscribeScoreEvents();

    engine::Color _textColor;
    engine::Color _textFadeColor;
    engine::Handle<SaveManager> _saveManager;
    engine::Handle<GameManager> _gameManager;
};

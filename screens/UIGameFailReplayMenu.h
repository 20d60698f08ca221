#pragma once
// The replay-or-exit menu after a confirmed loss in level mode (also straight after a timer bomb). Its slide
// in and its slide out are built at first use and replayed after that. Each button asks for an interstitial
// with its own scene and position texts before it acts; the menu stops taking presses as soon as it starts
// to close, so a double tap restarts or leaves the level once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class GameManager;

class UIGameFailReplayMenu : public engine::Behaviour {
public:
    static constexpr float SlideSeconds = 0.8f;

    // Editor values.
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::GameObject> _container;

    void OnGameFailReplayTip();
    void Show();
    void Close();
    bool IsOpen() const;
    // Buttons.
    void OnReplayClick();
    void OnExitLevelClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _bgAlpha = 1;
    engine::Vector3 _containerStartPosition;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<GameManager> _gameManager;
    engine::Sequence _showSequence;
    engine::Sequence _closeSequence;
};

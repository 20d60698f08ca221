#pragma once
// The panel that slides in when a level starts and shows what the level asks for: it holds for a moment,
// fades out and then hands control back to the game manager (which shows the goals in the banner and turns
// input on). The panel's timeline is built at the first show and replayed from its start at every later one.
//
// The game manager hands every level start its own "done" callback and ignores a stale one, so the tip
// always answers with the callback of the latest show; answering with the first show's callback would leave
// every later level without input.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class GameManager;

class UIGoalTip : public engine::Behaviour {
public:
    static constexpr float SlideSeconds = 0.6f;
    static constexpr float SlideOvershoot = 0.8f;
    static constexpr float BgFadeSeconds = 0.8f;
    static constexpr float HoldAt = 0.5f;
    static constexpr float HoldSeconds = 1.f;
    static constexpr float FadeOutSeconds = 0.5f;

    // Editor values.
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::GameObject> _container;

    void OnGoalTipShow(std::function<void()> callback);
    void ShowTip(std::function<void()> callback);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShown();

    engine::Vector3 _containerStartPosition;
    float _bgAlpha = 1;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<GameManager> _gameManager;
    engine::Sequence _sequence;
    std::function<void()> _callback;
};

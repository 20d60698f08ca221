#pragma once
// The prize wheel's panel: opens by growing its content from 0.1 over a darkening backdrop, closes by
// shrinking it to nothing (asking for an interstitial as it goes), and hands the spin buttons to the
// wheel. It stops taking presses as soon as it starts to close. The backdrop's shown colour is taken the
// first time the panel is enabled (taken again later, it would be the hidden colour).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "screens/UITurnplate.h"

class SaveManager;

class UITurnplatePanel : public engine::Behaviour {
public:
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ContentOvershoot = 0.8f;
    static constexpr float ContentStartScale = 0.1f;

    // Editor values.
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::GameObject> _content;
    engine::Handle<UITurnplate> _turnplate;

    // Buttons.
    void OnOpenClick();
    void OnCloseClick();
    void OnFreeDrawClick();
    void OnDrawUseCoinClick();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Color _hiddenColor = engine::Color::Black().WithAlpha(0);
    engine::Color _shownColor = engine::Color::Black().WithAlpha(0.7f);
    engine::Handle<SaveManager> _saveManager;
    engine::Sequence _openSequence;
    engine::Sequence _closeSequence;
    bool _shownColorTaken = false;
};

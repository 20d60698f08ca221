#pragma once
// The demonstration scene's one behaviour: starts the music loop and answers the button. Each click swaps the
// button between its two colours, counts on its label and plays the click sound.
#include "engine/audio/IAudio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ornath::app {

class DemoController : public engine::Behaviour {
public:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _buttonImage;
    engine::Handle<engine::Text> _label;
    engine::Color _normalColour;
    engine::Color _clickedColour;

    int Clicks() const { return _clicks; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClicked();

    int _clicks = 0;
    engine::VoiceId _music = 0;
};

}  // namespace ornath::app

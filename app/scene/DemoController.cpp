/*
 * Hooks the button's click event to a handler only while enabled, and reaches sound through the
 * scene's engine, staying silent when the scene has none.
 */
#include "app/scene/DemoController.h"

#include <string>

#include "app/scene/DemoScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace ornath::app {

namespace {
engine::IAudio* Audio(const engine::Behaviour& b) {
    engine::Engine* e = b.scene().engine();
    return e ? &e->System<engine::AudioSystem>().Backend() : nullptr;
}
}  // namespace

void DemoController::OnEnable() {
    if (_button) _button->onClick.Add(this, &DemoController::OnClicked);
}

void DemoController::OnDisable() {
    if (_button) _button->onClick.Remove(this, &DemoController::OnClicked);
}

void DemoController::Start() {
    if (engine::IAudio* audio = Audio(*this)) _music = audio->PlayLoop(DemoScene::kMusic, 0.35f);
}

void DemoController::OnDestroy() {
    // _music is still 0 if Start found no engine, and then there is no loop to stop.
    if (engine::IAudio* audio = Audio(*this); audio && _music) audio->Stop(_music);
}

void DemoController::OnClicked() {
    ++_clicks;
    // Odd counts show the clicked colour and even ones the normal: click 1 changes it, click 2
    // changes it back.
    if (_buttonImage) _buttonImage->color = _clicks % 2 ? _clickedColour : _normalColour;
    if (_label) _label->text = "Clicked " + std::to_string(_clicks) + (_clicks == 1 ? " time" : " times");
    if (engine::IAudio* audio = Audio(*this)) audio->PlayOneShot(DemoScene::kClickSound, 1.f);
}

}  // namespace ornath::app

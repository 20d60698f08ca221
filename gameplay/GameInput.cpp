/*
 * Takes the pointer actions from the description, or builds all of them in code if any one is
 * missing, and leaves the map disabled.
 */
#include "gameplay/GameInput.h"

#include "engine/util/Log.h"

GameInput::GameInput() {
    auto loaded = engine::InputActionAsset::Load(ResourcePath);
    if (loaded) {
        _asset = std::move(loaded.value());
        _gameplay = _asset->FindActionMap("Gameplay");
        if (_gameplay) {
            _touch = _gameplay->FindAction("Touch");
            _touchMove = _gameplay->FindAction("TouchMove");
        }
    } else {
        engine::Log::Warning("Input description {} unreadable ({}); using the built-in actions", ResourcePath,
                             loaded.error());
    }
    if (!_gameplay || !_touch || !_touchMove) BuildDefault();
    _gameplay->Disable();
}

void GameInput::BuildDefault() {
    // _asset is set only if the file loaded, so an unreadable file, already logged by the
    // constructor, is not logged twice.
    if (_asset)
        engine::Log::Warning("Input description {} lacks Gameplay/Touch/TouchMove; using built-in actions",
                             ResourcePath);
    // This destroys the loaded asset together with the map it owns, so all three pointers have to
    // be set anew below.
    _asset = std::make_unique<engine::InputActionAsset>("GameInput");
    _gameplay = &_asset->AddActionMap("Gameplay");
    _touch = &_gameplay->AddAction("Touch", engine::InputActionType::PassThrough,
                                   {"touch/press", "mouse/leftButton"});
    _touchMove = &_gameplay->AddAction("TouchMove", engine::InputActionType::PassThrough,
                                       {"touch/position", "mouse/position"});
}

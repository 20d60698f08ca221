#pragma once
// The game's pointer actions, made from the "GameInput" description (assets/config/GameInput.json): one map,
// "Gameplay", with "Touch" (the press of the primary touch or the left mouse button) and "TouchMove" (its
// position). Mouse and touch are the one primary pointer, so both actions read the same source. Enabling or
// disabling the map switches both; it starts disabled.
#include <memory>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

class GameInput {
public:
    static constexpr const char* ResourcePath = "config/GameInput";

    // Reads the description; a missing or damaged one is logged and replaced by the same actions made in
    // code, so the game is never left without input.
    GameInput();
    GameInput(const GameInput&) = delete;
    GameInput& operator=(const GameInput&) = delete;

    engine::InputActionMap& Gameplay() const { return *_gameplay; }
    engine::InputAction& Touch() const { return *_touch; }
    engine::InputAction& TouchMove() const { return *_touchMove; }

    void Enable() { _gameplay->Enable(); }
    void Disable() { _gameplay->Disable(); }
    bool enabled() const { return _gameplay->enabled(); }

private:
    void BuildDefault();

    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _gameplay = nullptr;  // owned by _asset
    engine::InputAction* _touch = nullptr;
    engine::InputAction* _touchMove = nullptr;
};

#pragma once
// The reason on the replay menu that follows a lost level: "The bomb went off!" after a timer bomb's
// explosion, "No more moves" after a continue offer given up. Taken from the language sheet at every loss.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "gameplay/GameOverType.h"

class GameManager;

class UIGameFailReason : public engine::Behaviour {
public:
    static constexpr const char* TimerBombKey = "The bomb went off!";
    static constexpr const char* OutOfMovesKey = "No more moves";

    void Refresh(GameOverType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> _text;
    engine::Handle<GameManager> _gameManager;
};

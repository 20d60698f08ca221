#pragma once
// The level label of level mode: "LEVEL " followed by the level number, shown at every level start and
// hidden in the endless mode (keeping its last text while hidden).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/GameMode.h"

class GameManager;

class UILevelNumber : public engine::Behaviour {
public:
    void OnLevelStart(int levelId, ::GameMode mode, bool isNew);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<GameManager> _gameManager;
};

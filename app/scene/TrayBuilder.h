#pragma once
// The piece tray under the board: a backdrop and the "UIPuzzleTable" prefab (its panel of three slots,
// which slides in from the right at every fill), centred at the layout's tray position.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class UIPuzzleTable;

namespace ornath::app {

class TrayBuilder {
public:
    static UIPuzzleTable& Build(engine::Scene& scene, engine::GameObject& parent, engine::Vector2 centre);
};

}  // namespace ornath::app

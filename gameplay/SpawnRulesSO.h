#pragma once
// The spawner's three rule arrays, one rule per tray slot: the early rules (the first refills of a game),
// the normal rules and the placeable rules (the refresh booster and the continue after a loss).
//
// Format (assets/config/SpawnRules.json): {"_spawnModeEarly": ["Placeable", "Placeable", "Random"],
// "_spawnModeNormal": [...], "_spawnModePlaceable": [...]}; a rule is a name or its number. An array with
// an unknown rule is refused as a whole, since a slot must not silently change its rule.
#include <string_view>
#include <vector>

#include "engine/util/Result.h"
#include "gameplay/SpawnMode.h"

class SpawnRulesSO {
public:
    static constexpr const char* ResourcePath = "config/SpawnRules";
    static constexpr int SlotCount = 3;

    std::vector<SpawnMode> _spawnModeEarly;
    std::vector<SpawnMode> _spawnModeNormal;
    std::vector<SpawnMode> _spawnModePlaceable;

    static engine::Result<SpawnRulesSO> Load(std::string_view resourcePath = ResourcePath);
    static engine::Result<SpawnRulesSO> Parse(std::string_view text);
};

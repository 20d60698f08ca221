#pragma once
// What the executable puts on screen: the scene builders and the sounds they need, as an engine's editor
// would hold them. ChosenSceneAssembly() is the one place that picks it: the game, or the small
// demonstration scene with --demo.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/sdl/ClipSynthesiser.h"
#include "engine/time/WallClock.h"

namespace ornath::app {

struct AppContext {
    engine::Engine& engine;
    const AppOptions& options;
    uint32_t seed;  // --seed, or one drawn at start-up
    // The calendar "now" of every date-based rule of the run; null leaves each on the system clock.
    std::shared_ptr<const engine::IWallClock> wallClock = {};
};

struct SoundClip {
    std::string name;
    engine::ClipKind kind;
};

struct SceneAssembly {
    std::string name;
    engine::Color clearColor;
    // Synthesised at start-up when a sound device opened (until the project has recordings).
    std::vector<SoundClip> sounds;
    // Registers prefabs and builds the scene; runs once, before the first frame.
    std::function<void(AppContext&)> build;
};

SceneAssembly ChosenSceneAssembly(const AppOptions& options);

}  // namespace ornath::app

#pragma once
// The game's uniform random source, one per engine. Every draw of the game flow (spawning, goal blocks,
// colours, the board's chances) comes from here, so one seed fixes a whole game: the app seeds it from
// --seed, tests with their own seed. Unseeded it starts from DefaultSeed, which keeps headless runs
// repeatable. (The UI effects draw from their own source, so decoration never shifts the game's draws.)
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/util/Random.h"

class GameRandom final : public engine::IEngineSystem {
public:
    static constexpr uint32_t DefaultSeed = 0x0B10C5EDu;

    explicit GameRandom(engine::Engine& /*engine*/) {}
    void Tick(engine::FramePhase /*phase*/, const engine::TimeState& /*time*/) override {}

    // The source of the running engine. Integer draws exclude the upper bound (Range(a, b) is in [a, b));
    // Value() and float ranges include both ends.
    static engine::Random& Current();
    static void Seed(uint32_t seed) { Current().Seed(seed); }

    engine::Random& random() { return _random; }

private:
    engine::Random _random{DefaultSeed};
};

#pragma once
// The random source of the UI effects, one per engine and seeded the same way every run, so a replay with
// the same input draws the same bursts. Tests may reseed it.
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/util/Random.h"

class EffectRandomSource final : public engine::IEngineSystem {
public:
    static constexpr uint32_t DefaultSeed = 0x0E0C0115u;

    explicit EffectRandomSource(engine::Engine& /*engine*/) {}
    void Tick(engine::FramePhase /*phase*/, const engine::TimeState& /*time*/) override {}

    // The source of the running engine.
    static engine::Random& Current();

    engine::Random& random() { return _random; }

private:
    engine::Random _random{DefaultSeed};
};

#pragma once
// The per-run home of the services' plain single instances (the platform services with the ad manager, the
// purchases manager, the reward points), the flags that must be set once per run (the facade has started,
// analytics is ready), the calendar clock the cool-downs read and the services' random source.
//
// "Per run" means per engine: each engine (the app's one, or each test's) gets its own, created on first
// use, so nothing of one run leaks into the next. The instances are made lazily by their own Instance()
// accessors and live until the engine goes. When the engine shuts down, the ad manager first lets go of
// the mediation service's events, so nothing outside can call into it while the rest is torn down.
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/time/WallClock.h"
#include "engine/util/Random.h"

namespace engine {
class Engine;
}

class PlatformServices;
class IAPManager;
class RewardPointsManager;

class ServiceRuntime final : public engine::IEngineSystem {
public:
    explicit ServiceRuntime(engine::Engine& engine);
    ~ServiceRuntime() override;
    ServiceRuntime(const ServiceRuntime&) = delete;
    ServiceRuntime& operator=(const ServiceRuntime&) = delete;

    // The runtime of the current engine.
    static ServiceRuntime& Current();

    PlatformServices& Platform();
    IAPManager& Purchases();
    RewardPointsManager& RewardPoints();

    // Local calendar "now" for cool-downs and the come-back time; the system clock unless set.
    void SetWallClock(std::shared_ptr<const engine::IWallClock> clock);
    std::chrono::system_clock::time_point Now() const { return _clock->Now(); }

    // Draws of the reward pacing and the purchase revenue. Seeded from the device unless the app seeds it.
    engine::Random& Random() { return _random; }
    void Seed(uint32_t seed) { _random.Seed(seed); }

    // Set by the first service facade of the run.
    bool sdkStarted = false;
    // The cloud suite's analytics has been initialised (never reset within a run).
    bool analyticsReady = false;

    void Tick(engine::FramePhase, const engine::TimeState&) override {}
    void Shutdown() override;

private:
    std::shared_ptr<const engine::IWallClock> _clock;
    engine::Random _random;
    std::unique_ptr<PlatformServices> _platform;
    std::unique_ptr<IAPManager> _purchases;
    std::unique_ptr<RewardPointsManager> _rewardPoints;
};

/*
 * Builds each service on the first call that asks for it, keeps it in a unique_ptr and hands out
 * references to that one object. A run that never asks for a service never constructs it.
 */
#include "services/ServiceRuntime.h"

#include <random>

#include "engine/core/Engine.h"
#include "services/AdManagerBase.h"
#include "services/IAPManager.h"
#include "services/PlatformServices.h"
#include "services/RewardPointsManager.h"

ServiceRuntime::ServiceRuntime(engine::Engine& /*engine*/)
    : _clock(std::make_shared<engine::SystemWallClock>()), _random(std::random_device{}()) {}

// Defined here, where the service headers are included, because unique_ptr needs the complete
// types to delete them.
ServiceRuntime::~ServiceRuntime() = default;

ServiceRuntime& ServiceRuntime::Current() {
    return engine::Engine::Current().System<ServiceRuntime>();
}

PlatformServices& ServiceRuntime::Platform() {
    // Built before it is stored, so its constructor must not ask for the platform services itself.
    if (!_platform) _platform = std::make_unique<PlatformServices>();
    return *_platform;
}

IAPManager& ServiceRuntime::Purchases() {
    if (!_purchases) _purchases = std::make_unique<IAPManager>();
    return *_purchases;
}

RewardPointsManager& ServiceRuntime::RewardPoints() {
    if (!_rewardPoints) _rewardPoints = std::make_unique<RewardPointsManager>();
    return *_rewardPoints;
}

void ServiceRuntime::SetWallClock(std::shared_ptr<const engine::IWallClock> clock) {
    // A null clock puts the system clock back, so Now() has a clock to read.
    _clock = clock ? std::move(clock) : std::make_shared<engine::SystemWallClock>();
}

void ServiceRuntime::Shutdown() {
    // Tests the pointer instead of calling Platform(), which would build the services during
    // shutdown.
    if (_platform && _platform->adManager) _platform->adManager->ReleaseServiceHandlers();
}

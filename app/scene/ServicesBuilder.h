#pragma once
// The platform side of the scene: the outside services' presenters (the simulated advertisements and the
// store's payment sheet, drawn with engine UI over everything), the services' random source, the device
// hooks of the localisation and the framework player, and the root object carrying the service facade,
// which starts the services when it wakes.
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace sdk {
class UiAdPresenter;
class UiPurchaseConfirmer;
}  // namespace sdk

namespace ornath::app {

struct ServicesParts {
    engine::GameObject* root = nullptr;
    std::shared_ptr<sdk::UiAdPresenter> adPresenter;
    std::shared_ptr<sdk::UiPurchaseConfirmer> purchaseConfirmer;
};

class ServicesBuilder {
public:
    static constexpr const char* ObjectName = "SDK";

    // Installs the presenters and hooks at once; the facade's object is built inactive for the assembly to
    // wake first of all.
    static ServicesParts Build(engine::Engine& engine, uint32_t seed);
};

}  // namespace ornath::app

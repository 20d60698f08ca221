#pragma once
// The blocking view shown while there is no network. While shown it looks every second whether the network
// is back and then hides itself. Its layout, and how it blocks input behind it, come from the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/time/Timer.h"
#include "engine/ui/Text.h"

namespace Orvo::UI {

class NoNetworkView : public engine::Behaviour {
public:
    engine::Handle<engine::Text> con;

    void OnEnable() override;
    void OnDisable() override;

    void CheckReconnected();

private:
    engine::RepeatingTimer _check;
};

}  // namespace Orvo::UI

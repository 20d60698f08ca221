#pragma once
// Holds players who still see ads on the no-network view while the device has no network: every 10 s
// (first at once) the view is shown exactly when the device is not reachable. Players whose ads are removed
// are never touched: the view keeps whatever state it has. The check starts each time this is enabled
// (a new start replaces the running one) and is not stopped when it is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/time/Timer.h"

namespace Orvo::UI {

class CheckNetworkCtr : public engine::Behaviour {
public:
    static constexpr float CheckSeconds = 10.f;

    engine::Handle<engine::GameObject> NotNetworkView;

    void OnEnable() override { OpenJudgeIsNetworkOutage(); }

    void OpenJudgeIsNetworkOutage();
    void CheckNetwork();

private:
    engine::RepeatingTimer _check;
};

}  // namespace Orvo::UI

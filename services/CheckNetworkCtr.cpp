/*
 * Sets the no-network view from the device's reachability on a repeating timer. The ad-removed
 * state and the view's handle are read again on every tick, so a purchase or a destroyed view
 * takes effect at the next one.
 */
#include "services/CheckNetworkCtr.h"

#include "services/PlatformServices.h"
#include "services/PlayManStore.h"

namespace Orvo::UI {

void CheckNetworkCtr::OpenJudgeIsNetworkOutage() {
    _check.Start(*this, CheckSeconds, [this] { CheckNetwork(); });
}

void CheckNetworkCtr::CheckNetwork() {
    if (PlayManStore::Instance().IsAdRemoved()) return;
    engine::GameObject* view = NotNetworkView.Get();
    if (!view) return;
    view->SetActive(PlatformServices::Instance().InternetReachability() ==
                    sdk::NetworkReachability::NotReachable);
}

}  // namespace Orvo::UI

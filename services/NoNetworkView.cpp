/*
 * Runs a repeating check from OnEnable to OnDisable, which switches the view's own object off once
 * the network is reachable.
 */
#include "services/NoNetworkView.h"

#include "foundation/LanguageManager.h"
#include "services/PlatformServices.h"

namespace Orvo::UI {

void NoNetworkView::OnEnable() {
    _check.Start(*this, 1.f, [this] { CheckReconnected(); });
    // The label is optional; without one the check still runs.
    if (engine::Text* label = con.Get()) {
        label->text =
            Orvo::Language::LanguageManager::Instance().GetTextByKey("Please keep the network open");
    }
}

void NoNetworkView::OnDisable() {
    _check.Cancel();
}

void NoNetworkView::CheckReconnected() {
    if (PlatformServices::Instance().InternetReachability() != sdk::NetworkReachability::NotReachable) {
        gameObject().SetActive(false);
    }
}

}  // namespace Orvo::UI

/*
 * Forwards ad requests and tips to the shared services, looking each service up again on every
 * call.
 */
#include "screens/HudServices.h"

#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "services/AdManagerBase.h"
#include "services/PlatformServices.h"

AdManagerBase* HudServices::Ads() {
    // A borrowed pointer that can be null, so check it before use.
    return PlatformServices::Instance().adManager.get();
}

void HudServices::ShowTip(std::string_view key) {
    Orvo::UI::PointOutView::OpenTipsView(Orvo::Language::LanguageManager::Instance().GetTextByKey(key));
}

void HudServices::ShowInterstitial(const char* scene, const char* position) {
    if (AdManagerBase* ads = Ads()) ads->ShowInterstitial(scene, position, {});
}

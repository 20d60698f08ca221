/*
 * Swaps two ad views that share the bottom centre of the screen, so the visible one is hidden
 * before the other is shown.
 */
#include "services/CAdMRECView.h"

#include "services/PlatformServices.h"

void CAdMRECView::OnEnable() {
    AdManagerBase& ads = *PlatformServices::Instance().adManager;
    ads.HideBanner("", "");
    ads.ShowMREC("", "");
}

void CAdMRECView::OnDisable() {
    AdManagerBase& ads = *PlatformServices::Instance().adManager;
    ads.HideMREC("", "");
    ads.ShowBanner("", "");
}

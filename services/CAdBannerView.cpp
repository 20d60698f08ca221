/*
 * The ad manager sees the banner only through this object's active state: enabling shows it,
 * disabling hides it.
 */
#include "services/CAdBannerView.h"

#include "services/PlatformServices.h"

void CAdBannerView::OnEnable() {
    PlatformServices::Instance().adManager->ShowBanner("", "");
}

void CAdBannerView::OnDisable() {
    PlatformServices::Instance().adManager->HideBanner("", "");
}

#include "services/Demo.h"

#include <fmt/format.h>

#include "foundation/DebugLogger.h"
#include "services/AnalyticsEvents.h"
#include "services/PlatformServices.h"

namespace {

void Note(const std::string& text) {
    Orvo::UI::DebugLogger::Instance().Log("Demo " + text);
}

}  // namespace

void Demo::demoAll() {
    PlatformServices& platform = PlatformServices::Instance();
    AdManagerBase& ads = *platform.adManager;
    ads.ShowBanner("GamePlay", "Buttom");
    ads.HideBanner("GamePlay", "Buttom");
    ads.ShowInterstitial("GamePlay", "NextLevel", [] { Note("interstitial done"); });
    ads.ShowRewarded(
        "GamePlay", "Replay", [] { Note("rewarded"); }, [] { Note("no ad"); }, [] { Note("skipped"); });
    AnalyticsEvents::GameBegin("0", "1", 0);
    AnalyticsEvents::GameEnd("0", "1", 1);
    platform.Login([](bool ok) { Note(fmt::format("login {}", ok)); });
    platform.Share("url", [](bool ok) { Note(fmt::format("share {}", ok)); });
}

#include "services/Demo.h"

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "services/AnalyticsEvents.h"
#include "services/PlatformServices.h"

namespace {

// The developer's log: the script exists for the lines it prints, which the game's discarding logger would
// swallow.
void Note(const std::string& text) {
    engine::Log::Info("Demo {}", text);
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

#pragma once
// What the gameplay screens reach outside themselves in one way: the ad manager (absent only while the
// platform services are being torn down, when ad calls are skipped) and the translated short messages.
#include <string_view>

class AdManagerBase;

class HudServices {
public:
    // The label the menus pass as scene and position where no particular one applies (the spelling is the
    // one the ad pacing and analytics know).
    static constexpr const char* DefaultAdLabel = "defult";

    static AdManagerBase* Ads();
    // Shows the translation of `key` as a tip.
    static void ShowTip(std::string_view key);
    // An interstitial whose end needs nothing.
    static void ShowInterstitial(const char* scene, const char* position);
};
